# The two commands for a new machine: `make run` and `make test`. Everything else is here too.
PRESET ?= default
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: all setup configure build run test bench package clean

all: build

setup:
	@sh scripts/setup.sh

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS) -- --no-print-directory

run: build
	@$(BUILD)/korvane

test: build
	@ctest --preset default -j $(JOBS)

bench: setup
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS) -- --no-print-directory
	@bash scripts/bench.sh build/bench

clean:
	rm -rf build

package: build
	@cd $(BUILD) && cpack -G DEB -B $(CURDIR)/build >/dev/null && ls $(CURDIR)/build/*.deb
