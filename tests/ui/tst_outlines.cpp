// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing at a scale of 1.5: the one-pixel outlines, where a line drawn in logical pixels takes
// one device pixel on two sides and two on the others, must be as wide on every side; a cell
// draws its fine picture scaled to its device pixels, as Qt's smooth scaling would, and a new
// picture anew.

#include "elements/imagebox.h"
#include "support/window.h"
#include "ui/resources.h"

#include <QtTest>

using namespace morvel;
using morvel::test::TitleBars;
using morvel::test::Window;

namespace {

bool isDark(QRgb pixel) {
    return qGray(pixel) < 96;
}

// How many dark device pixels lie side by side from `from` inward, `step` at a time.
int widthFrom(const QImage& image, QPoint from, QPoint step) {
    int width = 0;
    for (QPoint at = from; image.rect().contains(at) && isDark(image.pixel(at)); at += step)
        ++width;
    return width;
}

} // namespace

class TestOutlines : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 1.5); }
    void cleanup() { QVERIFY(morvel::test::noWindowLeft()); }

    // Each element read where the window shows it, so that it starts halfway into a device pixel
    // where the window places it so: below the program's own title bar, for one.
    void sameWidthOnEverySide_data() {
        QTest::addColumn<test::DesignElement>("element");
        QTest::addColumn<TitleBars>("titleBars");
        // Where the middle of each side meets no caption.
        for (const test::DesignElement element :
             {test::DesignElement{Element::Score}, test::DesignElement{Element::NewGame},
              test::DesignElement{Element::About}, test::DesignElement{Element::PlayAsX},
              test::DesignElement{Element::PlayAsO}, test::DesignElement{Element::DepthButton, 1},
              test::DesignElement{Element::DepthButton, 8},
              test::DesignElement{Element::ReplyOutline},
              test::DesignElement{Element::DepthOutline}}) {
            QTest::addRow("%s, the platform's title bar", qPrintable(element.name()))
                << element << TitleBars::Platform;
            QTest::addRow("%s, the own title bar", qPrintable(element.name()))
                << element << TitleBars::Own;
        }
    }

    void sameWidthOnEverySide() {
        QFETCH(test::DesignElement, element);
        QFETCH(TitleBars, titleBars);
        Window window(titleBars);
        const QImage image = window.mainWindow->grab().toImage();
        const auto* widget = window.element<QWidget>(element);
        const QRect inWindow(widget->mapTo(window.mainWindow.get(), QPoint(0, 0)), widget->size());
        // The device pixel that holds the start of a logical pixel of the window.
        const auto device = [](int pixel) {
            return int(std::floor(pixel * 1.5 + 0.5));
        };
        const int left = device(inWindow.left()), right = device(inWindow.right());
        const int top = device(inWindow.top()), bottom = device(inWindow.bottom());
        // Three quarters down the sides, where the depth buttons' row does not cross the outline
        // that frames it.
        const int middleX = (left + right) / 2 + 1, middleY = top + (bottom - top) * 3 / 4;
        const QList<int> sides{
            widthFrom(image, {left, middleY}, {1, 0}), widthFrom(image, {right, middleY}, {-1, 0}),
            widthFrom(image, {middleX, top}, {0, 1}), widthFrom(image, {middleX, bottom}, {0, -1})};
        QCOMPARE(sides, (QList<int>{1, 1, 1, 1}));
    }

    void picturesAreTheFineDrawingMadeSmaller_data() {
        QTest::addColumn<test::DesignElement>("element");
        QTest::addColumn<int>("picture");
        QTest::newRow("a tall cell with an X") << test::DesignElement{Element::Cell, 1} << 3;
        QTest::newRow("the short bottom-right cell") << test::DesignElement{Element::Cell, 9} << 14;
        QTest::newRow("the board") << test::DesignElement{Element::Board} << 23;
    }

    void picturesAreTheFineDrawingMadeSmaller() {
        QFETCH(test::DesignElement, element);
        QFETCH(int, picture);
        Window window;
        auto* box = window.element<morvel::ImageBox>(element);
        box->setPicture(morvel::picture(picture));
        const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected =
            morvel::picture(picture)
                .fine.toImage()
                .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        qint64 difference = 0;
        int inkApart = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const int a = qGray(shown.pixel(x, y)), b = qGray(expected.pixel(x, y));
                difference += std::abs(a - b);
                inkApart += isDark(shown.pixel(x, y)) != isDark(expected.pixel(x, y));
            }
        }
        const int pixels = shown.width() * shown.height();
        QVERIFY2(difference <= pixels, qPrintable(QString::number(double(difference) / pixels)));
        QVERIFY2(inkApart <= pixels / 1000, qPrintable(QString::number(inkApart)));
    }

    void aCellDrawsItsNewPicture() {
        Window window;
        auto* cell = window.element<morvel::ImageBox>(Element::Cell, 5);
        cell->setPicture(morvel::picture(1));
        const auto drawn = [](QWidget& widget) {
            return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage cross = drawn(*cell);
        cell->setPicture(morvel::picture(11));
        const QImage nought = drawn(*cell);
        morvel::ImageBox fresh(nullptr);
        fresh.resize(cell->size());
        fresh.setPicture(morvel::picture(11));
        QCOMPARE(nought, drawn(fresh));
        QVERIFY(nought != cross);
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication application(argc, argv);
    TestOutlines test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_outlines.moc"
