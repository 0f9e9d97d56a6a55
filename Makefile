# The README's commands. Each one installs the packages it needs first and
# builds only what it uses: tests and benchmarks only for `make test` and
# `make bench`.
PRESET ?= default
BUILD_DIR := $(if $(filter asan,$(PRESET)),build-asan,build)

GROUPS := build
TESTS := OFF
BENCH := OFF
test: GROUPS := test
test: TESTS := ON
test: BENCH := ON
bench: GROUPS := bench
bench: BENCH := ON
package: GROUPS := package

.PHONY: all deps configure build test run bench package clean

all: build

deps:
	@bash scripts/install-deps.sh $(GROUPS)

configure: deps
	cmake --preset $(PRESET) -DCORVANE_BUILD_TESTS=$(TESTS) -DCORVANE_BUILD_BENCH=$(BENCH)

build: configure
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET)

run: build
	./$(BUILD_DIR)/corvane $(ARGS)

bench: build
	@for b in $(BUILD_DIR)/bench/corvane_bench_*; do echo "== $$b"; "$$b"; done

package: build
	cmake --build --preset $(PRESET) --target package

clean:
	rm -rf build build-asan
