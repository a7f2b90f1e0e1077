// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/elementaccessible.h"

#include <QWidget>

namespace morvel {

QString ElementAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return m_description.name();
    // Screen readers read the description at every focus, and Orca 48 the help text too.
    if (m_description.toolTipOnRequest && (t == QAccessible::Description || t == QAccessible::Help))
        return {};
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* ElementAccessible::parent() const {
    QAccessibleInterface* parent = m_description.parent();
    return parent ? parent : QAccessibleWidget::parent();
}

QAccessible::State ElementAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (const std::optional<bool> checked = m_description.checked()) {
        state.checkable = true;
        state.checked = *checked;
    }
    if (const std::optional<bool> focused = m_description.focused()) {
        state.focusable = true;
        state.focused = *focused;
    }
    state.invisible = state.invisible || m_description.decorative;
    return state;
}

QStringList ElementAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (pressable())
        names.prepend(pressAction());
    return names;
}

// The press runs from the event loop, so that a box it opens does not hold up the screen reader's
// call; it is judged when it runs, by the rules of a click.
void ElementAccessible::doAction(const QString& action) {
    if (!pressable() || action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    QMetaObject::invokeMethod(
        widget(), [press = m_description.press] { press(); }, Qt::QueuedConnection);
}

bool ElementAccessible::pressable() const {
    const QAccessible::Role r = role();
    return m_description.press &&
           (r == QAccessible::Button || r == QAccessible::RadioButton || r == QAccessible::Cell);
}

} // namespace morvel
