# Quen Vradik 2015 - the two everyday commands and the benchmarks.
#   make run    install what is missing, build, start the program on the work folder
#   make test   install what is missing, build, run the whole suite
#   make bench  build and run the benchmarks (figures only, never fails)
#   make fuzz   build the fuzz targets of the file readers with clang and run
#               each for FUZZ_SECONDS on its seed corpus (tests/fuzz/)
BUILD ?= build
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# The suite's short fuzz run per target: whichever limit comes first.
FUZZ_CHECK_RUNS ?= 20000
FUZZ_CHECK_SECONDS ?= 3
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench clean fuzz-build fuzz

all: build

deps:
	@bash tools/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS); \
	fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/work && ./QV2015

test: build fuzz-build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300
	FUZZ_JOBS=$(JOBS) tools/fuzz.sh $(FUZZ_BUILD) check $(FUZZ_CHECK_RUNS) $(FUZZ_CHECK_SECONDS)

fuzz-build: deps
	@if [ ! -f $(FUZZ_BUILD)/build.ninja ]; then \
	  cmake -S tests/fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++; \
	fi
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz: fuzz-build
	tools/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/qv_bench --benchmark_counters_tabular=true

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
