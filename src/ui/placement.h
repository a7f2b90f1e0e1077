// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace morvel {

// Where a window goes on a screen's free area: its own place where it fits there; otherwise the
// nearest place on the area, and the area's top left edge where the window is larger than it.
QPoint placeOnScreen(const QRect& window, const QRect& available);

// Keeps a window's frame on its screen's free area: the window manager's frame is known only
// once the window has been framed and exposed, so the window is placed again then, once, the
// frame with it.
void keepFrameOnScreen(QWidget& window);

} // namespace morvel
