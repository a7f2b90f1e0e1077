// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/boardcell.h"

#include "elements/accessibilityevents.h"
#include "engine/movechoice.h"

#include <QAccessible>

namespace morvel {

namespace {

QString stoneOf(int picture) {
    return isStonePicture(true, picture)    ? QStringLiteral("X")
           : isStonePicture(false, picture) ? QStringLiteral("O")
                                            : QString();
}

} // namespace

BoardCell::BoardCell(int number, QWidget* parent)
    : ImageBox(parent)
    , m_number(number) {
    connect(this, &ImageBox::pictureChanged, this, [this](int previous) {
        if (stoneOf(previous) == stoneOf(picture().number))
            return;
        announceNameChange(*this);
        // As a change of text too, which carries the new name: see CellAccessible.
        if (isVisible() && QAccessible::isActive()) {
            QAccessibleTextInsertEvent written(
                this, 0, QAccessible::queryAccessibleInterface(this)->text(QAccessible::Name));
            QAccessible::updateAccessibility(&written);
        }
    });
}

QString BoardCell::stone() const {
    return stoneOf(picture().number);
}

} // namespace morvel
