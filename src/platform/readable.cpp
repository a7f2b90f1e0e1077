// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/readable.h"

namespace morvel {

// Shortens the text first, then masks control characters one for one, so the result never exceeds
// 40 UTF-16 units.
QString readable(const QString& given) {
    constexpr qsizetype longest = 40;
    QString text = given;
    if (text.size() > longest) {
        text.truncate(longest - 3);
        // The cut may split a surrogate pair; its lone first half is dropped.
        if (text.back().isHighSurrogate())
            text.chop(1);
        text += QLatin1String("...");
    }
    for (QChar& character : text) {
        if (character.category() == QChar::Other_Control)
            character = QLatin1Char('?');
    }
    return text;
}

} // namespace morvel
