// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing without the mouse. Tab and Shift+Tab reach every element that acts as a button, and the
// two styles, in reading order; Space or Return presses the focused one. The keys 1 to 9 press the
// matching cell, with or without Shift (the digits of an AZERTY keyboard's top row need it), on the
// keypad too, and Ctrl+N presses "New Game". A press does nothing where the element is disabled, so
// every rule of a click holds for the keys.

#include "elements/imagebox.h"
#include "elements/label.h"
#include "elements/textbox.h"
#include "ui/form1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QRadioButton>

namespace morvel {

namespace {

// On X11 and Wayland a key event carries the key's xkb keycode: the top row's keys 1 to 9 are
// keycodes 10 to 18 on every layout, also where that row gives no digits. 0 for another key.
int topRowCell(const QKeyEvent* event) {
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return 0;
    const quint32 keycode = event->nativeScanCode();
    return keycode >= 10 && keycode <= 18 ? int(keycode) - 9 : 0;
}

} // namespace

// Focus comes from the keyboard only, so a click never leaves a focus frame behind; the window
// itself holds the focus until the first Tab.
void Form1::setUpKeyboard() {
    for (int cell = 1; cell <= 9; ++cell)
        m_keyboardOrder << m_image1[cell];
    m_keyboardOrder << m_label5 << m_label6;
    for (int i = 1; i <= 8; ++i)
        m_keyboardOrder << m_label7[i];
    m_keyboardOrder << m_option1 << m_option2 << m_label2 << m_label4;
    for (QWidget* element : m_keyboardOrder)
        element->setFocusPolicy(Qt::TabFocus);
    m_text1->setFocusPolicy(Qt::NoFocus);
    setFocus();
}

// The window keeps its own order: Qt's would pass over the second style, as it leaves a group of
// exclusive options at once. Disabled elements are skipped.
bool Form1::focusNextPrevChild(bool next) {
    const qsizetype count = m_keyboardOrder.size();
    const qsizetype at = m_keyboardOrder.indexOf(focusWidget());
    for (qsizetype step = 1; step <= count; ++step) {
        const qsizetype from = at < 0 ? (next ? -1 : count) : at;
        QWidget* element =
            m_keyboardOrder[((from + (next ? step : -step)) % count + count) % count];
        if (element->isEnabled() && element->isVisible()) {
            element->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void Form1::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = event->key();
    const int cell = key >= Qt::Key_1 && key <= Qt::Key_9 ? key - Qt::Key_0 : topRowCell(event);
    if (modifiers == Qt::NoModifier && cell != 0) {
        m_image1[cell]->press();
    } else if (event->matches(QKeySequence::New)) {
        m_label5->press();
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace morvel
