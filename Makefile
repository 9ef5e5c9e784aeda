# Quen Vradik 2015 - the two everyday commands and the benchmarks.
#   make run    install what is missing, build the program, start it on the work folder
#   make test   install what is missing, build, run the whole suite
#   make bench  build and run the benchmarks (figures only, never fails)
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build program run test bench clean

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

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/bench/qv_bench --benchmark_counters_tabular=true

clean:
	rm -rf $(BUILD)
