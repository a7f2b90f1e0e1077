// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The default face where the desktop names it by a generic name, as Qt's own theme does where no
// desktop theme is loaded ("Sans Serif"): for such a name Qt sorts every installed face at each
// start, some 5 ms with a desktop's fonts. fontconfig's best match for the name is the face that
// sort puts first; the application's font is named by its family instead, which Qt finds at
// once. A name that is a family of its own matches itself and stays.

namespace morvel {

void nameDefaultFaceByItsFamily();

} // namespace morvel
