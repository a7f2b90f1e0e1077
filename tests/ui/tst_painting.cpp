// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window actually paints, rendered by the raster engine that the screen uses. Pixels are
// checked by rule (a plain one-pixel black border, ink where a caption stands, a stroke three
// pixels across), not against stored screenshots, so a new font version changes nothing.

#include "elements/colorvalue.h"
#include "elements/frame.h"
#include "elements/stretch.h"
#include "support/window.h"
#include "ui/resources.h"

#include <QFontInfo>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <cmath>

using namespace morvel;
using morvel::test::Window;

namespace {

bool isInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

bool isBlack(QRgb pixel) {
    return (pixel & 0xffffff) == 0;
}

// The element as the whole window paints it, so that what lies in front of it shows too.
QImage painted(const Window& window, const QWidget* element) {
    const QImage whole = window.mainWindow->grab().toImage();
    return whole.copy(
        QRect(element->mapTo(window.mainWindow.get(), QPoint(0, 0)), element->size()));
}

QList<QRgb> ring(const QImage& image, int inset) {
    QList<QRgb> pixels;
    const QRect r = image.rect().adjusted(inset, inset, -inset, -inset);
    for (int x = r.left(); x <= r.right(); ++x)
        pixels << image.pixel(x, r.top()) << image.pixel(x, r.bottom());
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        pixels << image.pixel(r.left(), y) << image.pixel(r.right(), y);
    return pixels;
}

// A plain border: the outermost ring all black, the ring inside it free of black, so it is
// neither sunken nor raised nor two pixels wide.
bool plainBorder(const QImage& image) {
    const QList<QRgb> outer = ring(image, 0), inner = ring(image, 1);
    return std::all_of(outer.begin(), outer.end(), isBlack) &&
           std::none_of(inner.begin(), inner.end(), isBlack);
}

bool noBorder(const QImage& image) {
    for (int x = 0; x < image.width(); ++x) {
        if (isInk(image.pixel(x, 0)) || isInk(image.pixel(x, image.height() - 1)))
            return false;
    }
    return true;
}

// Where the ink lies inside the border.
QRect inkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

bool centred(const QRect& ink, int width) {
    const int left = ink.left(), right = width - 1 - ink.right();
    return !ink.isEmpty() && std::abs(left - right) <= 3;
}

bool leftAligned(const QRect& ink, int width) {
    const int left = ink.left(), right = width - 1 - ink.right();
    return !ink.isEmpty() && right > left + 8;
}

int redPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 200 && c.green() < 90 && c.blue() < 90;
        }
    }
    return count;
}

// The ink met along a column (or a row), in pixels: a stroke of width w crossed at right
// angles gives about w.
double inkAcross(const QImage& image, QPoint from, QPoint step, int count) {
    double ink = 0;
    for (int i = 0; i < count; ++i) {
        const QPoint at = from + step * i;
        ink += (255 - qGray(image.pixel(at))) / 255.0;
    }
    return ink;
}

// The picture stretched to `size` by another route than the window's own: nearest neighbour,
// scaled separately in width and height. A few edge pixels may round the other way.
bool showsStretched(const QImage& shown, int pictureNumber) {
    const QImage expected = picture(pictureNumber)
                                .bitmap.toImage()
                                .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            differing += isInk(shown.pixel(x, y)) != isInk(expected.pixel(x, y));
    }
    return differing <= shown.width() * shown.height() / 30;
}

// Relative luminance and contrast as the usual accessibility rule has them.
double luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a caption's ink against its ground: the ground is the commonest colour inside
// the border, the ink the pixel that stands out from it most.
double inkContrast(const QImage& image) {
    QHash<QRgb, int> counts;
    const QRect inside = image.rect().adjusted(2, 2, -2, -2);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(it.key(), ground));
    return best;
}

// A dark desktop theme's palette, as KDE's and GNOME's dark schemes hand it to Qt.
QPalette darkPalette() {
    QPalette dark(QColor(0x30, 0x30, 0x30), QColor(0x24, 0x24, 0x24));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::BrightText, QPalette::ToolTipText})
        dark.setColor(role, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1a, 0x1a, 0x1a));
    return dark;
}

} // namespace

class TestPainting : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(test::noWindowLeft()); }

    // A focused element shows the dotted focus frame and nothing of the desktop style's own focus
    // marks, which the style draws only once a Tab key has been pressed in the window.
    void focusShowsTheDottedFrameAlone_data() {
        QTest::addColumn<test::DesignElement>("element");
        QTest::addColumn<bool>("byTabKey");
        for (const test::DesignElement element :
             {test::DesignElement{Element::Doubles}, test::DesignElement{Element::Singles},
              test::DesignElement{Element::NewGame},
              test::DesignElement{Element::DepthButton, 3}}) {
            QTest::addRow("%s, given the focus", qPrintable(element.name())) << element << false;
            QTest::addRow("%s, reached by Tab", qPrintable(element.name())) << element << true;
        }
    }

    void focusShowsTheDottedFrameAlone() {
        QFETCH(test::DesignElement, element);
        QFETCH(bool, byTabKey);
        Window window;
        window.mainWindow->show();
        window.mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.mainWindow.get()));
        auto* focused = window.element<QWidget>(element);
        const QImage before = focused->grab().toImage();
        focused->setFocus(Qt::TabFocusReason);
        if (byTabKey) {
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), focused);
        }
        const QImage image = focused->grab().toImage();
        int bluish = 0, newlyDark = 0, longestRun = 0;
        for (int y = 0; y < image.height(); ++y) {
            int run = 0;
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                bluish += qBlue(pixel) > qRed(pixel) + 40;
                const bool dark = isBlack(pixel) && !isBlack(before.pixel(x, y));
                newlyDark += dark;
                run = dark ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
        }
        QCOMPARE(bluish, 0);
        QVERIFY2(newlyDark > (image.width() + image.height()) / 4, "a frame round the caption");
        QVERIFY2(longestRun <= 2, qPrintable(QStringLiteral("a run of %1 pixels").arg(longestRun)));
    }

    // Every caption can be read, under the light palette and under a dark desktop theme's: the
    // windows keep their designed colours whatever the desktop's.
    void captionsReadOnEveryPalette_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<test::DesignElement>("element");
        QTest::addColumn<int>("inspectorBox"); // -1 for an element of the main window
        QList<test::DesignElement> elements{
            {Element::DepthCaption}, {Element::Score},   {Element::Progress}, {Element::NewGame},
            {Element::About},        {Element::PlayAsX}, {Element::PlayAsO},  {Element::Frame},
            {Element::Doubles},      {Element::Singles}, {Element::Reply}};
        for (int i = 1; i <= 8; ++i)
            elements << test::DesignElement{Element::DepthButton, i};
        for (bool dark : {false, true}) {
            const char* palette = dark ? "dark" : "light";
            for (const test::DesignElement& element : elements)
                QTest::addRow("%s, %s", palette, qPrintable(element.name()))
                    << dark << element << -1;
            for (int box = 0; box < 9; ++box)
                QTest::addRow("%s, inspector box %d", palette, box)
                    << dark << test::DesignElement{Element::Board} << box;
        }
    }

    void captionsReadOnEveryPalette() {
        QFETCH(bool, dark);
        QFETCH(test::DesignElement, element);
        QFETCH(int, inspectorBox);
        const QPalette desktop = QApplication::palette();
        if (dark)
            QApplication::setPalette(darkPalette());
        {
            Window window;
            window.mainWindow->showScore();
            window.mainWindow->showProgress(3);
            QImage image;
            if (inspectorBox >= 0) {
                Inspector& inspector = window.mainWindow->inspector();
                inspector.showRating(inspectorBox + 1, QStringLiteral("-0.25"));
                auto* box = inspector.findChild<QWidget*>(
                    QStringLiteral("ratingOfCell%1").arg(inspectorBox + 1));
                box->show();
                image = inspector.grab().toImage().copy(
                    QRect(box->mapTo(&inspector, QPoint(0, 0)), box->size()));
            } else {
                image = painted(window, window.element<QWidget>(element));
            }
            // The chosen side is pure red on white as designed, which reads at 4:1.
            const double least = inspectorBox < 0 && element.which == Element::PlayAsX ? 3.9 : 4.5;
            QVERIFY2(inkContrast(image) >= least, qPrintable(QString::number(inkContrast(image))));
        }
        QApplication::setPalette(desktop);
    }

    void elements_data() {
        QTest::addColumn<test::DesignElement>("element");
        QTest::addColumn<bool>("bordered");
        QTest::addColumn<QString>("caption");
        const auto row = [](test::DesignElement element, bool bordered, const char* caption) {
            QTest::newRow(qPrintable(element.name())) << element << bordered << caption;
        };
        row(test::DesignElement{Element::NewGame}, true, "centred");
        row(test::DesignElement{Element::About}, true, "centred");
        row(test::DesignElement{Element::PlayAsX}, true, "left");
        row(test::DesignElement{Element::PlayAsO}, true, "left");
        row(test::DesignElement{Element::Score}, true, "left");
        row(test::DesignElement{Element::DepthButton, 1}, true, "centred");
        row(test::DesignElement{Element::DepthButton, 8}, true, "centred");
        row(test::DesignElement{Element::DepthCaption}, false, "left");
        row(test::DesignElement{Element::Progress}, false, "left");
        row(test::DesignElement{Element::Reply}, false, "left");
        row(test::DesignElement{Element::ReplyOutline}, true, "none");
        row(test::DesignElement{Element::DepthOutline}, true, "none");
    }

    void elements() {
        QFETCH(test::DesignElement, element);
        QFETCH(bool, bordered);
        QFETCH(QString, caption);
        Window window;
        window.mainWindow->showScore();
        window.mainWindow->showProgress(1);
        QWidget* widget = window.element<QWidget>(element);
        QVERIFY(widget);
        // On its own: the outlines that lie in front of some elements would hide their edges.
        const QImage image = widget->grab().toImage();
        QVERIFY(bordered ? plainBorder(image) : noBorder(image));
        const QRect ink = inkBounds(image);
        if (caption == "centred")
            QVERIFY2(centred(ink, image.width()), qPrintable(QString("ink at %1 to %2 of %3")
                                                                 .arg(ink.left())
                                                                 .arg(ink.right())
                                                                 .arg(image.width())));
        else if (caption == "left")
            QVERIFY(leftAligned(ink, image.width()));
    }

    // Only the text of the chosen side is red; its border stays black.
    void chosenSideIsRedText() {
        Window window;
        const QImage x = painted(window, window.label(Element::PlayAsX));
        const QImage o = painted(window, window.label(Element::PlayAsO));
        QVERIFY(redPixels(x) > 10);
        QCOMPARE(redPixels(o), 0);
        QVERIFY(plainBorder(x));
        window.click(window.label(Element::PlayAsO));
        QCOMPARE(redPixels(painted(window, window.label(Element::PlayAsX))), 0);
        QVERIFY(redPixels(painted(window, window.label(Element::PlayAsO))) > 10);
    }

    // The frame's plain outline runs through the middle of its caption's line; the caption
    // breaks it at the left and holds ink.
    void frame() {
        Window window;
        auto* frame = window.element<Frame>(Element::Frame);
        const QImage image = frame->grab().toImage();
        const int middle = image.height() / 2;
        QVERIFY(isBlack(image.pixel(0, middle)) && !isBlack(image.pixel(1, middle)));
        QVERIFY(isBlack(image.pixel(image.width() - 1, middle)));
        QVERIFY(isBlack(image.pixel(image.width() / 2, image.height() - 1)));
        const int captionHeight = QFontMetrics(frame->font()).height();
        const int edge = captionHeight / 2;
        QVERIFY(isBlack(image.pixel(image.width() / 2, edge)));
        QVERIFY(!isBlack(image.pixel(image.width() / 2, edge + 1)));
        const QImage caption = image.copy(0, 0, captionHeight * 2, captionHeight);
        int inkOffTheOutline = 0, brokenOutline = 0;
        for (int x = 1; x < caption.width(); ++x) {
            brokenOutline += !isBlack(caption.pixel(x, edge));
            for (int y = 0; y < caption.height(); ++y)
                inkOffTheOutline += y != edge && isInk(caption.pixel(x, y));
        }
        QVERIFY(inkOffTheOutline > 10);
        QVERIFY(brokenOutline > captionHeight / 2);
    }

    void backgrounds() {
        Window window;
        const QImage image = window.mainWindow->grab().toImage();
        QCOMPARE(image.pixel(2, 2) & 0xffffff, 0xffffffu);
        window.label(Element::NewGame)->setBackColor(pureRed);
        const QImage newGame = painted(window, window.label(Element::NewGame));
        QCOMPARE(QColor(newGame.pixel(4, 4)), QColor(Qt::red));
    }

    // Strike lines are black strokes three pixels across, across the whole board.
    void strikeLine_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("step");
        QTest::newRow("top row, crossed downwards") << 1 << QPoint(100, 20) << QPoint(0, 1);
        QTest::newRow("left column, crossed rightwards") << 4 << QPoint(20, 100) << QPoint(1, 0);
    }

    void strikeLine() {
        QFETCH(int, line);
        QFETCH(QPoint, from);
        QFETCH(QPoint, step);
        Window window;
        window.strike(line)->show();
        const QImage image = window.mainWindow->grab().toImage();
        QVERIFY(qAbs(inkAcross(image, from, step, 25) - 3) < 0.5);
        QVERIFY(inkAcross(image, from + step.transposed() * 70, step, 25) > 2.5);
        bool black = false;
        for (int i = 0; i < 25; ++i) {
            const QColor c = image.pixelColor(from + step * i);
            QVERIFY(c.red() == c.green() && c.green() == c.blue());
            black = black || isBlack(c.rgb());
        }
        QVERIFY(black);
    }

    void picturesAreStretchedOverTheirBoxes_data() {
        QTest::addColumn<test::DesignElement>("element");
        QTest::addColumn<int>("picture");
        QTest::newRow("a tall cell with an X") << test::DesignElement{Element::Cell, 1} << 4;
        QTest::newRow("a wide cell with an O") << test::DesignElement{Element::Cell, 6} << 12;
        QTest::newRow("the short bottom-right cell") << test::DesignElement{Element::Cell, 9} << 15;
        QTest::newRow("the board") << test::DesignElement{Element::Board} << 22;
    }

    void picturesAreStretchedOverTheirBoxes() {
        QFETCH(test::DesignElement, element);
        QFETCH(int, picture);
        Window window;
        auto* box = window.element<ImageBox>(element);
        box->setPicture(morvel::picture(picture));
        QVERIFY(showsStretched(painted(window, box), picture));
    }

    // A picture too large to make, at a scale beyond any screen, comes back empty instead of
    // being drawn into memory that was never had; both ways of stretching.
    void tooLargeAPictureIsEmpty() {
        const QImage picture = morvel::picture(1).bitmap.toImage();
        QVERIFY(!picture.isNull());
        const QSize huge(100'000'000, 1);
        QVERIFY(stretched(picture, huge).isNull());
        QVERIFY(averaged(picture, huge).isNull());
    }

    // The blank picture turns a cell white over the grid.
    void blankCell() {
        Window window;
        window.board()->setPicture(picture(21));
        window.cell(5)->setPicture(picture(100));
        const QImage image = painted(window, window.cell(5));
        QVERIFY(inkBounds(image).isEmpty());
    }

    // Stretched over the board, no grid puts ink where a cell lies: a stone or the blank would
    // cut the stroke.
    void gridStrokesLieInTheGaps_data() {
        QTest::addColumn<int>("picture");
        for (int n = 21; n <= 24; ++n)
            QTest::addRow("grid %d", n) << n;
    }

    void gridStrokesLieInTheGaps() {
        QFETCH(int, picture);
        Window window;
        window.board()->setPicture(morvel::picture(picture));
        const QImage board = window.board()->grab().toImage();
        QVERIFY(!inkBounds(board).isEmpty());
        for (int cell = 1; cell <= 9; ++cell) {
            const QRect place = window.cell(cell)->geometry().translated(-window.board()->pos());
            QVERIFY2(inkBounds(board.copy(place.adjusted(-2, -2, 2, 2))).isEmpty(),
                     qPrintable(QString("ink under cell %1").arg(cell)));
        }
    }

    // Each glyph spans about half to four fifths of its square and keeps clear of the edges,
    // so no stroke is cut flat.
    void glyphsFitTheirSquares_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<bool>("fine");
        for (int n : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}) {
            QTest::addRow("%d", n) << n << false;
            QTest::addRow("%d, fine", n) << n << true;
        }
    }

    void glyphsFitTheirSquares() {
        QFETCH(int, picture);
        QFETCH(bool, fine);
        const Picture glyph = morvel::picture(picture);
        const QImage image = (fine ? glyph.fine : glyph.bitmap).toImage();
        const int scale = image.width() / 51;
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (isInk(image.pixel(x, y)))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(image.rect().adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale).contains(ink));
        for (int span : {ink.width(), ink.height()})
            QVERIFY2(span >= 25 * scale && span <= 41 * scale, qPrintable(QString::number(span)));
    }

    // The design's faces resolve to the installed look-alikes, never to another family, at the
    // design's sizes.
    void fonts_data() {
        QTest::addColumn<test::DesignElement>("element");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        const auto row = [](test::DesignElement element, const QString& family, double points) {
            QTest::newRow(qPrintable(element.name())) << element << family << points;
        };
        row(test::DesignElement{Element::NewGame}, "Comic Neue", 15.6);
        row(test::DesignElement{Element::About}, "Comic Neue", 12);
        for (const test::DesignElement element :
             {test::DesignElement{Element::PlayAsX}, test::DesignElement{Element::PlayAsO},
              test::DesignElement{Element::Reply}})
            row(element, "Comic Neue", 9);
        for (const test::DesignElement element :
             {test::DesignElement{Element::DepthCaption},
              test::DesignElement{Element::DepthButton, 3}, test::DesignElement{Element::Frame}})
            row(element, "Comic Neue", 8.4);
        row(test::DesignElement{Element::Progress}, "DejaVu Sans Condensed", 6);
        for (const test::DesignElement element :
             {test::DesignElement{Element::Doubles}, test::DesignElement{Element::Singles},
              test::DesignElement{Element::Score}})
            row(element, QFontInfo(QApplication::font()).family(), 8);
    }

    void fonts() {
        QFETCH(test::DesignElement, element);
        QFETCH(QString, family);
        QFETCH(double, points);
        Window window;
        const QWidget* widget = window.element<QWidget>(element);
        QCOMPARE(QFontInfo(widget->font()).family(), family);
        QCOMPARE(widget->font().pointSizeF(), points);
    }
};

QTEST_MAIN(TestPainting)
#include "tst_painting.moc"
