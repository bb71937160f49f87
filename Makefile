# make run  - build if needed and start Tallyhawk on the sample season (in season/)
# make test - build and run every test, plainly and under the sanitizers
# make package - the Debian package tallyhawk_<version>_<arch>.deb, in build/release
ARGS ?=
JOBS ?= $(shell nproc)
WERROR ?= $(if $(CI),ON,OFF)

.PHONY: run test package deps release debug asan clean

deps:
	@bash tools/install-deps.sh

build/release/build.ninja: | deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALLYHAWK_WERROR=$(WERROR)

build/debug/build.ninja: | deps
	cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLYHAWK_WERROR=$(WERROR)

build/asan/build.ninja: | deps
	cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALLYHAWK_WERROR=$(WERROR) \
	  -DTALLYHAWK_SANITIZE=ON

release: build/release/build.ninja
	cmake --build build/release -j $(JOBS)

debug: build/debug/build.ninja
	cmake --build build/debug -j $(JOBS)

asan: build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)

# The season folder is made once from the generated sample files and never overwritten.
run: release
	@[ -d season ] || { mkdir season && cp build/release/season-files/* season/; }
	cd season && ../build/release/tallyhawk $(ARGS)

test: debug asan
	bash tools/check-layers.sh
	cd build/debug && ctest --output-on-failure -j $(JOBS)
	cd build/asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

package: release
	cd build/release && cpack -G DEB
	@ls build/release/tallyhawk_*.deb

clean:
	rm -rf build
