// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Texts are kept with carriage return and line feed for a line break, as they are given; Qt's
// text elements show a plain line feed.

#include <QString>

namespace morvel {

inline QString shownText(QString text) {
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

inline QString keptText(QString shown) {
    return shown.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace morvel
