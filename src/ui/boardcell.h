// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One of the board's nine cells: an image box that knows its number, 1 to 9 row by row from the
// top left, and the board picture it lies on. A screen reader names it after the stone it shows,
// and hears of a change of stone.

#include "elements/imagebox.h"
#include "game/game.h"

namespace morvel {

class BoardCell : public ImageBox {
    Q_OBJECT
public:
    BoardCell(int number, QWidget* parent);

    int number() const { return m_number; }
    // "X", "O", or nothing where the cell shows no stone.
    QString stone() const;
    // Whose stone it is, as the game has it.
    Stone owner() const { return m_game ? m_game->stoneAt(m_number) : Stone::None; }
    ImageBox* board() const { return m_board; }
    void setBoard(ImageBox& board) { m_board = &board; }
    void setGame(const Game& game) { m_game = &game; }

private:
    int m_number;
    ImageBox* m_board = nullptr;
    const Game* m_game = nullptr;
};

} // namespace morvel
