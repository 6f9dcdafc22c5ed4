# Entry points for a fresh Debian 12 machine: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: deps configure build run test bench clean

deps:
	@scripts/install-deps.sh

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program looks for its manual in "help" below the working directory,
# which is why it is started from the build folder.
run: build
	cd $(BUILD) && ./kvz

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Figures on the xcb platform; a virtual display is started when none is set.
bench: build
	@scripts/run-benchmarks.sh $(BUILD)

clean:
	rm -rf $(BUILD)
