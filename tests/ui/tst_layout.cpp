// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as designed: places, stacking, starting state, and the program's resources.

#include "elements/colorvalue.h"
#include "elements/frame.h"
#include "elements/twips.h"
#include "support/window.h"
#include "ui/resources.h"

#include <QtTest>

using namespace morvel;
using morvel::test::Window;

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(test::noWindowLeft()); }

    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("twips");
        const auto row = [](const char* name, const char* parent, int l, int t, int w, int h) {
            QTest::newRow(name) << name << parent << QRect(l, t, w, h);
        };
        row("Frame1", "ClientArea", 120, 3960, 2775, 2175);
        row("Option2", "Frame1", 1440, 1800, 1215, 255);
        row("Option1", "Frame1", 120, 1800, 1455, 255);
        row("Text1", "Frame1", 240, 840, 2295, 735);
        row("Shape1", "Frame1", 120, 720, 2535, 975);
        row("Shape3", "Frame1", 120, 240, 2535, 495);
        for (int i = 1; i <= 8; ++i) {
            QTest::addRow("Label7(%d)", i) << QStringLiteral("Label7(%1)").arg(i) << "Frame1"
                                           << QRect(120 + 240 * (i - 1), 480, 255, 255);
        }
        row("Label1", "Frame1", 120, 240, 2535, 255);
        row("Label8", "Frame1", 2160, 480, 495, 255);
        row("Label4", "ClientArea", 1560, 6240, 1335, 375);
        row("Label2", "ClientArea", 120, 6240, 1335, 375);
        row("Label6", "ClientArea", 120, 3480, 1695, 375);
        row("Label5", "ClientArea", 120, 3000, 1695, 495);
        row("Image1(1)", "ClientArea", 120, 120, 735, 855);
        row("Image1(2)", "ClientArea", 1080, 120, 735, 855);
        row("Image1(3)", "ClientArea", 2040, 120, 855, 855);
        row("Image1(4)", "ClientArea", 120, 1200, 735, 735);
        row("Image1(5)", "ClientArea", 1080, 1200, 735, 735);
        row("Image1(6)", "ClientArea", 2040, 1200, 855, 735);
        row("Image1(7)", "ClientArea", 120, 2160, 735, 735);
        row("Image1(8)", "ClientArea", 1080, 2160, 855, 735);
        row("Image1(9)", "ClientArea", 2160, 2280, 735, 615);
        row("Label3", "ClientArea", 1920, 3000, 975, 855);
        row("Image2", "ClientArea", 120, 120, 2850, 2805);
    }

    void geometry() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, twips);
        Window window;
        auto* element = window.form->findChild<QWidget*>(name);
        QVERIFY(element);
        QCOMPARE(element->parentWidget()->objectName(), parent);
        QCOMPARE(element->geometry(),
                 twipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
    }

    void strikeLinesAtDesignPlaces() {
        Window window;
        const QList<QList<float>> ends{{240, 480, 2760, 480},   {240, 1560, 2760, 1560},
                                       {240, 2520, 2760, 2520}, {480, 240, 480, 2760},
                                       {1440, 240, 1440, 2760}, {2520, 240, 2520, 2760},
                                       {240, 240, 2760, 2760},  {240, 2760, 2760, 240}};
        for (int i = 1; i <= 8; ++i) {
            const LineShape* line = window.strike(i);
            QCOMPARE((QList<float>{line->x1(), line->y1(), line->x2(), line->y2()}), ends[i - 1]);
            QVERIFY(line->isHidden());
            QCOMPARE(line->lineWidth(), 3);
            QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
    }

    // Each name lies in front of every name after it in the same parent.
    void stackingOrder() {
        Window window;
        const QStringList formFrontToBack{
            "Frame1",    "Label4",    "Label2",    "Label6",    "Label5",    "Line1(8)",
            "Line1(7)",  "Line1(3)",  "Line1(2)",  "Line1(1)",  "Line1(6)",  "Line1(5)",
            "Line1(4)",  "Image1(9)", "Image1(8)", "Image1(7)", "Image1(6)", "Image1(5)",
            "Image1(4)", "Image1(3)", "Image1(2)", "Image1(1)", "Label3",    "Image2"};
        QStringList frameFrontToBack{"Option2", "Option1", "Text1", "Shape1", "Shape3"};
        for (int i = 8; i >= 1; --i)
            frameFrontToBack << QStringLiteral("Label7(%1)").arg(i);
        frameFrontToBack << "Label1"
                         << "Label8";

        for (const QStringList& order : {formFrontToBack, frameFrontToBack}) {
            QWidget* first = window.form->findChild<QWidget*>(order.first());
            const QObjectList siblings = first->parentWidget()->children();
            for (int i = 1; i < order.size(); ++i) {
                const auto* front = window.form->findChild<QWidget*>(order[i - 1]);
                const auto* back = window.form->findChild<QWidget*>(order[i]);
                QVERIFY2(siblings.indexOf(front) > siblings.indexOf(back),
                         qPrintable(order[i - 1] + " should lie in front of " + order[i]));
            }
        }
    }

    void window() {
        Window window;
        QCOMPARE(window.form->windowTitle(), QStringLiteral("Morvel"));
        QCOMPARE(window.form->size(), QSize(201, 449));
        QCOMPARE(window.form->minimumSize(), window.form->maximumSize());
        const Qt::WindowFlags flags = window.form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window.form->pos(), QPoint(pixels(5808), pixels(708)));
        QVERIFY(!window.form->windowIcon().isNull());
        QCOMPARE(colorValue(window.form->palette().color(QPalette::Window)), white);

        window.form->show();
        window.form->setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(!(window.form->windowState() & Qt::WindowMaximized));
        QCOMPARE(window.form->size(), QSize(201, 449));
    }

    void startingState() {
        Window window;
        QCOMPARE(window.label("Label5")->caption(), QStringLiteral("New Game"));
        QCOMPARE(window.label("Label6")->caption(), QStringLiteral("About"));
        QCOMPARE(window.label("Label2")->caption(), QStringLiteral("   Play as X"));
        QCOMPARE(window.label("Label4")->caption(), QStringLiteral("   Play as O"));
        QCOMPARE(window.label("Label1")->caption(), QStringLiteral("Thinking Depth: 5 (OK)"));
        QCOMPARE(window.label("Label3")->caption(), QString());
        QCOMPARE(window.label("Label8")->caption(), QString());
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(window.depthButton(i)->caption(), QString::number(i));
        QCOMPARE(window.reply(), QStringLiteral("Welcome!!!\r\n"));
        QCOMPARE(window.form->findChild<Frame*>("Frame1")->caption(), QStringLiteral("AI"));

        QCOMPARE(window.label("Label2")->foreColor(), pureRed);
        QVERIFY(window.option(2)->isChecked());
        QVERIFY(!window.option(1)->isChecked());
        QVERIFY(!window.form->findChild<QTimer*>("Timer1")->isActive());
        QCOMPARE(window.form->findChild<QTimer*>("Timer1")->interval(), 500);
        for (int i = 1; i <= 9; ++i) {
            QCOMPARE(window.stone(i), QChar('.'));
            QVERIFY(window.cell(i)->picture().isNull());
            QVERIFY(window.cell(i)->isEnabled());
        }
        QVERIFY(window.board()->picture().isNull());

        QCOMPARE(window.option(1)->toolTip(),
                 QStringLiteral("The AI will preffer to make a double hit in the future rather "
                                "than a fast winning. It will also prefer to lose by a single hit "
                                "rather than a double hit."));
        QCOMPARE(window.option(2)->toolTip(),
                 QStringLiteral("The AI will preffer a fast win rather than a double hit in the "
                                "future. It will also prefer to lose from a double hit in the "
                                "future in order to avoid losing in the next round."));
    }

    void fonts() {
        Window window;
        QCOMPARE(window.label("Label5")->font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(window.label("Label5")->font().pointSizeF(), 15.6);
        QVERIFY(window.label("Label6")->font().italic());
        QVERIFY(window.label("Label2")->font().bold());
        QCOMPARE(window.label("Label8")->font().family(), QStringLiteral("Small Fonts"));
        QCOMPARE(window.replyBox()->font().pointSizeF(), 9.0);
    }

    // A line break is kept as carriage return and line feed but shown as a plain line break.
    void lineBreaksShowNoStrayGlyph() {
        Window window;
        window.form->showScore();
        QVERIFY(window.label("Label3")->caption().contains("\r\n"));
        QVERIFY(!window.label("Label3")->text().contains('\r'));
        QVERIFY(!window.replyBox()->toPlainText().contains('\r'));
    }

    void pictures_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QSize>("size");
        for (int n : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15})
            QTest::addRow("glyph %d", n) << n << QSize(51, 51);
        for (int n : {21, 22, 23, 24})
            QTest::addRow("grid %d", n) << n << QSize(166, 171);
        QTest::newRow("blank") << 100 << QSize(9, 8);
    }

    void pictures() {
        QFETCH(int, number);
        QFETCH(QSize, size);
        const Picture loaded = picture(number);
        QCOMPARE(loaded.number, number);
        QCOMPARE(loaded.bitmap.size(), size);
        QCOMPARE(loaded.fine.size(), size * 4);
        for (const QPixmap& pixmap : {loaded.bitmap, loaded.fine}) {
            const QImage image = pixmap.toImage();
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    colours.insert(image.pixel(x, y) & 0xffffff);
            }
            const QSet<QRgb> twoColours{0x000000, 0xffffff};
            QVERIFY((colours - twoColours).isEmpty());
            QVERIFY(colours.contains(0xffffff));
            QCOMPARE(colours.contains(0x000000), number != 100);
        }
    }

    void noOtherPictures() {
        for (int n : {0, 6, 10, 16, 20, 25, 99, 101})
            QVERIFY2(picture(n).isNull(), qPrintable(QString::number(n)));
    }

    void comments_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "You are dead buddie... Hehe...";
        QTest::newRow("2") << 2 << "You seem to be a looser... >:-D";
        QTest::newRow("3") << 3 << "Oh you are so careless...";
        QTest::newRow("4") << 4 << "Next time don't make that move...";
        QTest::newRow("5") << 5 << "Run sucker run!!!";
        QTest::newRow("6") << 6 << "Think before you move stupid...";
        QTest::newRow("7") << 7 << "This was not a good move...";
        QTest::newRow("8") << 8 << "I am going to win...";
        QTest::newRow("9") << 9 << "Do you still believe that you can beat me???";
        QTest::newRow("10") << 10 << "That's my boy... Thanx!!!!!! >;-)";
        QTest::newRow("21") << 21 << "Oh no...";
        QTest::newRow("22") << 22 << "Oh shit...";
        QTest::newRow("23") << 23 << "I'm dead...";
        QTest::newRow("24") << 24 << "HELP!!!";
        QTest::newRow("25") << 25 << "That's the end for me...";
        QTest::newRow("26") << 26 << "Ooops... :-(";
        QTest::newRow("27") << 27 << "   :'-(";
        QTest::newRow("28") << 28 << "Why???";
        QTest::newRow("29") << 29 << "I have to be more careful...";
        QTest::newRow("30") << 30 << "FUCK...";
        QTest::newRow("11 does not exist") << 11 << QString();
        QTest::newRow("20 does not exist") << 20 << QString();
    }

    void comments() {
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(comment(number), text);
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
