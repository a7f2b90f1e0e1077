// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's texts as a screen reader reads them.

#include <QString>

namespace morvel {

// The lines of a caption read one after the other, a pause between them: "Score: Me: 1, You: 0".
QString linesInWords(const QString& text);

// The progress indicator's slashes and bars, in words: "rating cell 4 of 9".
QString progressInWords(const QString& caption);

} // namespace morvel
