# Quarvex -- `make run` plays the game, `make test` runs the tests; both set the machine up first.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

WINDOWS_BUILD ?= build-windows
WEB_BUILD ?= build-web
# emcc finds its own JavaScript modules through NODE_PATH where the machine's node is not Debian's.
WEB_ENV = NODE_PATH=$${NODE_PATH:-/usr/share/nodejs}

# The builds below run make again under CMake: without this, each of those makes says when it
# enters and leaves a folder, hundreds of lines that tell nothing.
MAKEFLAGS += --no-print-directory

.PHONY: all setup configure build run test fuzz sanitize soak trace-record bench contact-sheet assets levels package \
        windows test-windows web serve-web test-web clean

all: build

setup:
	@bash tools/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what the game needs (not the tests, benchmarks and tools), then the game.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target quarvex
	./$(BUILD)/quarvex

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@if command -v clang++ >/dev/null; then $(MAKE) --no-print-directory fuzz; \
	else echo "test: no clang++ here; the level-file fuzz target runs in make sanitize"; fi

# The level-file fuzz target needs clang's libFuzzer: a build tree of its own, compiled by clang,
# whatever compiler the main build uses.
fuzz:
	@cmake -S . -B $(BUILD)-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQUARVEX_WINDOW=OFF >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS) --target level_file_fuzz
	cd $(BUILD)-fuzz && ctest --output-on-failure -R level_file_fuzz

# The game and the simulator built with AddressSanitizer (leaks too) and UBSan; runs the tests
# and a long soak under them, then the level-file fuzz target (set-up installs clang for it).
sanitize:
	@QUARVEX_SANITIZE=1 bash tools/setup.sh
	@cmake -S . -B $(BUILD)-sanitize -DQUARVEX_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && ctest --output-on-failure -j $(JOBS)
	./$(BUILD)-sanitize/quarvex-soak --frames 1000000 --seed 11 --dir $(BUILD)-sanitize/soak-scratch
	@$(MAKE) --no-print-directory fuzz

# One million frames of random play with the invariants checked after every frame.
soak: build
	./$(BUILD)/quarvex-soak --frames 1000000 --seed 1 --dir $(BUILD)/soak-scratch

# Plays the trace record's games again and writes tests/trace-record.dat. Only for a change of
# behaviour that is meant; say so in the commit.
trace-record: build
	@cmake --build $(BUILD) --target trace-record

# Start-up, frame, load and memory figures; then the real window's at every size beside its floors,
# on two cores, and the Windows game's under wine beside it where make windows has built it.
bench: build
	./$(BUILD)/quarvex-bench
	./$(BUILD)/quarvex-solver-bench
	@if [ -x $(BUILD)/quarvex-change-bench ]; then ./$(BUILD)/quarvex-change-bench; fi
	@if [ -x $(BUILD)/quarvex ] && [ -x $(BUILD)/tests/x_close_request ]; then \
	  if [ -f $(WINDOWS_BUILD)/quarvex.exe ] && command -v wine >/dev/null; then \
	    export QUARVEX_BENCH_WINDOWS=$(abspath $(WINDOWS_BUILD))/quarvex.exe \
	      WINEPREFIX=$(abspath $(WINDOWS_BUILD))/wine-window WINEDEBUG=-all; fi; \
	  tools/bench/window_bench.sh $(BUILD)/quarvex $(BUILD)/quarvex-window-floor $(BUILD)/quarvex-sim \
	    $(BUILD)/tests/x_close_request 0,1 $(BUILD)/quarvex-window-input; \
	else echo "bench: no real window built (SDL2 or Xvfb missing): its figures are left out"; fi

# docs/contact-sheet.png (every sprite with its id) and docs/screenshots/ from the simulator.
contact-sheet: build
	@cmake --build $(BUILD) --target contact-sheet

# Regenerates the committed pictures and sounds from their generators.
assets:
	@QUARVEX_ART_TOOLS=1 bash tools/setup.sh
	@cmake -S . -B $(BUILD)-assets -DQUARVEX_ART_TOOLS=ON -DQUARVEX_WINDOW=OFF >/dev/null
	@cmake --build $(BUILD)-assets -j $(JOBS) --target quarvex-art-world quarvex-art-words quarvex-sound-gen
	./$(BUILD)-assets/tools/art_world/quarvex-art-world .
	./$(BUILD)-assets/tools/art_words/quarvex-art-words .
	./$(BUILD)-assets/tools/sound_gen/quarvex-sound-gen .

# Generates the 200 built-in levels again (about 40 minutes on 16 cores), redraws their contact
# sheets and checks every level with the solver.
levels:
	@QUARVEX_ART_TOOLS=1 bash tools/setup.sh
	@cmake -S tools/level_gen -B $(BUILD)-level-gen -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD)-level-gen -j $(JOBS)
	./$(BUILD)-level-gen/quarvex-level-gen
	./$(BUILD)-level-gen/quarvex-level-sheet
	./$(BUILD)-level-gen/quarvex-level-bench

# The Debian package ($(BUILD)/quarvex_VERSION_ARCH.deb), then its checks: lintian, the AppStream
# and desktop-entry validators and its file list.
package:
	@QUARVEX_PACKAGE_TOOLS=1 bash tools/setup.sh
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack -G DEB && ctest -L package --output-on-failure

# The Windows programs, cross-built with mingw-w64 ($(WINDOWS_BUILD)/quarvex.exe, quarvex-sim.exe,
# quarvex-levels.exe), then the installer and the portable zip ($(WINDOWS_BUILD)/dist/). SDL2,
# SDL2_mixer and libpng are built for Windows once per build folder, from Debian's source packages.
windows:
	@QUARVEX_WINDOWS_TOOLS=1 bash tools/setup.sh
	@JOBS=$(JOBS) bash tools/mingw/libraries.sh $(WINDOWS_BUILD)
	@cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/tools/mingw/mingw-w64.cmake \
	  -DQUARVEX_WINDOWS_LIBS=$(abspath $(WINDOWS_BUILD))/libs $(CMAKE_FLAGS) >/dev/null
	@for prefix in wine wine-window; do \
	  WINEPREFIX=$(abspath $(WINDOWS_BUILD))/$$prefix WINEDEBUG=-all wineboot --init >/dev/null 2>&1 || true; done
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@cd $(WINDOWS_BUILD) && cpack -G "NSIS;ZIP" >/dev/null
	@cd $(WINDOWS_BUILD) && ls -l quarvex.exe quarvex-sim.exe quarvex-levels.exe dist/*.exe dist/*.zip

# The platform-free tests and the Windows programs' own, run under wine (see HACKING).
test-windows: windows
	cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)

# The game in a web page, built with Debian's emscripten into $(WEB_BUILD)/dist/ (index.html, the
# program's .js and .wasm, the page's script and the icon): SDL2, SDL2_mixer, libpng and zlib
# built for it once per build folder, from Debian's source packages.
web:
	@QUARVEX_WEB_TOOLS=1 bash tools/setup.sh
	@$(WEB_ENV) JOBS=$(JOBS) bash tools/emscripten/libraries.sh $(WEB_BUILD)
	@$(WEB_ENV) cmake -S . -B $(WEB_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/tools/emscripten/emscripten.cmake \
	  -DQUARVEX_WEB_LIBS=$(abspath $(WEB_BUILD))/libs -DCMAKE_BUILD_TYPE=Release \
	  -DQUARVEX_LINUX_SIM=$(abspath $(BUILD))/quarvex-sim $(CMAKE_FLAGS) >/dev/null
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target quarvex-web-dist
	@cd $(WEB_BUILD)/dist && ls -l

# Serves $(WEB_BUILD)/dist/ on 127.0.0.1 (any static web server will do; see README).
WEB_PORT ?= 8037
serve-web: web
	@echo "serve-web: open http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C ends)"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/dist

# The platform-free tests and the trace record under node, the simulator against the Linux one,
# and the page in headless Chromium (see HACKING).
test-web: web configure
	@cmake --build $(BUILD) -j $(JOBS) --target quarvex-sim
	@$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	cd $(WEB_BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-assets $(BUILD)-level-gen $(BUILD)-sanitize $(BUILD)-fuzz $(WINDOWS_BUILD) $(WEB_BUILD)
