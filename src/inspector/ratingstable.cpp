// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inspector/ratingstable.h"

#include "elements/gridcursor.h"

#include "elements/label.h"

#include <QKeyEvent>

#include <algorithm>

namespace morvel {

// Keeps one current box among the nine, gives it the focus and moves it with the keys. A key that
// a focused box leaves unhandled comes up to the table, which asks for the next index and passes
// on what it has no use for.
RatingsTable::RatingsTable(QWidget* parent)
    : QWidget(parent) {
    // The focus comes to the boxes only once they show, not when the window is activated.
    setFocusPolicy(Qt::NoFocus);
}

// Gives -1 for a widget that is not one of the boxes.
int RatingsTable::indexOf(const QWidget* box) const {
    const auto found = std::find(m_boxes.begin(), m_boxes.end(), box);
    return found == m_boxes.end() ? -1 : int(found - m_boxes.begin());
}

QString RatingsTable::cellName(int index) const {
    // Index 5 gives 5 / 3 + 1 = 2 and 5 % 3 + 1 = 3, so row 2, column 3.
    const QString place =
        QStringLiteral("Row %1, column %2: ").arg(index / 3 + 1).arg(index % 3 + 1);
    const QString text = m_boxes[index]->caption();
    if (text == QLatin1String(">X<"))
        return place + QStringLiteral("the computer's stone");
    if (text == QLatin1String(">O<"))
        return place + QStringLiteral("your stone");
    return place + (text.isEmpty() ? QStringLiteral("no rating") : text);
}

void RatingsTable::focusCurrent() {
    m_boxes[m_current]->setFocus(Qt::OtherFocusReason);
}

void RatingsTable::keyPressEvent(QKeyEvent* event) {
    // Arrows on the keypad carry a modifier of their own, which must not count as one held down.
    const std::optional<int> next = (event->modifiers() & ~Qt::KeypadModifier)
                                        ? std::nullopt
                                        : gridCursorAfter(m_current, event->key());
    if (next)
        moveTo(*next);
    else
        event->ignore();
}

void RatingsTable::moveTo(int index) {
    m_current = index;
    focusCurrent();
}

} // namespace morvel
