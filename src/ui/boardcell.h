// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One of the board's nine cells: an image box that knows its number, 1 to 9 row by row from the
// top left, and the board picture it lies on. A screen reader names it after the game's stone on
// it, and hears of a change of stone.

#include "elements/imagebox.h"
#include "game/game.h"

namespace morvel {

class CellAccessible;

class BoardCell : public ImageBox {
    Q_OBJECT
public:
    BoardCell(int number, QWidget* parent);

    int number() const { return m_number; }
    // The symbol and the owner of the stone on it, as the game has them.
    Symbol symbol() const { return m_game ? m_game->symbolAt(m_number) : Symbol::None; }
    Stone owner() const { return m_game ? m_game->stoneAt(m_number) : Stone::None; }
    ImageBox* board() const { return m_board; }
    void setBoard(ImageBox& board) { m_board = &board; }
    void setGame(const Game& game) { m_game = &game; }

    // Shows the picture of the game's stone on the cell, or of none.
    void showPicture(const Picture& picture);
    // Tells a screen reader that what it reads of the cell may have changed.
    void announceShownText();

private:
    // What a screen reader has of the cell, or null where none listens or the cell is hidden.
    CellAccessible* heardCell();

    int m_number;
    ImageBox* m_board = nullptr;
    const Game* m_game = nullptr;
    Symbol m_shownSymbol = Symbol::None;
};

} // namespace morvel
