// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/spokentext.h"

#include <QStringList>

namespace morvel {

// The score caption splits into "Score:", an empty line, "Me: 1" and "You: 0" once simplified()
// has stripped the indents and carriage returns.
QString linesInWords(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.simplified();
    // Goes after simplified(): a line holding just a carriage return is not empty when split, and
    // would leave a stray comma.
    lines.removeAll(QString());
    // Joining gives "Score:, Me: 1"; the replacement takes out the comma after a heading's colon.
    return lines.join(QLatin1String(", ")).replace(QLatin1String(":, "), QLatin1String(": "));
}

QString progressInWords(const QString& caption) {
    const qsizetype current = caption.indexOf(QLatin1Char('|'));
    // The bar's index counts from 0: in "///|" it is 3, so cell 4.
    if (current >= 0)
        return QStringLiteral("rating cell %1 of 9").arg(current + 1);
    return caption.startsWith(QLatin1Char('/')) ? QStringLiteral("every cell rated")
                                                : QStringLiteral("no cell rated");
}

QString lineInWords(int line) {
    if (line <= 3)
        return QStringLiteral("row %1").arg(line);
    if (line <= 6)
        return QStringLiteral("column %1").arg(line - 3);
    // There is no range check: a number above 8 would also be told as this diagonal.
    return line == 7 ? QStringLiteral("the diagonal from the top left")
                     : QStringLiteral("the diagonal from the top right");
}

// A last stone can complete two lines at once; both are struck through, and both are told.
QString winningLinesInWords(const Table& table, std::int16_t side) {
    QStringList won;
    for (int line = 1; line <= 8; ++line) {
        bool owned = true;
        for (int cell : lines[line - 1])
            owned = owned && table[cell] == side;
        // Both sides of the name count from 1, but the array of lines from 0, hence line - 1
        // above.
        if (owned)
            won << lineInWords(line);
    }
    if (won.isEmpty())
        return {};
    const QString label =
        won.size() == 1 ? QStringLiteral("Winning line: ") : QStringLiteral("Winning lines: ");
    return label + won.join(QLatin1String(" and ")) + QLatin1Char('.');
}

QString gameOverInWords() {
    return QStringLiteral("The game is over. New Game, Ctrl+N, starts the next one.");
}

} // namespace morvel
