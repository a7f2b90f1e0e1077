// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/spokentext.h"

#include <QStringList>

namespace morvel {

// Turns captions laid out for the eye into phrases to be heard.
QString linesInWords(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.simplified();
    // Blank lines of "\r\n" text still hold "\r" after the split, so they are empty only once
    // simplified.
    lines.removeAll(QString());
    // "Score:", "Me: 1" would join as "Score:, Me: 1"; a heading keeps its colon alone.
    return lines.join(QLatin1String(", ")).replace(QLatin1String(":, "), QLatin1String(": "));
}

QString progressInWords(const QString& caption) {
    const qsizetype current = caption.indexOf(QLatin1Char('|'));
    // The index counts from 0: a bar at index 3 is cell 4.
    if (current >= 0)
        return QStringLiteral("rating cell %1 of 9").arg(current + 1);
    return caption.startsWith(QLatin1Char('/')) ? QStringLiteral("every cell rated")
                                                : QStringLiteral("no cell rated");
}

} // namespace morvel
