// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/boardcell.h"

#include "elements/accessibilityevents.h"
#include "engine/movechoice.h"

namespace morvel {

namespace {

// 'X', 'O', or 0 where a picture shows no stone.
char stoneOf(int picture) {
    return isStonePicture(true, picture) ? 'X' : isStonePicture(false, picture) ? 'O' : 0;
}

} // namespace

BoardCell::BoardCell(int number, QWidget* parent)
    : ImageBox(parent)
    , m_number(number) {
    connect(this, &ImageBox::pictureChanged, this, [this](int previous) {
        if (stoneOf(previous) != stoneOf(picture().number))
            announceNameChange(*this);
    });
}

} // namespace morvel
