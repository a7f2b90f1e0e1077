// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The design's fonts. The family names stay as designed; where a face is missing, a
// substitute of similar look stands in (Comic Neue for Comic Sans MS on Linux), and DejaVu Sans
// where that is missing too.

#include <QFont>

namespace morvel {

QFont comicSans(double points, bool bold = false, bool italic = false);
QFont smallFonts(double points);

// The platform's user-interface face at the size the elements were designed for, complete in
// itself: an element given it inherits nothing from the frame it lies in.
QFont defaultFont();

} // namespace morvel
