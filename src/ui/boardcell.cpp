// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/boardcell.h"

#include "elements/accessibilityevents.h"
#include "ui/boardaccessible.h"

#include <QAccessible>

namespace morvel {

BoardCell::BoardCell(int number, QWidget* parent)
    : ImageBox(parent)
    , m_number(number) {}

void BoardCell::showPicture(const Picture& picture) {
    setPicture(picture);
    if (symbol() == m_shownSymbol)
        return;
    m_shownSymbol = symbol();
    announceNameChange(*this);
    // As a change of text too: see CellAccessible.
    if (isVisible() && QAccessible::isActive()) {
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(this)->textInterface();
        QAccessibleTextInsertEvent written(this, 0, text->text(0, text->characterCount()));
        QAccessible::updateAccessibility(&written);
    }
    announceShownText();
}

void BoardCell::announceShownText() {
    if (!isVisible() || !QAccessible::isActive())
        return;
    if (auto* cell = dynamic_cast<CellAccessible*>(QAccessible::queryAccessibleInterface(this)))
        cell->announceShownText();
}

} // namespace morvel
