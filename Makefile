# The two commands of the README: `make play` and `make test`.
JOBS    ?= $(shell nproc)
BUILD   ?= build
ASAN    ?= build-asan
WERROR  := $(if $(CI),ON,OFF)
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESS_WERROR=$(WERROR)

WEB     ?= build-web
PORT    ?= 8080
# Emscripten's optimiser needs Debian's acorn.
EMENV   := NODE_PATH=/usr/share/nodejs

.PHONY: all deps build play test test-fast test-web test-asan include-check soak bench web serve-web clean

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
test: include-check test-fast test-web test-asan

# What the build cannot see: includes that resolve beside the file, store keys spelled outside the catalogue.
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

# The browser build: the site in $(WEB)/site, with the desktop build's fonts and icon tool.
web: build
	@$(EMENV) emcmake cmake -S . -B $(WEB) -DCMAKE_BUILD_TYPE=Release -DTESS_WERROR=$(WERROR) \
	  -DTESS_DESKTOP_BUILD=$(CURDIR)/$(BUILD) >/dev/null
	@$(EMENV) cmake --build $(WEB) -j $(JOBS)

serve-web: web
	@echo "Tessaroo on http://127.0.0.1:$(PORT)/"
	@node tests/web/serve.mjs $(WEB)/site $(PORT)

# The browser tests: headless Chromium at a phone's size, once (not under the sanitisers).
test-web: web
	@bash tests/web/run.sh $(WEB)

# Long runs that make test samples: every write point of the crash-point test,
# the solver against the reference search on 100,000 grids.
soak: build
	TESS_SOAK=1 ./$(BUILD)/tests/test_app --gtest_filter='CrashPoint*'
	TESS_SOAK=1 ./$(BUILD)/tests/test_engine --gtest_filter='SolverTest*'

# Each benchmark prints its figures beside its peer's with the ratio; the
# desktop beside GNOME Sudoku needs Xvfb and the gnome-sudoku package.
bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b || exit 1; done
	@if command -v Xvfb >/dev/null && [ -x /usr/games/gnome-sudoku ]; then \
	  echo "== bench/efficiency.sh"; bash bench/efficiency.sh $(BUILD); \
	else echo "== bench/efficiency.sh skipped: it needs Xvfb and GNOME Sudoku (apt-get install gnome-sudoku)"; fi

clean:
	rm -rf $(BUILD) $(ASAN) $(WEB)
