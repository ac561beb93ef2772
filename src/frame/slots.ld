/* Gathers the slots of RVX_EXPORT into one table, in the order of their names, among the sections that the loader
   makes read-only once it has relocated them (RELRO). */
SECTIONS { .rvx_slots : { KEEP(*(SORT_BY_NAME(.rvx_slots.*))) } }
INSERT AFTER .data.rel.ro;
