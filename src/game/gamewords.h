// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's moves and endings in words, as a screen reader tells them.

#include "game/game.h"

#include <QList>
#include <QString>

#include <array>

namespace morvel {

// Where a cell lies: "row 1, column 2".
QString cellPlaceInWords(int cell);

// Who played where, as short as the ear takes it: "Me row 3 column 3", "after your row 1 column 2".
QString moveInWords(const QString& who, int cell);

// A line of the board, 1 to 8 in the order the lines are examined: "row 1", "column 3", "the
// diagonal from the top left".
QString lineInWords(int line);

// The lines a side completed, 1 to 8, as the end of a game tells them: "Winning line: row 1.";
// empty where it completed none.
QString winningLinesInWords(const QList<int>& lines);

// "Score: Me 1, You 0."
QString scoreInWords(int computerScore, int playerScore);

// What a key on the board says once a game is over.
QString gameOverInWords();

// What a key for an occupied cell says: "Row 1, column 2 is taken."
QString takenInWords(int cell);

// The whole board in one breath, row by row: "Board: X O free; free X free; free free O."
QString boardInWords(const std::array<Symbol, 10>& symbols);

} // namespace morvel
