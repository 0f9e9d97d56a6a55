# The README's commands. Each one installs what it needs first.
PRESET ?= default
BUILD_DIR := $(if $(filter asan,$(PRESET)),build-asan,build)

.PHONY: all deps configure build test wine-test run bench package clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET)

# The layers that build for Windows here, cross-compiled and tested under Wine.
wine-test: deps
	cmake --preset windows-cross
	cmake --build --preset windows-cross
	ctest --preset windows-cross

run: build
	./$(BUILD_DIR)/corvane $(ARGS)

bench: build
	@for b in $(BUILD_DIR)/bench/corvane_bench_*; do echo "== $$b"; "$$b"; done

package: build
	cmake --build --preset $(PRESET) --target package

clean:
	rm -rf build build-asan build-windows
