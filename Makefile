# The README's commands. Each one installs what it needs first.
BUILD_DIR := build
SOURCES = $(shell git ls-files '*.cpp' '*.h')

.PHONY: all deps build test check unit-test asan-test format-check tidy run bench package clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

# What CI runs: every step fails on a warning, a failing test, a sanitizer
# report, a formatting difference or a static-analysis finding.
test: deps
	$(MAKE) check

check: unit-test asan-test format-check tidy

unit-test: build
	ctest --preset default

asan-test:
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

format-check:
	clang-format-16 --dry-run -Werror $(SOURCES)

# Uses the sanitizer build's compile commands: clang 16 parses std::expected.
tidy:
	cmake --preset asan
	run-clang-tidy-16 -quiet -p build-asan '$(CURDIR)/(src|tests|bench)/.*\.cpp$$'

run: build
	./$(BUILD_DIR)/corvane $(ARGS)

bench: build
	@for b in $(BUILD_DIR)/bench/corvane_bench_*; do echo "== $$b"; "$$b"; done

package: build
	cmake --build --preset default --target package

clean:
	rm -rf build build-asan
