# The two commands of the README: `make play` and `make test`.
JOBS    ?= $(shell nproc)
BUILD   ?= build
ASAN    ?= build-asan
WERROR  := $(if $(CI),ON,OFF)
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESS_WERROR=$(WERROR)

.PHONY: all deps build play test test-fast test-asan include-check soak bench clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/tessaroo $(ARGS)

# Every test, then every test once more under AddressSanitizer and UBSan
#.
test: include-check test-fast test-asan

# Two-way includes among the subsystem folders, store keys spelled outside the catalogue.
include-check: deps
	@python3 scripts/include-check.py

test-fast: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: deps
	@cmake -S . -B $(ASAN) $(CMAKE_FLAGS) -DTESS_SANITIZE=ON -DTESS_BENCH=OFF >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
	  UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)

# Long runs that make test samples: every write point of the crash-point test.
soak: build
	TESS_SOAK=1 ./$(BUILD)/tests/test_app --gtest_filter='CrashPoint*'

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

clean:
	rm -rf $(BUILD) $(ASAN)
