// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

namespace morvel {

// Where a window goes on a screen's free area: its own place where it fits there; otherwise the
// nearest place on the area, and the area's top left edge where the window is larger than it.
QPoint placeOnScreen(const QRect& window, const QRect& available);

} // namespace morvel
