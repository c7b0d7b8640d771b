# Two entry points: `make play` builds and starts the game, `make test` builds and runs
# every test. Both install the Debian packages they need first. For players: `make install`,
# `make uninstall` and `make package` (a .deb).
BUILD ?= build
BUILD_TYPE ?= Release
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

PACKAGES = cmake g++ make pkg-config libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev \
           libepoxy-dev libglm-dev libstb-dev libcairo2-dev libpango1.0-dev libvorbis-dev \
           fonts-noto-cjk libgtest-dev libgmock-dev libbenchmark-dev libgl1-mesa-dri libegl1 \
           desktop-file-utils appstream gettext
# What `make package` needs beyond the build: dpkg-shlibdeps finds the package's dependencies.
PACKAGE_TOOLS = dpkg-dev file
PREFIX ?= /usr/local

# The fuzz targets are built with clang and its libFuzzer runtime.
FUZZ_PACKAGES = clang libclang-rt-14-dev
FUZZ_SECONDS ?= 60

.PHONY: play test build deps fuzz-deps clean bench fuzz install uninstall package package-deps

fuzz-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(FUZZ_PACKAGES)"

package-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PACKAGE_TOOLS)"

deps:
	@missing=$$(for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  if [ "$$(id -u)" = 0 ]; then sudo=; else sudo=sudo; fi; \
	  $$sudo apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

# A checkout's build keeps Save/ and Replay/ in its working directory: here, the repository
# root, outside the build folder.
play: build
	./$(BUILD)/quorvane

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# `make install PREFIX=DIR` (default /usr/local; DESTDIR stages it elsewhere). The game finds
# its data from its own executable, and keeps its saves in the player's data folder.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# Removes what the last `make install` from this build folder put in place (give it the same
# DESTDIR).
uninstall:
	cmake --build $(BUILD) --target uninstall

# A Debian package of the game, $(BUILD)/quorvane_<version>_<arch>.deb.
package: build package-deps
	cd $(BUILD) && cpack

# Every fuzz target for FUZZ_SECONDS each, under ASan and UBSan (fuzz/run.sh).
fuzz: build fuzz-deps
	fuzz/run.sh $(FUZZ_SECONDS)

bench: build
	./$(BUILD)/bench/qv_bench

clean:
	rm -rf $(BUILD) build-fuzz
