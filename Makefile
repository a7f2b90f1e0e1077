# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Thin wrapper over CMake's presets (CMakePresets.json): the ordinary build in build/ and the one
# under the sanitizers in build-sanitize/. `make run` and `make test` set up what is missing first.

.PHONY: all deps configure build run test format package bench bench-orca clean pictures screenshot

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default

# Only the game: the tests are built by `make test`.
run: configure
	@cmake --build --preset default --target morvel
	build/morvel

# The whole suite twice: in the ordinary build, then under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer.
test: build
	ctest --preset default
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize
	ctest --preset sanitize

# Every C++ file that git knows of or would add, rewritten as .clang-format says: what the test
# `format` checks.
format:
	git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' | \
	    xargs -0 clang-format -i --style=file:.clang-format

package: build
	cd build && cpack -G DEB -B package
	@ls build/package/morvel_*.deb

# The engine's search (bench/search_bench.cpp), then the game's start-up against two floor programs
# on a private X server, with this machine's fonts and with a large set (bench/startup/startup.py).
bench: build
	build/bench/morvel-bench
	@cmake --build --preset default --target startup-bench
	bench/startup/startup.py build

# How long a blind player listens under Orca (bench/listening.py): with this machine's Orca, then
# with Debian 13's, in a clone of main of its own inside the root that scripts/in-debian-13 makes.
bench-orca: configure
	@cmake --build --preset default --target morvel
	bench/run-listening build/morvel
	scripts/in-debian-13 sh -c 'cd /root && { [ -d morvel-bench ] || git clone -q /source morvel-bench; } && \
	    cd morvel-bench && git pull -q --ff-only /source main && scripts/install-deps && \
	    cmake --preset default >/dev/null && cmake --build --preset default --target morvel && \
	    bench/run-listening build/morvel'

clean:
	rm -rf build build-sanitize

pictures: configure
	@cmake --build --preset default --target drawpictures
	QT_QPA_PLATFORM=offscreen build/tools/drawpictures resources

# The README's picture of the game, from the real window on a private X server.
screenshot: build
	PYTHONPATH=tests/platform tests/support/on-session tests/support/on-xvfb \
	    tests/support/on-openbox /usr/bin/python3 tools/screenshot.py docs/screenshot.png \
	    tests/support/on-a-plain-day build/morvel
