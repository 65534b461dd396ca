# The two commands for a new machine: `make run` and `make test`. Everything else is here too.
PRESET ?= default
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)

.PHONY: all setup configure build run test test-asan test-fuzz fuzz lint bench package clean

all: build

setup:
	@sh scripts/setup.sh

configure: setup
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS) -- --no-print-directory

run: build
	@$(BUILD)/korvane

# Every test: the release build, the same suite under the address and undefined-behaviour
# sanitizers, and a bounded run of the fuzzer.
test: build
	@ctest --preset default -j $(JOBS)
	@$(MAKE) --no-print-directory test-asan test-fuzz

test-asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS) -- --no-print-directory
	@ctest --preset asan -j $(JOBS)

test-fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) -- --no-print-directory
	@ctest --preset fuzz

# A longer fuzzing session (FUZZ_SECONDS, 10 minutes unless told), on all cores.
FUZZ_SECONDS ?= 600
fuzz: test-fuzz
	@mkdir -p build/fuzz/corpus-long
	@build/fuzz/tests/fuzz/fuzz_oscillator -max_total_time=$(FUZZ_SECONDS) -fork=$(JOBS) \
		-print_final_stats=1 -artifact_prefix=build/fuzz/ build/fuzz/corpus-long tests/fuzz/corpus

lint: build
	@sh scripts/lint.sh

bench: setup
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS) -- --no-print-directory
	@bash scripts/bench.sh build/bench

clean:
	rm -rf build

package: build
	@cd $(BUILD) && cpack -G DEB -B $(CURDIR)/build >/dev/null && ls $(CURDIR)/build/*.deb
