// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/stretch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvel {

namespace {

// The picture's pixel under the centre of pixel `at` of `length`.
int pixelUnder(int at, int length, int pictureLength) {
    return static_cast<int>((2 * static_cast<qint64>(at) + 1) * pictureLength /
                            (2 * static_cast<qint64>(length)));
}

struct Share {
    int pixel;     // of the picture
    double weight; // the part of the made pixel that it covers
};

// Along one side: for each of `length` pixels, the picture's pixels that it covers.
std::vector<std::vector<Share>> shares(int length, int pictureLength) {
    const double step = static_cast<double>(pictureLength) / length;
    std::vector<std::vector<Share>> all(static_cast<size_t>(length));
    for (int at = 0; at < length; ++at) {
        // The made pixel spans `begin` to `end`, counted in picture pixels. For 2 pixels over 3
        // the step is 1.5: the first takes pixel 0 at 1 / 1.5 and pixel 1 at 0.5 / 1.5, so its
        // weights add up to 1.
        const double begin = at * step, end = (at + 1) * step;
        // The second bound keeps a rounding error in `end` from reaching one pixel past the
        // picture.
        for (int pixel = static_cast<int>(std::floor(begin)); pixel < end && pixel < pictureLength;
             ++pixel) {
            const double covered = std::min(end, pixel + 1.0) - std::max(begin, double(pixel));
            if (covered > 0)
                all[static_cast<size_t>(at)].push_back({pixel, covered / step});
        }
    }
    return all;
}

} // namespace

// A size too large to allocate gives a null image, which paints nothing.
QImage stretched(const QImage& picture, QSize size) {
    QImage result(size, QImage::Format_RGB32);
    if (picture.isNull() || result.isNull())
        return result;
    for (int y = 0; y < size.height(); ++y) {
        const int pictureY = pixelUnder(y, size.height(), picture.height());
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = picture.pixel(pixelUnder(x, size.width(), picture.width()), pictureY);
    }
    return result;
}

QImage averaged(const QImage& picture, QSize size) {
    QImage result(size, QImage::Format_RGB32);
    if (picture.isNull() || result.isNull())
        return result;
    std::vector<float> grey(static_cast<size_t>(picture.width()) * picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            grey[static_cast<size_t>(y) * picture.width() + x] = float(qGray(picture.pixel(x, y)));
    }
    const auto across = shares(size.width(), picture.width());
    const auto down = shares(size.height(), picture.height());
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            double sum = 0;
            for (const Share& row : down[static_cast<size_t>(y)]) {
                for (const Share& column : across[static_cast<size_t>(x)])
                    sum += row.weight * column.weight *
                           grey[static_cast<size_t>(row.pixel) * picture.width() + column.pixel];
            }
            const int value = std::clamp(static_cast<int>(std::lround(sum)), 0, 255);
            line[x] = qRgb(value, value, value);
        }
    }
    return result;
}

} // namespace morvel
