// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A keyboard cursor over three rows of three, as the board and the inspector's ratings have it.

#include <QtCore/qnamespace.h>

#include <algorithm>
#include <optional>

namespace morvel {

// Where `key` takes a cursor on place `index` (0 to 8, row by row): the arrows one step, stopping
// at the edge, Home to the first place and End to the last; nothing for any other key.
inline std::optional<int> gridCursorAfter(int index, int key) {
    const int row = index / 3;
    const int column = index % 3;
    switch (key) {
    case Qt::Key_Left:
        return row * 3 + std::max(column - 1, 0);
    case Qt::Key_Right:
        return row * 3 + std::min(column + 1, 2);
    case Qt::Key_Up:
        return std::max(row - 1, 0) * 3 + column;
    case Qt::Key_Down:
        return std::min(row + 1, 2) * 3 + column;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return 8;
    default:
        return std::nullopt;
    }
}

} // namespace morvel
