// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board as the player sees and plays it: the board picture, the nine cells, the keyboard
// cursor over them, the board's keys and the strike lines. It shows the game and never changes
// it: a click on a cell moves the cursor there and says which cell the player chose. The board is
// one keyboard stop; with the focus on it the arrows, Home and End move the cursor over all nine
// cells, occupied ones included, and Space and Return play the cell under it. A digit plays its
// cell and leaves the cursor: a screen reader would read the cell it moved to, or its whole row,
// ahead of the move. A screen reader has the board as a table (boardaccessible.h).

#include "ui/strikelines.h"

#include <QObject>

#include <array>

class QKeyEvent;

namespace morvel {

class BoardCell;
class Game;
class ImageBox;
class LineShape;
class Runtime;

class BoardView : public QObject {
    Q_OBJECT
public:
    BoardView(const Game& game, Runtime& runtime, QObject* parent);

    // The elements, as the window's design makes them: the picture before the cells.
    void setPicture(ImageBox& picture);
    void addCell(BoardCell& cell);
    void addStrikeLine(int line, LineShape& strikeLine);

    // Where the keyboard finds the board.
    QWidget& focusStop() const;
    // The cell under the cursor, 1 to 9.
    int cursorCell() const { return m_cursor; }

    // The player chose `cell` by its key; the cursor stays where it is.
    void playCell(int cell);

    // The keys the board answers with the focus on it: the arrows, Home, End, Space and Return,
    // without a modifier.
    static bool isBoardKey(const QKeyEvent& key);

    // One of the four board pictures, at random.
    void showAnyPicture();
    // An empty board with no line struck through.
    void clear();
    // Only the cells the player may play take a click.
    void showPlayableCells();

signals:
    void cellChosen(int cell);
    // The player brought the focus to the board, and a screen reader was told the cell under the
    // cursor.
    void focusReached();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveCursor(int cell);
    void showStone(int cell, int picture);
    void answerKey(int key);

    const Game& m_game;
    Runtime& m_runtime;
    ImageBox* m_picture = nullptr;
    std::array<BoardCell*, 10> m_cells{}; // cells 1 to 9 (index 0 unused)
    StrikeLines m_strikeLines;
    int m_cursor = 1;
};

} // namespace morvel
