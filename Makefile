# A front for the CMake presets.
#
#   make demo      build the library and run the example, on IMAGE=file.ppm if you name one
#   make test      build and run the tests
#   make seeds     build the tests and run them in the long setting at SEEDS=101-300 (or SEEDS=7): those other than
#                  the sweeps, or TESTS=sweeps or all; each failure is a line of build/PRESET/seeds/failures
#   make bench     time the speed cases
#   make compare   time our calls beside other libraries' on the same inputs, CASES=pattern picking some by name
#   make format    format the sources
#   make check     all that CI does
#   make help      this, and the names that FAMILY takes
#
# FAMILY=copy narrows test and bench to one program, PRESET=sanitize, windows or avx512-emulated picks another build,
# RVX_ISA=avx2 another back end, and JOBS=2 limits the processes.

PRESET ?= release
JOBS ?= $(shell nproc)
BUILD = build/$(PRESET)
CONFIGURE = cmake --preset $(PRESET) --log-level=WARNING $(if $(RVX_ISA),-DRVX_ISA=$(RVX_ISA))
COMPILE = cmake --build $(BUILD) --parallel $(JOBS)
PACKAGES = scripts/install-packages build test $(filter windows avx512-emulated,$(PRESET))
RANGE = $(subst -, ,$(SEEDS))
SOURCES = $(shell find bench examples include rvxcore src tests -name '*.cpp' -o -name '*.h' -o -name '*.c')
# The programs that a folder's lists declare: rvx_test(copy ...) in tests/ is the family copy.
families = $(sort $(shell find $(1) -name CMakeLists.txt -exec sed -n 's/^rvx_$(2).\([a-z0-9_]*\).*/\1/p' {} +))

.PHONY: demo test seeds bench compare format check-format check help

demo:
	@$(PACKAGES)
	$(CONFIGURE)
	$(COMPILE) --target demo
	$(if $(filter windows,$(PRESET)),scripts/run-in-wine $(BUILD)/demo.exe,$(BUILD)/demo) $(if $(IMAGE),"$(IMAGE)")

test:
	@$(PACKAGES)
	$(CONFIGURE)
	$(COMPILE) $(if $(FAMILY),--target $(FAMILY)_test)
	ctest --test-dir $(BUILD) --parallel $(JOBS) --timeout 900 --output-on-failure --no-tests=error $(if $(FAMILY),-R '^$(FAMILY)$$')

seeds:
	@$(PACKAGES)
	$(CONFIGURE)
	$(COMPILE)
	JOBS=$(JOBS) scripts/seeds $(BUILD) $(firstword $(RANGE)) $(lastword $(RANGE)) $(or $(TESTS),others)

bench:
	@$(PACKAGES) bench
	$(CONFIGURE) -DRVX_BENCHMARKS=ON
	$(COMPILE) --target $(if $(FAMILY),$(FAMILY)_bench,benchmarks)
	@for program in $(BUILD)/$(or $(FAMILY),*)_bench; do $$program || exit; done

compare:
	@$(PACKAGES) bench
	$(CONFIGURE) -DRVX_BENCHMARKS=ON
	$(COMPILE) --target compare
	$(BUILD)/compare $(if $(CASES),'$(CASES)')

format:
	@scripts/install-packages format
	@clang-format -i $(SOURCES)

check-format:
	@scripts/install-packages format
	@clang-format --dry-run --Werror $(SOURCES)

check:
	.ci/run

help:
	@sed -n '1,/^$$/s/^# \{0,1\}//p' Makefile
	@echo
	@echo 'FAMILY for make test: $(call families,tests,test)' | fold -s -w 116
	@echo 'FAMILY for make bench, each naming the same family as for make test: $(call families,bench,bench)' \
	  | fold -s -w 116
