# The commands of the README and docs/BUILDING.md. Each one installs the
# packages it needs first and builds only what it uses: tests and benchmarks
# only for `make test` and `make bench`.
BUILD_DIR := build
SOURCES = $(shell git ls-files '*.cpp' '*.h')

GROUPS := build
TESTS := OFF
BENCH := OFF
# Warnings fail only the test and CI builds, whose compiler is the one the
# project is checked with: a user's newer compiler may warn where it did not.
# Going from `make test` to `make run` or back therefore recompiles build/.
WERROR := OFF
test: GROUPS := test
test: TESTS := ON
test: BENCH := ON
test wine-test: WERROR := ON
bench: GROUPS := bench
bench: BENCH := ON
package: GROUPS := package
asan-build asan-test tsan-test format-check tidy windows-configure wine-test windows-installer fuzz: GROUPS := test

.PHONY: all deps configure build test asan-build asan-test tsan-test format-check tidy translations \
  windows-configure wine-test windows-installer run bench package clean fuzz fuzz-smoke

all: build

deps:
	@bash scripts/install-deps.sh $(GROUPS)

configure: deps
	cmake --preset default -DCORVANE_BUILD_TESTS=$(TESTS) -DCORVANE_BUILD_BENCH=$(BENCH) \
	  -DCORVANE_WERROR=$(WERROR)

build: configure
	cmake --build --preset default

# What CI runs: the tests, again under sanitizers (the threaded ones under
# ThreadSanitizer too), a short fuzzing run, the format check, static
# analysis, and the Windows tests under Wine. Every step fails on a warning,
# a failing test, a sanitizer report, a fuzzer finding, a formatting
# difference or a clang-tidy finding. The line after the tests says which
# Argon2 kernels the known answers checked on this CPU: ctest shows no output
# of a passing test.
test: build
	ctest --preset default
	@$(BUILD_DIR)/tests/core/corvane_core_tests --gtest_filter='Variants/EachIsa.StartUpCheckPasses/*' \
	  | grep -F '[ kernels  ]'
	$(MAKE) --no-print-directory asan-test tsan-test fuzz-smoke format-check tidy wine-test

# clang 16 with AddressSanitizer and UndefinedBehaviorSanitizer; it holds the
# fuzzers too, and the benchmarks, so that `make tidy` reads them.
asan-build: deps
	cmake --preset asan
	cmake --build --preset asan

asan-test: asan-build
	ctest --preset asan

# clang 16 with ThreadSanitizer: only the tests whose work runs on other
# threads (the desktop's worker, the Argon2 lanes and kept work area) are
# built and run.
tsan-test: deps
	cmake --preset tsan
	cmake --build --preset tsan
	ctest --preset tsan

format-check: deps
	clang-format-16 --dry-run -Werror $(SOURCES)

# Reads the sanitizer build's compile commands: clang 16 parses std::expected.
# The build provides the moc output the sources include; headers count when
# they are the project's own, not that output.
tidy: asan-build
	run-clang-tidy-16 -quiet -p build-asan -header-filter='$(CURDIR)/(src|tests|bench|fuzz)/' \
	  '$(CURDIR)/(src|tests|bench|fuzz)/.*\.cpp$$'

# The whole program cross-compiled for Windows, desktop included, and tested
# under Wine, the installer too. Qt for Windows is built from Debian's source
# the first time, into a cache folder that later builds and clones reuse.
windows-configure: deps
	qt=$$(scripts/build-qt-windows.sh) && cmake --preset windows-cross -DCORVANE_QT_WINDOWS="$$qt" \
	  -DCORVANE_WERROR=$(WERROR)

wine-test: windows-configure
	cmake --build --preset windows-cross
	ctest --preset windows-cross

# The Windows installer of the cross build, build-windows/corvane-setup.exe;
# CORVANE_SIGN_CERT and CORVANE_SIGN_KEY (PEM files) sign it, time-stamped by
# the RFC 3161 server at CORVANE_SIGN_TIMESTAMP when one is given.
windows-installer: windows-configure
	cmake --build --preset windows-cross --target corvane corvane_desktop
	scripts/windows-installer.sh build-windows build-windows/corvane-setup.exe

run: build
	./$(BUILD_DIR)/corvane $(ARGS)

# The texts to translate, taken again from the code into translations/*.ts:
# new ones come in unfinished (a test fails until they are translated), ones
# gone from the code leave.
translations: deps
	bash scripts/update-translations.sh

bench: build
	@for b in $(BUILD_DIR)/bench/corvane_bench_*; do echo "== $$b"; "$$b"; done

package: build
	cmake --build --preset default --target package

# The fuzzers live in the asan build; `make fuzz SECONDS=N` runs each for N seconds.
SECONDS ?= 300
fuzz: deps
	cmake --preset asan
	cmake --build --preset fuzz
	scripts/fuzz.sh $(SECONDS) build-asan

# A short run of every fuzzer, as part of the tests.
fuzz-smoke:
	$(MAKE) fuzz SECONDS=20

clean:
	rm -rf build build-asan build-tsan build-windows
