// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/boardview.h"

#include "elements/accessibilityevents.h"
#include "elements/gridcursor.h"
#include "elements/imagebox.h"
#include "engine/numbers.h"
#include "game/game.h"
#include "runtime/runtime.h"
#include "ui/boardcell.h"
#include "ui/resources.h"

#include <QKeyEvent>

#include <utility>

namespace morvel {

// Turns the game's signals into pictures and strike lines, and the player's clicks and keys into
// cellChosen. A click moves the cursor and then plays. A key reaches eventFilter through the board
// picture, which holds the focus for all nine cells, and goes on to answerKey. The view draws no
// stone for a choice: showStone runs when the game reports stonePlaced. The picture must be set
// before the cells are added, and all nine cells before anything is shown, because the drawing
// methods use these pointers unchecked.
BoardView::BoardView(const Game& game, Runtime& runtime, QObject* parent)
    : QObject(parent)
    , m_game(game)
    , m_runtime(runtime) {
    connect(&m_game, &Game::stonePlaced, this, &BoardView::showStone);
    connect(&m_game, &Game::linesCompleted, this,
            [this](const QList<int>& lines) { m_strikeLines.strike(lines, m_runtime); });
}

void BoardView::setPicture(ImageBox& picture) {
    m_picture = &picture;
    m_picture->installEventFilter(this);
}

void BoardView::addCell(BoardCell& cell) {
    if (!m_picture)
        qFatal("%s is designed before the board", qPrintable(cell.objectName()));
    cell.setBoard(*m_picture);
    cell.setGame(m_game);
    m_cells.at(cell.number()) = &cell;
    // The number is copied into the handler. The cursor moves first, so whoever hears cellChosen
    // already finds the clicked cell in cursorCell().
    connect(&cell, &ImageBox::clicked, this, [this, number = cell.number()] {
        moveCursor(number);
        playCell(number);
    });
}

void BoardView::addStrikeLine(int line, LineShape& strikeLine) {
    m_strikeLines.lines().at(line) = &strikeLine;
}

QWidget& BoardView::focusStop() const {
    return *m_picture;
}

void BoardView::playCell(int cell) {
    emit cellChosen(cell);
}

void BoardView::showAnyPicture() {
    // The random part is added to 21, so the board pictures must keep consecutive numbers from
    // there.
    m_picture->setPicture(picture(21 + wholeRandom(m_runtime.random(), 3)));
}

void BoardView::clear() {
    for (int cell = 1; cell <= 9; ++cell)
        m_cells[cell]->showPicture(picture(100));
    m_strikeLines.hideAll();
    showAnyPicture();
}

void BoardView::showPlayableCells() {
    for (int cell = 1; cell <= 9; ++cell)
        m_cells[cell]->setEnabled(m_game.canPlay(cell));
}

void BoardView::showStone(int cell, int pictureNumber) {
    // Just this cell is judged again; the others keep their enabled state until showPlayableCells
    // runs.
    m_cells[cell]->setEnabled(m_game.canPlay(cell));
    m_cells[cell]->showPicture(picture(pictureNumber));
}

void BoardView::moveCursor(int cell) {
    m_cells[m_cursor]->setCursorOn(false);
    // From cell 1 to cell 5, left becomes 1 and m_cursor 5 before either cell is announced. A move
    // to the same cell skips both announcements but still refreshes the cursor and the focus
    // below.
    const int left = std::exchange(m_cursor, cell);
    if (left != m_cursor) {
        m_cells[left]->announceShownText();
        m_cells[m_cursor]->announceShownText();
    }
    m_cells[m_cursor]->setCursorOn(m_picture->hasFocus());
    if (m_picture->hasFocus())
        announceFocus(*m_cells[m_cursor]);
}

bool BoardView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_picture)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        m_cells[m_cursor]->setCursorOn(m_picture->hasFocus());
        // Qt tells a screen reader of the board's focus after this event; the cell's focus is
        // told after it, so that the cell under the cursor is taken as the focus.
        // The side is told where the player brought the focus (Tab, back from a box or another
        // window), not where the program did, for the key or the "New Game" that follows.
        if (event->type() == QEvent::FocusIn) {
            const bool broughtByThePlayer =
                static_cast<QFocusEvent*>(event)->reason() != Qt::OtherFocusReason;
            // The reason is copied because the event is gone by the time the queued call runs.
            // Moving the cursor to its own cell announces the focus, if the board still has it.
            const auto tellTheCursorCell = [this, broughtByThePlayer] {
                moveCursor(m_cursor);
                if (broughtByThePlayer)
                    emit focusReached();
            };
            QMetaObject::invokeMethod(this, tellTheCursorCell, Qt::QueuedConnection);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keys the board does not answer, such as Tab or a digit, go on to the picture.
    if (!isBoardKey(*key))
        return false;
    const bool plays =
        key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // A held Space or Return plays once, while held arrows keep moving. The repeats are still
    // consumed.
    if (!(plays && key->isAutoRepeat()))
        answerKey(key->key());
    return true;
}

bool BoardView::isBoardKey(const QKeyEvent& key) {
    // The keypad flag is ignored, so the keypad's arrows and Enter count too; Shift+Left does not.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key.key()) {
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

void BoardView::answerKey(int key) {
    // The grid counts from 0 and the board from 1: cell 5 goes in as 4, and a result of 5 means
    // cell 6.
    if (const std::optional<int> next = gridCursorAfter(m_cursor - 1, key))
        moveCursor(*next + 1);
    else
        playCell(m_cursor); // Space, Return or Enter
}

} // namespace morvel
