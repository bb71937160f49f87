# make run  - build if needed and start Tallyhawk on the sample season (in season/)
# make test - build and run every test, plainly and under the sanitizers
# make package - the Debian package tallyhawk_<version>_<arch>.deb, in build/release
# make fuzz - build the fuzz targets with clang and run each for FUZZ_SECONDS
ARGS ?=
JOBS ?= $(shell nproc)
WERROR ?= $(if $(CI),ON,OFF)
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 4

.PHONY: run test test-debug asan-program test-asan-program test-asan-units package deps fuzz-deps release debug asan fuzz clean

deps:
	@bash tools/install-deps.sh

# clang and libFuzzer, needed by make fuzz only.
fuzz-deps: deps
	@bash tools/install-deps.sh --fuzz

# The release build compiles every file on its own includes (no precompiled headers),
# so a missing include shows there, and makes draft_season and walk_bench too.
build/release/build.ninja: | deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYHAWK_WERROR=$(WERROR) \
	  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON

build/debug/build.ninja: | deps
	cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLYHAWK_WERROR=$(WERROR)

build/asan/build.ninja: | deps
	cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLYHAWK_WERROR=$(WERROR) \
	  -DTALLYHAWK_SANITIZE=ON

build/fuzz/build.ninja: | fuzz-deps
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DTALLYHAWK_FUZZ=ON -DTALLYHAWK_WERROR=$(WERROR)

release: build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target all draft_season walk_bench

debug: build/debug/build.ninja
	cmake --build build/debug -j $(JOBS)

asan: build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)

# The season folder is made once from the generated sample files and never overwritten.
run: release
	@[ -d season ] || { mkdir season && cp build/release/season-files/* season/; }
	cd season && ../build/release/tallyhawk $(ARGS)

# The two builds and their tests go side by side, each build with JOBS jobs, and
# each step's output shows whole once it is done. The unit tests and fuzz replays
# run in both builds; the runs of the real program (label "program") under the
# sanitizers only, the checks of the project's own files (label "project") in the
# debug build only. The sanitizer build makes the program and its season first, so
# that the program's runs go on while the rest of it builds.
test:
	bash tools/check-layers.sh
	@$(MAKE) --no-print-directory -j3 --output-sync=target test-debug test-asan-program \
	  test-asan-units

test-debug: debug
	cd build/debug && ctest --output-on-failure -j $(JOBS) -LE program

asan-program: build/asan/build.ninja
	cmake --build build/asan -j $(JOBS) --target tallyhawk season_files

test-asan-program: asan-program
	cd build/asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS) -L program

test-asan-units: asan-program
	cmake --build build/asan -j $(JOBS)
	cd build/asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS) \
	  -LE 'program|project'

# Each target runs FUZZ_SECONDS over its seeds, FUZZ_JOBS at a time; crashing inputs
# land in tests/fuzz/regressions/, which make test replays.
fuzz: build/fuzz/build.ninja
	cmake --build build/fuzz -j $(JOBS) --target fuzz_targets
	bash tools/run-fuzz.sh build/fuzz $(FUZZ_SECONDS) $(FUZZ_JOBS)

package: release
	cd build/release && cpack -G DEB
	@ls build/release/tallyhawk_*.deb

clean:
	rm -rf build
