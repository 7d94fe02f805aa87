# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: setup configure build run test format bench asan deb fuzz clean translations

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/rigmo --demo

# A file that differs from .clang-format fails the tests.
test: build format
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# Collects new and changed texts into translations/rigmo_en.ts; the catalogue
# test then names each one still waiting for its English.
translations: configure
	@cmake --build $(BUILD) --target rigmo_update_translations

format: setup
	@bash scripts/check-format.sh

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b; done

asan:
	$(MAKE) test BUILD=build-asan CMAKE_FLAGS="-DRIGMO_SANITIZE=ON -DRIGMO_BUILD_BENCH=OFF"

# The Debian package, built apart from the test build (no tests, installed
# under /usr); lintian checks it when it is installed.
# Debian's hardening flags (dpkg-buildflags) go into this build only.
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
deb: setup
	@cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_CXX_FLAGS="$$($(DEB_FLAGS) CXXFLAGS) $$($(DEB_FLAGS) CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$($(DEB_FLAGS) LDFLAGS)" \
	  -DRIGMO_BUILD_TESTS=OFF -DRIGMO_BUILD_BENCH=OFF -DRIGMO_WERROR=OFF >/dev/null
	@cmake --build build-deb -j $(JOBS)
	cd build-deb && cpack -G DEB
	@if command -v lintian >/dev/null; then lintian --fail-on error build-deb/rigmo_*.deb; \
	  else echo "deb: lintian is not installed, the package was not checked"; fi

# Each libFuzzer harness for FUZZ_SECONDS on its corpus (clang, build-fuzz).
FUZZ_SECONDS ?= 60
fuzz:
	@bash scripts/fuzz.sh $(FUZZ_SECONDS) $(JOBS)

clean:
	rm -rf $(BUILD) build-asan build-deb build-fuzz
