// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing without the mouse; the keys as the player reads of them are in keytable.h. Tab and
// Shift+Tab go through the keyboard stops of the window's design; the board is one stop, whose
// own keys the board view answers (boardview.h). A press does nothing where the element is
// disabled, so every rule of a click holds for the keys. Where the focus goes as a game moves on
// is decided with the phases, in gamedisplay.cpp.

#include "elements/buttonlabel.h"
#include "elements/textbox.h"
#include "ui/boardview.h"
#include "ui/keytable.h"
#include "ui/mainwindow.h"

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

// The action of the key table's row whose shortcut the event is.
KeyAction shortcutAction(const QKeyEvent* event) {
    for (const KeyHelp& row : keyTable) {
        for (const Shortcut& shortcut : row.shortcuts) {
            Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
            if (shortcut.withOrWithoutShift)
                modifiers &= ~Qt::ShiftModifier;
            if (shortcut.key != 0 && event->key() == shortcut.key &&
                modifiers == shortcut.modifiers)
                return row.action;
        }
    }
    return KeyAction::None;
}

} // namespace

// Focus comes from the keyboard only, so a click never leaves a focus frame behind; the window
// itself holds the focus until the first Tab or the first key for the board.
void MainWindow::setUpKeyboard() {
    for (QWidget* element : m_keyboardOrder)
        element->setFocusPolicy(Qt::TabFocus);
    m_replyBox->setFocusPolicy(Qt::NoFocus);
    setFocus();
}

// The window keeps its own order: Qt's would pass over the second style, as it leaves a group of
// exclusive options at once. Disabled elements are skipped.
bool MainWindow::focusNextPrevChild(bool next) {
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

int MainWindow::cursorCell() const {
    return m_board->cursorCell();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = event->key();
    const int cell = key >= Qt::Key_1 && key <= Qt::Key_9 ? key - Qt::Key_0 : topRowCell(event);
    const bool onBareWindow =
        !focusWidget() || focusWidget() == this || focusWidget() == m_clientArea;
    if (onBareWindow &&
        ((modifiers == Qt::NoModifier && cell != 0) || BoardView::isBoardKey(*event))) {
        // The first key of a game played from the keyboard brings the focus to the board.
        m_board->focusStop().setFocus(Qt::OtherFocusReason);
        if (cell == 0) {
            QCoreApplication::sendEvent(&m_board->focusStop(), event);
            return;
        }
    }
    if (modifiers == Qt::NoModifier && cell != 0) {
        m_board->playCell(cell);
        event->accept();
        return;
    }
    switch (shortcutAction(event)) {
    case KeyAction::NewGame:
        m_newGame->press();
        break;
    case KeyAction::Close:
        close(); // the desktops' own Quit key, also where the platform names none
        break;
    case KeyAction::RepeatAnnouncement:
        announce(m_game.lastAnnouncement());
        break;
    case KeyAction::ReadBoard:
        announce(m_game.boardInWords());
        break;
    case KeyAction::ListKeys:
        if (key == Qt::Key_F1 && focusWidget() && !focusWidget()->toolTip().isEmpty())
            announce(focusWidget()->toolTip());
        else
            showKeyList();
        break;
    case KeyAction::None:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace morvel
