// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program as it runs once the application object stands: its names for the desktop, the
// main window's start-up before its first show, and the event loop.

namespace morvel {

class Runtime;

// Returns the event loop's exit code. On 18 October start-up ends the program through the
// runtime, and the main window is never shown.
int runProgram(Runtime& runtime);

} // namespace morvel
