// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/enabledstatebatch.h"

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace morvel {

namespace {

// An element's state before its first change in the batch. The pointer turns null if the element
// is destroyed before the batch closes.
struct HeldChange {
    QPointer<QWidget> element;
    bool wasEnabled;
};

// Batches may nest: only the step from 0 to 1 installs the handler, and only the step back to 0
// sends what was held.
int openBatches = 0;

QList<HeldChange>& heldChanges() {
    static QList<HeldChange> held;
    return held;
}

// What Qt changes when an element is enabled or disabled.
QAccessible::State enabledState() {
    QAccessible::State state;
    state.disabled = true;
    return state;
}

// The type is tested before the cast, which holds for state changes only. The whole state is
// compared, so an event that marks further flags is not held.
bool isEnabledChange(QAccessibleEvent* event) {
    return event->type() == QAccessible::StateChanged &&
           static_cast<QAccessibleStateChangeEvent*>(event)->changedStates() == enabledState();
}

// Qt's own handling, the platform's bridge, runs where no handler is installed.
void passOn(QAccessibleEvent* event) {
    // With the handler still installed, updateAccessibility would call holdEnabledChanges again
    // and recurse without end.
    QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(handler);
}

void holdEnabledChanges(QAccessibleEvent* event) {
    auto* element = qobject_cast<QWidget*>(event->object());
    if (!element || !isEnabledChange(event)) {
        passOn(event);
        return;
    }
    QList<HeldChange>& held = heldChanges();
    // Only the first change is recorded. An enabled element that is disabled and enabled again
    // keeps wasEnabled true, matches it at the close and sends nothing.
    const bool known = std::any_of(held.cbegin(), held.cend(), [element](const HeldChange& change) {
        return change.element == element;
    });
    if (!known)
        held.append({element, !element->isEnabled()}); // the event comes after the change
}

} // namespace

EnabledStateBatch::EnabledStateBatch() {
    if (openBatches++ == 0)
        QAccessible::installUpdateHandler(holdEnabledChanges);
}

EnabledStateBatch::~EnabledStateBatch() {
    if (--openBatches > 0)
        return;
    // The handler goes first; otherwise the events sent below would be held again.
    QAccessible::installUpdateHandler(nullptr);
    // The list is emptied before anything is sent, so a batch opened meanwhile starts with none of
    // these entries.
    for (const HeldChange& change : std::exchange(heldChanges(), {})) {
        QWidget* element = change.element;
        if (!element || !element->isVisible() || element->isEnabled() == change.wasEnabled)
            continue;
        QAccessibleStateChangeEvent event(element, enabledState());
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace morvel
