# The two commands for a new machine: `make run` and `make test`. Everything else is here too.
PRESET ?= default
BUILD  := build/$(PRESET)
JOBS   ?= $(shell nproc)
# The scripts that build or run in parallel (the link-time-optimised build, clang-tidy) take it too.
export JOBS

.PHONY: all setup configure build run test test-asan test-fuzz fuzz lint bench package clean \
        windows test-windows web test-web serve screenshots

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
	@$(MAKE) --no-print-directory test-asan test-fuzz test-web
	@if sh scripts/windows/qt.sh --check 2>/dev/null; then \
		$(MAKE) --no-print-directory test-windows && \
		echo "Passed: release (link-time optimised), sanitizers, fuzzing, web page, Windows under wine."; \
	else \
		echo "Passed: release (link-time optimised), sanitizers, fuzzing, web page."; \
		echo "SKIPPED: the Windows tests, as there is no Qt for Windows in $(QT_WINDOWS) yet (make windows builds it)."; \
	fi

test-asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS) -- --no-print-directory
	@ctest --preset asan -j $(JOBS)

test-fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS) -- --no-print-directory
	@ctest --preset fuzz -j 2

# A longer fuzzing session (FUZZ_SECONDS, 10 minutes unless told), on all cores.
FUZZ_SECONDS ?= 600
fuzz: test-fuzz
	@mkdir -p build/fuzz/corpus-long
	@build/fuzz/tests/fuzz/fuzz_oscillator -max_total_time=$(FUZZ_SECONDS) -fork=$(JOBS) \
		-print_final_stats=1 -artifact_prefix=build/fuzz/ build/fuzz/corpus-long tests/fuzz/corpus

lint: build
	@sh scripts/lint.sh $(BUILD)

bench: setup
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS) -- --no-print-directory
	@bash scripts/bench.sh build/bench

# The Windows program: build/windows/korvane.exe, the folder to ship in build/windows/deploy/,
# the installer build/korvane-1.00-win64.exe and the portable zip build/korvane-1.00-win64.zip.
# Qt for Windows is built once, from Debian's qt6-base source, into $(QT_WINDOWS). With
# SIGN_PKCS12=certificate.p12 (and SIGN_PASSWORD=… or SIGN_PASSWORD_FILE=…) the program, the
# installer and its uninstaller are signed.
QT_WINDOWS = $(shell sh scripts/windows/qt.sh --prefix 2>/dev/null)
SIGNING = $(if $(SIGN_PKCS12),SIGN_PKCS12="$(abspath $(SIGN_PKCS12))") \
          $(if $(SIGN_PASSWORD_FILE),SIGN_PASSWORD_FILE="$(abspath $(SIGN_PASSWORD_FILE))")
windows:
	@sh scripts/setup.sh windows
	@qt=$$(JOBS=$(JOBS) sh scripts/windows/qt.sh) && KORVANE_QT_WINDOWS="$$qt" cmake --preset windows >/dev/null
	@cmake --build --preset windows -j $(JOBS) -- --no-print-directory
	@rm -rf build/windows/deploy
	@$(SIGNING) cmake --install build/windows --prefix $(CURDIR)/build/windows/deploy --strip >/dev/null
	@cd build/windows && $(SIGNING) cpack -B $(CURDIR)/build >/dev/null
	@ls build/windows/korvane.exe build/windows/deploy build/korvane-*-win64.exe build/korvane-*-win64.zip
	@if [ -n "$(SIGN_PKCS12)" ]; then \
		echo "Signed with $(SIGN_PKCS12): korvane.exe, the installer and its uninstaller."; \
	else \
		echo "Not signed: no certificate given (make windows SIGN_PKCS12=certificate.p12 SIGN_PASSWORD=…)."; \
	fi

# The Windows program under wine: the calculation's tests, the window, the resources, the
# deployed files, the installer and the zip.
test-windows: windows
	@ctest --preset windows -j $(JOBS)

# The web page: the calculation compiled to WebAssembly with the page around it, a static
# site in build/web (make serve serves it).
web:
	@sh scripts/setup.sh web
	@cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS) -- --no-print-directory

# The site served on 127.0.0.1 as it ships: each file compressed, with the caching the page
# relies on (scripts/serve.py); the port from PORT, 8080 unless told.
PORT ?= 8080
serve: web
	@python3 scripts/serve.py build/web $(PORT)

# The web module's texts against the desktop's, and the page in headless Chromium; the
# screenshots go into build/.
test-web: build web
	@bash web/tests/test.sh $(BUILD) build/wasm build/web

# The README's pictures of both windows, and of the design window at scale 2, into docs/
# (taken in private X sessions).
screenshots: build
	@bash scripts/screenshots.sh $(BUILD)/korvane docs 1
	@bash scripts/screenshots.sh $(BUILD)/korvane docs 2

clean:
	rm -rf build

package: build
	@cd $(BUILD) && cpack -G DEB -B $(CURDIR)/build >/dev/null && ls $(CURDIR)/build/*.deb
