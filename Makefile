# Entry points for a fresh Debian 12 machine: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)

SANITIZE_BUILD ?= build-sanitize
# A compiler cache speeds up rebuilds in several checkouts when one is installed.
CCACHE := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
FUZZ_SECONDS ?= 60

.PHONY: deps configure build run test bench check-accessibility package fuzz test-sanitize clean windows test-windows windows-configure

deps:
	@scripts/install-deps.sh

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CCACHE)

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program finds its manual in "help" below the working directory or beside
# the executable; started from the build folder, both are the same.
run: build
	cd $(BUILD) && ./kvz

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Figures on the xcb platform; a virtual display is started when none is set.
bench: build
	@scripts/run-benchmarks.sh $(BUILD)

# "Tlač" on the tool bar pressed through a real accessibility bus (AT-SPI) on a
# virtual display, as a screen reader presses it; skipped where no bus can be had.
check-accessibility: build
	@scripts/install-deps.sh --extras
	@scripts/check-accessibility-bus.sh $(BUILD) || { rc=$$?; [ $$rc -eq 77 ] && echo "(skipped)"; [ $$rc -eq 77 ]; }

# The Debian package zelmaro-kvz_<version>_<arch>.deb, in the build folder.
package: build
	@cd $(BUILD) && cpack -G DEB >/dev/null && ls -1 $(CURDIR)/$(BUILD)/zelmaro-kvz_*.deb

# Every libFuzzer harness for FUZZ_SECONDS on its seeds; what it finds new stays
# in $(BUILD)/fuzz-found, a failing input is saved there and stops the run.
fuzz: build
	@mkdir -p $(BUILD)/fuzz-found
	@for f in $(BUILD)/fuzz/fuzz/fuzz_*; do [ -f "$$f" ] && [ -x "$$f" ] || continue; \
	  n=$${f##*/fuzz_}; log=$(BUILD)/fuzz-found/$$n.log; echo "== $$n ($(FUZZ_SECONDS) s, log $$log)"; \
	  if $$f -max_total_time=$(FUZZ_SECONDS) -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
	      -create_missing_dirs=1 -artifact_prefix=$(BUILD)/fuzz-found/$$n- \
	      $(BUILD)/fuzz-found/$$n fuzz/corpus/$$n >$$log 2>&1; then \
	    grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' $$log; \
	  else tail -40 $$log; exit 1; fi; \
	done

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# in a second build folder; the first finding fails its test. Leaks are looked
# for in the tests, not in the tools the build runs.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-sanitize: deps
	@test -f $(SANITIZE_BUILD)/build.ninja || cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVZ_SANITIZE=ON $(CCACHE)
	@ASAN_OPTIONS=detect_leaks=0 cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# Windows 10/11 (x86-64), cross-built with MinGW-w64 against Qt for Windows that
# scripts/windows-setup.sh builds once into KVZ_WIN_CACHE. `make windows` leaves
# zelmaro-kvz-<version>-win64-setup.exe and -win64.zip in WIN_BUILD;
# `make test-windows` runs the tests there under Wine. The manual is typeset
# by the native build's tool.
WIN_BUILD ?= build-windows
KVZ_WIN_CACHE ?= $(HOME)/.cache/zelmaro-kvz
WIN_QT ?= $(KVZ_WIN_CACHE)/qt-6.4.2-mingw
export KVZ_WIN_CACHE

windows-configure: configure
	@scripts/install-deps.sh --windows
	@cmake --build $(BUILD) --target kvz_manual_pdf
	@test -f $(WIN_BUILD)/build.ninja || cmake -S . -B $(WIN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_TOOLCHAIN_FILE=$(WIN_QT)/lib/cmake/Qt6/qt.toolchain.cmake \
	  -DQT_CHAINLOAD_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_PREFIX_PATH=$(KVZ_WIN_CACHE)/libzip-mingw \
	  -DKVZ_MANUAL_PDF_TOOL=$(CURDIR)/$(BUILD)/tools/kvz_manual_pdf \
	  -DCMAKE_CROSSCOMPILING_EMULATOR=$(CURDIR)/scripts/wine-run.sh $(CCACHE)

windows: windows-configure
	@cmake --build $(WIN_BUILD) -j $(JOBS) --target kvz_windows_package

test-windows: windows-configure
	@cmake --build $(WIN_BUILD) -j $(JOBS)
	@cmake --build $(WIN_BUILD) -j $(JOBS) --target kvz_windows_package
	@scripts/wine-run.sh --prepare
	@scripts/wine-run.sh --start
	cd $(WIN_BUILD) && ctest --output-on-failure -j $(JOBS); status=$$?; cd $(CURDIR) && scripts/wine-run.sh --stop; exit $$status

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(WIN_BUILD)
