# Quen Vradik 2015 - the two everyday commands and the benchmarks.
#   make run    install what is missing, build the program, start it on the work folder
#   make test   install what is missing, build, run the whole suite
#   make bench  build and run the benchmarks (figures only, never fails)
#   make sanitize  build the suite with AddressSanitizer and UndefinedBehaviorSanitizer
#               in its own folder and run it
#   make fuzz   build the fuzz targets of the file readers with clang and run
#               each for FUZZ_SECONDS on its seed corpus (tests/fuzz/)
BUILD ?= build
SANITIZE_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# The suite's short fuzz run per target: whichever limit comes first.
FUZZ_CHECK_RUNS ?= 20000
FUZZ_CHECK_SECONDS ?= 3
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build program run test bench sanitize clean fuzz-build fuzz

# The program needs a graphical session; without one, say so before
# installing or building anything.
ifneq ($(filter run,$(MAKECMDGOALS)),)
  ifeq ($(DISPLAY)$(WAYLAND_DISPLAY),)
    $(error QV2015 needs a graphical session, but neither DISPLAY nor WAYLAND_DISPLAY is set)
  endif
endif

all: build

deps:
	@bash tools/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then \
	  cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS); \
	fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only what the program needs: itself, the astronomy library, the work folder.
program: configure
	cmake --build $(BUILD) -j $(JOBS) --target QV2015 tessmar workfolder

run: program
	cd $(BUILD)/work && ./QV2015

# The suite runs under eatmydata: the program keeps its syncs, which guard the
# user's files against a power cut, but no test makes one.
test: build fuzz-build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen eatmydata ctest --output-on-failure -j $(JOBS) --timeout 300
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

sanitize: deps
	@if [ ! -f $(SANITIZE_BUILD)/build.ninja ]; then \
	  cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_SANITIZE=ON \
	        -DQV_BUILD_BENCH=OFF $(CMAKE_FLAGS); \
	fi
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 900

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(SANITIZE_BUILD)
