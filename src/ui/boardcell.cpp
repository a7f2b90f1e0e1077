// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/boardcell.h"

#include "elements/accessibilityevents.h"
#include "ui/boardaccessible.h"

#include <QAccessible>

namespace morvel {

// Shows a picture in a numbered cell and tells screen readers when its stone changes.
// m_shownSymbol holds the symbol last told, so showing the same stone again stays silent. Text
// events go through heardCell, which gives null while the cell is hidden or accessibility is
// inactive.
BoardCell::BoardCell(int number, QWidget* parent)
    : ImageBox(parent)
    , m_number(number) {}

void BoardCell::showPicture(const Picture& picture) {
    setPicture(picture);
    if (symbol() == m_shownSymbol)
        return;
    m_shownSymbol = symbol();
    announceNameChange(*this);
    if (CellAccessible* cell = heardCell()) {
        // As a change of text too: see CellAccessible.
        QAccessibleTextInsertEvent written(this, 0, cell->shownText());
        QAccessible::updateAccessibility(&written);
        cell->announceShownText();
    }
}

void BoardCell::announceShownText() {
    if (CellAccessible* cell = heardCell())
        cell->announceShownText();
}

CellAccessible* BoardCell::heardCell() {
    // Tested before the query below, which would otherwise create an interface that nobody reads.
    if (!isVisible() || !QAccessible::isActive())
        return nullptr;
    return dynamic_cast<CellAccessible*>(QAccessible::queryAccessibleInterface(this));
}

} // namespace morvel
