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
           desktop-file-utils appstream gettext $(PACKAGE_TOOLS) lintian
# What `make package` needs beyond the build: dpkg-shlibdeps finds the package's dependencies.
# The install test builds the package too, and checks it with lintian.
PACKAGE_TOOLS = dpkg-dev file
PREFIX ?= /usr/local

# The fuzz targets are built with clang and its libFuzzer runtime.
FUZZ_PACKAGES = clang libclang-rt-14-dev
FUZZ_SECONDS ?= 60

# The browser build (web/): emscripten and the C libraries it compiles from Debian's sources,
# chromium and puppeteer-core for its tests, fonttools to cut the font down for the page.
WEB_BUILD ?= build-web
WEB_PACKAGES = emscripten chromium dpkg-dev fonttools
WEB_PORT ?= 8080

.PHONY: play test build deps fuzz-deps clean bench fuzz install uninstall package package-deps \
        web web-deps web-serve web-test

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
	JOBS=$(JOBS) fuzz/run.sh $(FUZZ_SECONDS)

bench: build
	./$(BUILD)/bench/qv_bench

web-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(WEB_PACKAGES)"
	cd web && npm install --no-audit --no-fund --silent

# The page in $(WEB_BUILD)/page, and the simulator for node beside it. The libraries are built
# once into the web cache folder (web/env.sh), the data comes from the desktop build.
web: build web-deps
	JOBS=$(JOBS) web/build_libs.sh
	. web/env.sh && emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DQV_WEB_SYSROOT="$$WEB_SYSROOT" -DQV_NATIVE_DATA="$(CURDIR)/$(BUILD)/data" > /dev/null && \
	  cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves the page on this machine only: http://127.0.0.1:$(WEB_PORT)/
web-serve: web
	python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/page

# The page in headless chromium, and every golden game under the wasm simulator.
web-test: web
	web/tests/run.sh $(WEB_BUILD) $(BUILD)

clean:
	rm -rf $(BUILD) build-fuzz $(WEB_BUILD)
