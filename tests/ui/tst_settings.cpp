// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's settings: the side and the pictures it chooses, the depth and its caption, and
// the flashing of "New Game" between games.

#include "elements/colorvalue.h"
#include "support/window.h"

#include <QTimer>
#include <QtTest>

using namespace morvel;
using morvel::test::Window;

namespace {

void tick(const Window& window) {
    QVERIFY(QMetaObject::invokeMethod(test::flashTimer(*window.mainWindow), "timeout"));
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(test::noWindowLeft()); }

    void sideLabels() {
        Window window;
        window.click(window.label(Element::PlayAsO));
        QCOMPARE(window.label(Element::PlayAsO)->foreColor(), pureRed);
        QCOMPARE(window.label(Element::PlayAsX)->foreColor(), black);
        window.click(window.label(Element::PlayAsX));
        QCOMPARE(window.label(Element::PlayAsX)->foreColor(), pureRed);
        QCOMPARE(window.label(Element::PlayAsO)->foreColor(), black);
        window.click(window.label(Element::PlayAsX));
        QCOMPARE(window.label(Element::PlayAsX)->foreColor(), pureRed);
        QCOMPARE(window.label(Element::PlayAsO)->foreColor(), black);
    }

    void sideChoosesThePictures_data() {
        QTest::addColumn<test::DesignElement>("side");
        QTest::addColumn<int>("playerFirst");
        QTest::addColumn<int>("computerFirst");
        QTest::newRow("play as X") << test::DesignElement{Element::PlayAsX} << 1 << 11;
        QTest::newRow("play as O") << test::DesignElement{Element::PlayAsO} << 11 << 1;
    }

    void sideChoosesThePictures() {
        QFETCH(test::DesignElement, side);
        QFETCH(int, playerFirst);
        QFETCH(int, computerFirst);
        Window window;
        window.click(window.element(side));
        window.runtime.answers = {BoxAnswer::Yes};
        window.click(window.label(Element::NewGame));
        const int opening = window.stones().indexOf('C') + 1;
        QVERIFY(window.pictureOf(opening) >= computerFirst);
        QVERIFY(window.pictureOf(opening) <= computerFirst + 4);

        const int playerCell = opening == 1 ? 2 : 1;
        window.clickCell(playerCell);
        QVERIFY(window.pictureOf(playerCell) >= playerFirst);
        QVERIFY(window.pictureOf(playerCell) <= playerFirst + 4);
        for (int cell = 1; cell <= 9; ++cell) {
            if (window.stone(cell) == QChar('C')) {
                QVERIFY(window.pictureOf(cell) >= computerFirst);
                QVERIFY(window.pictureOf(cell) <= computerFirst + 4);
            }
        }
    }

    void sideChangedAfterAGameKeepsThePictures() {
        Window window;
        window.setBoard("PP.CC.C..");
        window.clickCell(3);
        const int shown = window.pictureOf(3);
        window.click(window.label(Element::PlayAsO));
        QCOMPARE(window.pictureOf(3), shown);
    }

    void depthCaptions_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("1") << 1 << "Thinking Depth: 1 (LOL!!!)";
        QTest::newRow("2") << 2 << "Thinking Depth: 2 (Stupid)";
        QTest::newRow("3") << 3 << "Thinking Depth: 3 (Very Easy)";
        QTest::newRow("4") << 4 << "Thinking Depth: 4 (Easy)";
        QTest::newRow("5") << 5 << "Thinking Depth: 5 (Normal)";
        QTest::newRow("6") << 6 << "Thinking Depth: 6 (Invincible)";
        QTest::newRow("7") << 7 << "Thinking Depth: 7 (Invincible)";
        QTest::newRow("8") << 8 << "Thinking Depth: 8 (Invincible)";
    }

    void depthCaptions() {
        QFETCH(int, button);
        QFETCH(QString, caption);
        Window window;
        window.click(window.depthButton(button));
        QCOMPARE(window.label(Element::DepthCaption)->caption(), caption);
        QCOMPARE(int(window.mainWindow->game().depth()), button);
    }

    void aprilFools_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("caption");
        for (int button : {1, 3, 5, 8})
            QTest::addRow("1 April, button %d", button)
                << 4 << 1 << button << "Thinking Depth: 1 (Fool!)";
        QTest::newRow("2 April") << 4 << 2 << 5 << "Thinking Depth: 5 (Normal)";
        QTest::newRow("31 March") << 3 << 31 << 5 << "Thinking Depth: 5 (Normal)";
        QTest::newRow("1 May") << 5 << 1 << 5 << "Thinking Depth: 5 (Normal)";
        QTest::newRow("4 January") << 1 << 4 << 3 << "Thinking Depth: 3 (Very Easy)";
    }

    void aprilFools() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, button);
        QFETCH(QString, caption);
        Window window;
        window.runtime.date = {month, day};
        window.click(window.depthButton(button));
        QCOMPARE(window.label(Element::DepthCaption)->caption(), caption);
        QCOMPARE(int(window.mainWindow->game().depth()), caption.mid(16, 1).toInt());
    }

    // Computer on 5 and 6, player on 7; depth 1 chosen in the player's turn rates only what
    // completes a line at once.
    void depthChosenMidGameAppliesToTheNextMove() {
        Window window;
        window.setBoard("....CCP..");
        window.click(window.depthButton(1));
        window.clickCell(8);
        QCOMPARE(window.mainWindow->loadedInspector()->rating(9), QStringLiteral("0"));
        QCOMPARE(window.mainWindow->loadedInspector()->rating(4), QStringLiteral("1"));
    }

    void flashing_data() {
        QTest::addColumn<bool>("withNewGame");
        QTest::newRow("from the white New Game leaves") << true;
        QTest::newRow("from the design colour") << false;
    }

    void flashing() {
        QFETCH(bool, withNewGame);
        Window window;
        auto* timer = test::flashTimer(*window.mainWindow);
        if (withNewGame) {
            window.click(window.label(Element::NewGame));
            QCOMPARE(window.label(Element::NewGame)->backColor(), white);
        }
        window.setBoard("PP.CC.C..");
        window.clickCell(3);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);

        QList<ColorValue> colours;
        for (int i = 0; i < 5; ++i) {
            tick(window);
            colours << window.label(Element::NewGame)->backColor();
        }
        QCOMPARE(colours, (QList<ColorValue>{pureRed, pureGreen, pureBlue, pureRed, pureGreen}));
        window.click(window.label(Element::NewGame));
        QVERIFY(!timer->isActive());
        QCOMPARE(window.label(Element::NewGame)->backColor(), white);
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
