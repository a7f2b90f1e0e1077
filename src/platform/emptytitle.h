// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window whose title is the empty text. Qt gives such a window the program's name where the
// window manager reads it; on X11 the name is taken back, so the title bar shows no text.

class QWidget;

namespace morvel {

// Creates the window's native window if it has none yet.
void keepTitleEmpty(QWidget& window);

} // namespace morvel
