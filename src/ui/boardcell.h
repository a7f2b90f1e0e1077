// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One of the board's nine cells: an image box that knows its number, 1 to 9 row by row from the
// top left, and the board picture it lies on. A screen reader names it after the stone it shows,
// and hears of a change of stone.

#include "elements/imagebox.h"

namespace morvel {

class BoardCell : public ImageBox {
    Q_OBJECT
public:
    BoardCell(int number, QWidget* parent);

    int number() const { return m_number; }
    // "X", "O", or nothing where the cell shows no stone.
    QString stone() const;
    ImageBox* board() const { return m_board; }
    void setBoard(ImageBox& board) { m_board = &board; }

private:
    int m_number;
    ImageBox* m_board = nullptr;
};

} // namespace morvel
