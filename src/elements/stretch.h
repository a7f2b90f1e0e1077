// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A picture made for a size, separately in width and in height, on the calling thread: the
// painter's own scaling, and Qt's smooth scaling of a large picture, hand the work to worker
// threads, each of which needs files of its own.

#include <QImage>

namespace morvel {

// Pixel for pixel: each pixel takes the colour of the picture's pixel under its centre.
QImage stretched(const QImage& picture, QSize size);

// Each pixel takes the mean grey of the picture's pixels that it covers, each in proportion to how
// much of it lies under the pixel: a fine drawing made smaller keeps its strokes even.
QImage averaged(const QImage& picture, QSize size);

} // namespace morvel
