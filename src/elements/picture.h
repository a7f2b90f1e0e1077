// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One of the program's pictures as an image box shows it: the two-colour bitmap, and the same
// drawing at a higher resolution for high-density screens.

#include <QPixmap>

namespace morvel {

struct Picture {
    int number = 0; // the resource number; 0 for no picture
    QPixmap bitmap;
    QPixmap fine;

    bool isNull() const { return number == 0; }
};

} // namespace morvel
