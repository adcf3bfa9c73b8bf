BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# Many tests wait for a child process or a window; more of them than there are
# cores keep the cores busy.
TEST_JOBS ?= $(JOBS)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD)/build.ninja:
	@$(MAKE) --no-print-directory deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Starting the program needs neither the tests nor the benchmarks built.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target verzalen
	$(BUILD)/src/verzalen

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(TEST_JOBS)

bench: build
	cmake --build $(BUILD) --target run_benchmarks

clean:
	rm -rf $(BUILD)
