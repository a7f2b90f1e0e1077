// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPainter;
class QWidget;

namespace morvel {

// A one-pixel dotted rectangle inside the element where `shown`: while it has the keyboard focus,
// or a cell while the board's cursor is on it. The elements take the focus from the keyboard only,
// so a mouse player never sees it.
void paintFocusFrame(const QWidget& element, QPainter& painter, bool shown);

} // namespace morvel
