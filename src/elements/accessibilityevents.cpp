// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/accessibilityevents.h"

#include <QAccessible>
#include <QWidget>

namespace morvel {

// The event lives on the stack because updateAccessibility handles it before returning. A hidden
// element sends nothing.
void announceNameChange(QWidget& element) {
    if (!element.isVisible())
        return;
    QAccessibleEvent event(&element, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void announceCheckedChange(QWidget& element) {
    if (!element.isVisible())
        return;
    // The state given to the event marks which flags changed, not their new values, so checked is
    // set here even after an unchecking.
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent event(&element, checked);
    QAccessible::updateAccessibility(&event);
}

// Unlike the other two, this asks whether accessibility is in use, not whether the element is
// visible.
void announceFocus(QWidget& element) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&element, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace morvel
