// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing without the mouse; the keys as the player reads of them are in keytable.h. Tab and
// Shift+Tab go through the keyboard stops of the window's design; the board is one stop, with a
// cursor over its nine cells, occupied ones included. A press does nothing where the element is
// disabled, so every rule of a click holds for the keys. Where the focus goes as a game moves on
// is decided with the phases, in gameflow.cpp.

#include "elements/accessibilityevents.h"
#include "elements/buttonlabel.h"
#include "elements/imagebox.h"
#include "elements/textbox.h"
#include "ui/mainwindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QRadioButton>

#include <algorithm>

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

// The keys the board answers with the focus on it: the arrows, Home, End, Space and Return.
bool isBoardKey(const QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

// Focus comes from the keyboard only, so a click never leaves a focus frame behind; the window
// itself holds the focus until the first Tab or the first key for the board.
void MainWindow::setUpKeyboard() {
    for (QWidget* element : m_keyboardOrder)
        element->setFocusPolicy(Qt::TabFocus);
    m_replyBox->setFocusPolicy(Qt::NoFocus);
    m_board->installEventFilter(this);
    setFocus();
}

void MainWindow::moveCursor(int cell) {
    m_cells[m_cursor]->setCursorOn(false);
    m_cursor = cell;
    m_cells[m_cursor]->setCursorOn(m_board->hasFocus());
    if (m_board->hasFocus())
        announceFocus(*m_cells[m_cursor]);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_board)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        m_cells[m_cursor]->setCursorOn(m_board->hasFocus());
        // Qt tells a screen reader of the board's focus after this event; the cell's focus is
        // told after it, so that the cell under the cursor is taken as the focus.
        if (event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(
                this, [this] { moveCursor(m_cursor); }, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int row = (m_cursor - 1) / 3;
    const int column = (m_cursor - 1) % 3;
    switch (key->key()) {
    case Qt::Key_Left:
        moveCursor(row * 3 + std::max(column - 1, 0) + 1);
        return true;
    case Qt::Key_Right:
        moveCursor(row * 3 + std::min(column + 1, 2) + 1);
        return true;
    case Qt::Key_Up:
        moveCursor(std::max(row - 1, 0) * 3 + column + 1);
        return true;
    case Qt::Key_Down:
        moveCursor(std::min(row + 1, 2) * 3 + column + 1);
        return true;
    case Qt::Key_Home:
        moveCursor(1);
        return true;
    case Qt::Key_End:
        moveCursor(9);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!key->isAutoRepeat())
            playByKey(m_cursor);
        return true;
    default:
        return false;
    }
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

void MainWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = event->key();
    const int cell = key >= Qt::Key_1 && key <= Qt::Key_9 ? key - Qt::Key_0 : topRowCell(event);
    const bool onBareWindow =
        !focusWidget() || focusWidget() == this || focusWidget() == m_clientArea;
    if (onBareWindow && ((modifiers == Qt::NoModifier && cell != 0) || isBoardKey(event))) {
        // The first key of a game played from the keyboard brings the focus to the board.
        m_board->setFocus(Qt::OtherFocusReason);
        if (cell == 0) {
            QCoreApplication::sendEvent(m_board, event);
            return;
        }
    }
    if (modifiers == Qt::NoModifier && cell != 0) {
        moveCursor(cell);
        playByKey(cell);
    } else if (event->matches(QKeySequence::New)) {
        m_newGame->press();
    } else if (key == Qt::Key_F1 && modifiers == Qt::NoModifier && focusWidget() &&
               !focusWidget()->toolTip().isEmpty()) {
        announce(focusWidget()->toolTip());
    } else if ((key == Qt::Key_F1 && modifiers == Qt::NoModifier) ||
               (key == Qt::Key_Question && modifiers == Qt::ControlModifier)) {
        showKeyList(); // Ctrl+? is Shift's on most layouts, and unshifted on some
    } else if (key == Qt::Key_R && event->modifiers() == Qt::NoModifier) {
        announce(m_game.toldAgain());
    } else if (key == Qt::Key_Q && modifiers == Qt::ControlModifier) {
        close(); // the desktops' own Quit key, also where the platform names none
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace morvel
