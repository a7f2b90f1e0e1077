// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/gamewords.h"

#include <QStringList>

namespace morvel {

namespace {

// `pattern` with the cell's row for %1 and its column for %2.
QString withRowAndColumn(const QString& pattern, int cell) {
    return pattern.arg((cell - 1) / 3 + 1).arg((cell - 1) % 3 + 1);
}

} // namespace

QString cellPlaceInWords(int cell) {
    return withRowAndColumn(QStringLiteral("row %1, column %2"), cell);
}

// Without the stone, which the side says, and without the pauses of a comma: a move is told in
// about a second and a half.
QString moveInWords(const QString& who, int cell) {
    return who + withRowAndColumn(QStringLiteral(" row %1 column %2"), cell);
}

QString lineInWords(int line) {
    if (line <= 3)
        return QStringLiteral("row %1").arg(line);
    if (line <= 6)
        return QStringLiteral("column %1").arg(line - 3);
    return line == 7 ? QStringLiteral("the diagonal from the top left")
                     : QStringLiteral("the diagonal from the top right");
}

// A last stone can complete two lines at once; both are struck through, and both are told.
QString winningLinesInWords(const QList<int>& lines) {
    if (lines.isEmpty())
        return {};
    QStringList won;
    for (const int line : lines)
        won << lineInWords(line);
    const QString label =
        won.size() == 1 ? QStringLiteral("Winning line: ") : QStringLiteral("Winning lines: ");
    return label + won.join(QLatin1String(" and ")) + QLatin1Char('.');
}

QString scoreInWords(int computerScore, int playerScore) {
    return QStringLiteral("Score: Me %1, You %2.").arg(computerScore).arg(playerScore);
}

QString gameOverInWords() {
    return QStringLiteral("The game is over. New Game, Ctrl+N, starts the next one.");
}

QString takenInWords(int cell) {
    QString words = cellPlaceInWords(cell) + QStringLiteral(" is taken.");
    words[0] = words[0].toUpper();
    return words;
}

// A free cell is one short word: the board is heard in about three seconds.
QString boardInWords(const std::array<Symbol, 10>& symbols) {
    QStringList rows;
    for (int row = 0; row < 3; ++row) {
        QStringList cells;
        for (int cell = row * 3 + 1; cell <= row * 3 + 3; ++cell)
            cells << (symbols[cell] == Symbol::X   ? QStringLiteral("X")
                      : symbols[cell] == Symbol::O ? QStringLiteral("O")
                                                   : QStringLiteral("free"));
        rows << cells.join(QLatin1Char(' '));
    }
    return QStringLiteral("Board: ") + rows.join(QLatin1String("; ")) + QLatin1Char('.');
}

} // namespace morvel
