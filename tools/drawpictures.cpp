// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's pictures: five hand-drawn X and five O glyphs, four hand-drawn grids, the
// blank cell and the program icon. Every picture comes from a fixed seed, so a re-run writes the
// same files. Usage: drawpictures RESOURCES_DIR

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include "ui/boardlayout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <random>

namespace {

using std::numbers::pi;

// The fine versions have this many pixels for each pixel of the picture.
constexpr int fineScale = 4;

class Hand {
public:
    explicit Hand(unsigned seed)
        : m_random(seed) {}

    double between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(m_random);
    }

    // A smooth wobble over t in [0, 1]: a few slow sine waves with random phases.
    std::function<double(double)> wobble(double amplitude) {
        const double a = between(0, 2 * pi), b = between(0, 2 * pi);
        const double k = between(1.2, 2.2);
        return [=](double t) {
            return amplitude * (0.7 * std::sin(pi * k * t + a) + 0.3 * std::sin(3 * pi * t + b));
        };
    }

private:
    std::mt19937 m_random;
};

// A stroke from `from` to `to` that bends and wavers a little, like a pen line.
QPainterPath stroke(Hand& hand, QPointF from, QPointF to, double waver, double bend) {
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across(-along.y() / length, along.x() / length);
    const auto drift = hand.wobble(waver);
    QPainterPath path(from);
    const int steps = 24;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double offset =
            drift(t) - drift(0) * (1 - t) - drift(1) * t + bend * std::sin(pi * t);
        path.lineTo(from + along * t + across * offset);
    }
    return path;
}

// A white picture of the given size in pixels, drawn on at `scale` times that resolution: the
// same strokes come out as the picture itself (scale 1) or as its fine version for
// high-density screens.
QImage whiteImage(int width, int height, int scale = 1) {
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Two colours only: the ink is drawn without antialiasing and stored as a one-bit image.
void saveInk(const QImage& image, const QString& path) {
    image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither).save(path);
}

QPen pen(double width) {
    return QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A 51 x 51 glyph: a thick pen and a centre a little off the middle, then the strokes.
QImage glyph(unsigned seed, int scale,
             const std::function<void(Hand&, QPainter&, QPointF centre)>& strokes) {
    Hand hand(seed);
    QImage image = whiteImage(51, 51, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    painter.setPen(pen(hand.between(7, 9)));
    const QPointF centre(25.5 + hand.between(-3, 3), 25.5 + hand.between(-3, 3));
    strokes(hand, painter, centre);
    return image;
}

void cross(Hand& hand, QPainter& painter, QPointF centre) {
    const double halfWidth = 51 * hand.between(0.22, 0.29);
    const double halfHeight = 51 * hand.between(0.22, 0.30);
    const double slant = hand.between(-0.12, 0.12);
    auto corner = [&](double sx, double sy) {
        const double x = sx * halfWidth + hand.between(-2, 2);
        const double y = sy * halfHeight + hand.between(-2, 2);
        return centre + QPointF(x + slant * y, y);
    };
    painter.drawPath(stroke(hand, corner(-1, -1), corner(1, 1), 1.2, hand.between(-2.5, 2.5)));
    painter.drawPath(stroke(hand, corner(1, -1), corner(-1, 1), 1.2, hand.between(-2.5, 2.5)));
}

void nought(Hand& hand, QPainter& painter, QPointF centre) {
    const double radiusX = 51 * hand.between(0.22, 0.30);
    const double radiusY = 51 * hand.between(0.22, 0.31);
    const double tilt = hand.between(-0.5, 0.5);
    const double start = hand.between(0, 2 * pi);
    const double sweep = 2 * pi * hand.between(1.04, 1.12); // the pen overshoots where it began
    const double spiral = hand.between(-0.12, 0.0);
    const auto waver = hand.wobble(0.06);
    QPainterPath path;
    const int steps = 64;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double angle = start + sweep * t;
        const double scale = 1 + waver(t) + spiral * t;
        const double x = radiusX * scale * std::cos(angle);
        const double y = radiusY * scale * std::sin(angle);
        const QPointF point = centre + QPointF(x * std::cos(tilt) - y * std::sin(tilt),
                                               x * std::sin(tilt) + y * std::cos(tilt));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    painter.drawPath(path);
}

// Two vertical and two horizontal strokes that fall in the gaps between the cells when the
// picture is stretched over the board: columns about 47 to 53 and 103 to 112, rows about 53 to
// 61 and 116 to 122. The right stroke bends right below the lower horizontal one, where the
// bottom-right cell is narrower and the cell beside it wider; it is the thinnest, because the
// gap it runs through is narrowest where it bends.
QImage grid(unsigned seed, int scale) {
    Hand hand(seed);
    QImage image = whiteImage(166, 171, scale);
    QPainter painter(&image);
    painter.scale(scale, scale);
    auto line = [&](QPointF from, QPointF to) {
        painter.setPen(pen(hand.between(4.5, 6)));
        painter.drawPath(stroke(hand, from, to, 0.8, hand.between(-0.8, 0.8)));
    };
    line({49.5 + hand.between(-1, 1), hand.between(3, 8)},
         {49.5 + hand.between(-1, 1), 171 - hand.between(3, 8)});
    painter.setPen(pen(hand.between(4, 4.4)));
    const QPointF bend(108.7, 117 + hand.between(-1, 1));
    painter.drawPath(
        stroke(hand, {104.5 + hand.between(-1, 0.5), hand.between(3, 8)}, bend, 0.5, 0.3));
    painter.drawPath(
        stroke(hand, bend, {112 + hand.between(-0.5, 0.5), 171 - hand.between(3, 8)}, 0.5, -0.3));
    line({hand.between(3, 8), 58.5 + hand.between(-1.5, 1.5)},
         {166 - hand.between(3, 8), 58.5 + hand.between(-1.5, 1.5)});
    line({hand.between(3, 8), 117.5 + hand.between(-0.8, 0.8)},
         {166 - hand.between(3, 8), 117.5 + hand.between(-0.8, 0.8)});
    return image;
}

bool isInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

// A pixel of the window at `ratio` device pixels to a logical one, from twips.
int devicePixels(int twips, double ratio) {
    return qRound(qRound(twips / 15.0) * ratio);
}

// Stretches a grid over the board's box as the window does, at one device pixel to a logical
// one (the picture itself) or two (its fine version), and counts the ink that falls under a cell.
int inkUnderCells(const QImage& picture, double ratio) {
    using morvel::boardPlace;
    const QSize box(devicePixels(boardPlace.width, ratio), devicePixels(boardPlace.height, ratio));
    QImage board(box, QImage::Format_RGB32);
    if (ratio == 1) {
        QPainter painter(&board);
        painter.drawImage(board.rect(), picture);
    } else {
        board = picture.scaled(box, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    int ink = 0;
    for (int cell = 1; cell <= 9; ++cell) {
        const morvel::TwipsPlace& place = morvel::cellPlaces[cell];
        const QRect area(devicePixels(place.left, ratio) - devicePixels(boardPlace.left, ratio),
                         devicePixels(place.top, ratio) - devicePixels(boardPlace.top, ratio),
                         devicePixels(place.width, ratio), devicePixels(place.height, ratio));
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                ink += isInk(board.pixel(x, y));
        }
    }
    return ink;
}

// Whether a glyph's ink spans about half to four fifths of the square each way, and stays
// clear of its edges, so that no stroke is cut flat.
bool glyphFits(const QImage& image, int scale) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
        }
    }
    const QRect clear = image.rect().adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale);
    const auto spanFits = [scale](int span) {
        return span >= 25 * scale && span <= 41 * scale;
    };
    return clear.contains(ink) && spanFits(ink.width()) && spanFits(ink.height());
}

// The icon: a bold black X above left and an O below right, each with a grey shadow down and to
// the right, on a sheet of paper with a grey edge, at every size: it reads on dark and light panels
// alike, and an X and an O together are not taken for a close button. The same shape is written as
// an SVG for scalable icon themes, and a one-colour X and O as the symbolic icon.
struct IconShape {
    static constexpr double sheetMargin = 0.06;
    static constexpr double sheetRadius = 0.12;
    static constexpr double sheetEdge = 0.03;
    static constexpr double low = 0.19; // the X from here, of the side
    static constexpr double high = 0.5; // to here
    static constexpr double ringCentre = 0.66;
    static constexpr double ringRadius = 0.15;
    static constexpr double thickness = 0.11; // stroke width, of the side
    static constexpr double shadow = 0.035;   // shadow offset, of the side
    static constexpr QRgb paper = qRgb(0xfa, 0xf8, 0xf0);
    static constexpr QRgb edge = qRgb(0x8c, 0x8c, 0x8c);
    static constexpr QRgb shade = qRgb(0x80, 0x80, 0x80);
};

QImage icon(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The edge at least one pixel wide, inside the square.
    const double edge = std::max(1.0, side * IconShape::sheetEdge);
    const double inset = side * IconShape::sheetMargin + edge / 2;
    painter.setPen(QPen(QColor(IconShape::edge), edge));
    painter.setBrush(QColor(IconShape::paper));
    painter.drawRoundedRect(QRectF(inset, inset, side - 2 * inset, side - 2 * inset),
                            side * IconShape::sheetRadius, side * IconShape::sheetRadius);
    const double low = side * IconShape::low, high = side * IconShape::high;
    const QPointF centre(side * IconShape::ringCentre, side * IconShape::ringCentre);
    const double radius = side * IconShape::ringRadius;
    auto drawXAndO = [&](QColor color, double offset) {
        painter.setPen(
            QPen(color, std::max(1.5, side * IconShape::thickness), Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(QPointF(low + offset, low + offset),
                         QPointF(high + offset, high + offset));
        painter.drawLine(QPointF(high + offset, low + offset),
                         QPointF(low + offset, high + offset));
        painter.drawEllipse(centre + QPointF(offset, offset), radius, radius);
    };
    drawXAndO(QColor(IconShape::shade), side * IconShape::shadow);
    drawXAndO(Qt::black, 0);
    return image;
}

QString iconSvg() {
    const double side = 256;
    const double low = side * IconShape::low, high = side * IconShape::high;
    const double centre = side * IconShape::ringCentre, radius = side * IconShape::ringRadius;
    const double offset = side * IconShape::shadow;
    const double edge = side * IconShape::sheetEdge;
    const double inset = side * IconShape::sheetMargin + edge / 2;
    QString svg;
    QTextStream out(&svg);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
           "viewBox=\"0 0 256 256\">\n"
        << "  <rect x=\"" << inset << "\" y=\"" << inset << "\" width=\"" << side - 2 * inset
        << "\" height=\"" << side - 2 * inset << "\" rx=\"" << side * IconShape::sheetRadius
        << "\" fill=\"" << QColor(IconShape::paper).name() << "\" stroke=\""
        << QColor(IconShape::edge).name() << "\" stroke-width=\"" << edge << "\"/>\n";
    auto drawXAndO = [&](const QString& colour, double shift) {
        out << "  <g fill=\"none\" stroke=\"" << colour << "\" stroke-width=\""
            << side * IconShape::thickness << "\" stroke-linecap=\"round\">\n"
            << "    <line x1=\"" << low + shift << "\" y1=\"" << low + shift << "\" x2=\""
            << high + shift << "\" y2=\"" << high + shift << "\"/>\n"
            << "    <line x1=\"" << high + shift << "\" y1=\"" << low + shift << "\" x2=\""
            << low + shift << "\" y2=\"" << high + shift << "\"/>\n"
            << "    <circle cx=\"" << centre + shift << "\" cy=\"" << centre + shift << "\" r=\""
            << radius << "\"/>\n"
            << "  </g>\n";
    };
    drawXAndO(QColor(IconShape::shade).name(), offset);
    drawXAndO(QStringLiteral("#000000"), 0);
    out << "</svg>\n";
    return svg;
}

// A symbolic icon is one colour on a 16-pixel grid, which the desktop recolours to its theme:
// an X above left and an O below right, so that it is not taken for a close button.
QString symbolicIconSvg() {
    return QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" "
        "viewBox=\"0 0 16 16\">\n"
        "  <g fill=\"none\" stroke=\"#2e3436\" stroke-width=\"2\" stroke-linecap=\"round\">\n"
        "    <path d=\"M 2 2 L 7 7 M 7 2 L 2 7\"/>\n"
        "    <circle cx=\"11.5\" cy=\"11.5\" r=\"3\"/>\n"
        "  </g>\n"
        "</svg>\n");
}

bool writeText(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(text.toUtf8());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures RESOURCES_DIR\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    resources.mkpath("pictures");
    resources.mkpath("icons");
    resources.mkpath("pictures/fine");

    bool allFit = true;
    const auto check = [&allFit](bool fits, const QString& what) {
        if (!fits) {
            std::fprintf(stderr, "drawpictures: %s\n", qPrintable(what));
            allFit = false;
        }
    };
    for (int scale : {1, fineScale}) {
        const QString pictures =
            resources.filePath(scale == 1 ? "pictures/%1.png" : "pictures/fine/%1.png");
        for (int variant = 0; variant < 5; ++variant) {
            const QImage x = glyph(100 + variant, scale, cross);
            const QImage o = glyph(200 + variant, scale, nought);
            check(glyphFits(x, scale), QString("X %1 does not fit its square").arg(1 + variant));
            check(glyphFits(o, scale), QString("O %1 does not fit its square").arg(11 + variant));
            saveInk(x, pictures.arg(1 + variant));
            saveInk(o, pictures.arg(11 + variant));
        }
        for (int variant = 0; variant < 4; ++variant) {
            const QImage board = grid(300 + variant, scale);
            const int ink = inkUnderCells(board, scale == 1 ? 1 : 2);
            check(ink == 0, QString("grid %1 puts %2 pixels of ink under the cells")
                                .arg(21 + variant)
                                .arg(ink));
            saveInk(board, pictures.arg(21 + variant));
        }
        saveInk(whiteImage(9, 8, scale), pictures.arg(100));
    }
    if (!allFit)
        return 1;

    for (int side : {16, 32, 48, 64, 128, 256})
        icon(side).save(resources.filePath(QString("icons/morvel-%1.png").arg(side)));
    if (!writeText(resources.filePath("icons/morvel.svg"), iconSvg()) ||
        !writeText(resources.filePath("icons/morvel-symbolic.svg"), symbolicIconSvg())) {
        std::fprintf(stderr, "drawpictures: cannot write the SVG icons\n");
        return 1;
    }
    return 0;
}
