// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An icon of square pictures, one file for each side, that reads a file each time a size is
// asked for and keeps nothing. A window icon is asked for its sizes once, as the window system
// is told them; an icon that kept them would hold every size, the largest a quarter of a
// megabyte, for the whole run.

#include <QIcon>
#include <QMap>
#include <QString>

namespace morvel {

// `files` maps each side, in pixels, to the picture of that side.
QIcon iconReadWhenAsked(const QMap<int, QString>& files);

} // namespace morvel
