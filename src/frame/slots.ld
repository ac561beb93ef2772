/* Gathers the slots of RVX_EXPORT into one table, in the order of their names. */
SECTIONS { .rvx_slots : { KEEP(*(SORT_BY_NAME(.rvx_slots.*))) } }
INSERT AFTER .data;
