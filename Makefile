# SPDX-FileCopyrightText: 2026 The Morvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Thin wrapper over CMake: `make run` and `make test` set up what is missing first.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all deps configure build run test package bench clean pictures screenshot

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

# Only the game: the tests are built by `make test`.
run: configure
	@cmake --build $(BUILD) --target morvel
	$(BUILD)/morvel

# The whole suite twice: in the ordinary build, then under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer.
test: build
	ctest --test-dir $(BUILD) --output-on-failure
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja $(CMAKE_FLAGS) -DMORVEL_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure

package: build
	cd $(BUILD) && cpack -G DEB -B package
	@ls $(BUILD)/package/morvel_*.deb

bench: build
	$(BUILD)/bench/morvel-bench

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)

pictures: configure
	@cmake --build $(BUILD) --target drawpictures
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/drawpictures resources

# The README's picture of the game, from the real window on a private X server.
screenshot: build
	tests/support/on-session tests/support/on-xvfb tests/support/on-openbox /usr/bin/python3 \
	    tools/screenshot.py docs/screenshot.png tests/support/on-a-plain-day $(BUILD)/morvel
