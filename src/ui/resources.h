// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's own pictures and texts, found by number.

#include "elements/picture.h"

#include <QIcon>
#include <QString>

namespace morvel {

// Pictures 1 to 5 (X), 11 to 15 (O), 21 to 24 (board grids) and 100 (blank cell).
// A number that is none of these gives a null picture.
Picture picture(int number);

// Comment texts 1 to 10 (taunts) and 21 to 30 (laments).
QString comment(int number);

// The program's icon in all its sizes, those of launchers and window switchers too.
QIcon programIcon();
// Its small sizes alone, which title bars draw: read in a fraction of the time.
QIcon programTitleIcon();

} // namespace morvel
