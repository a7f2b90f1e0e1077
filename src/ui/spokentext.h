// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's texts as a screen reader reads them.

#include "engine/board.h"

#include <QString>

namespace morvel {

// The lines of a caption read one after the other, a pause between them: "Score: Me: 1, You: 0".
QString linesInWords(const QString& text);

// The progress indicator's slashes and bars, in words: "rating cell 4 of 9".
QString progressInWords(const QString& caption);

// A line of the board, 1 to 8 in the order the lines are examined: "row 1", "column 3", "the
// diagonal from the top left".
QString lineInWords(int line);

// The lines `side` completed on `table`, as the end of a game tells them: "Winning line: row 1.";
// empty where it completed none.
QString winningLinesInWords(const Table& table, std::int16_t side);

// What a key on the board says once a game is over.
QString gameOverInWords();

} // namespace morvel
