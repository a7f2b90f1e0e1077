// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading and unloading the inspector window, and the gesture that opens it: the right button
// pressed on the window's own background and released there with Shift alone held.

#include "inspector/form2.h"
#include "ui/form1.h"

#include <QMouseEvent>

#include <utility>

namespace morvel {

Form2& Form1::inspector() {
    if (!m_inspector) {
        m_inspector = new Form2(m_runtime);
        connect(m_inspector, &Form2::closedByUser, this, &Form1::unloadInspector);
    }
    return *m_inspector;
}

void Form1::unloadInspector() {
    if (Form2* unloading = m_inspector) {
        m_inspector = nullptr;
        unloading->unload();
    }
}

// A press or release that an element did not take still reaches the window; only the bare
// background counts, at both ends of the gesture.
bool Form1::isBareBackground(QPoint position) const {
    const QWidget* under = childAt(position);
    return under == nullptr || under == m_clientArea;
}

void Form1::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        m_rightPressOnBackground = isBareBackground(event->position().toPoint());
}

// A closed window ignores what was still queued for it.
void Form1::mouseReleaseEvent(QMouseEvent* event) {
    if (!isVisible())
        return;
    const Qt::KeyboardModifiers keys =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool overBackground = isBareBackground(event->position().toPoint());
    const bool fromBackground = std::exchange(m_rightPressOnBackground, false);
    if (event->button() == Qt::RightButton && keys == Qt::ShiftModifier && overBackground &&
        fromBackground)
        inspector().logon();
}

} // namespace morvel
