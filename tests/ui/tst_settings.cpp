// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's settings: the side and the pictures it chooses, the depth and its caption, and
// the flashing of "New Game" between games.

#include "elements/buttonlabel.h"
#include "elements/colorvalue.h"
#include "support/window.h"

#include <QTimer>
#include <QtTest>

using namespace morvel;
using morvel::test::Window;

namespace {

// Emits the timer's timeout by hand, so that a test steps through the flashing without waiting for
// the interval. QVERIFY returns only from this helper: a failure is recorded here, but the calling
// test runs on.
void tick(const Window& window) {
    QVERIFY(QMetaObject::invokeMethod(test::flashTimer(*window.mainWindow), "timeout"));
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every data row, when the test's local Window has gone out of scope,
    // so no window may outlive its test.
    void cleanup() { QVERIFY(test::noWindowLeft()); }

    void sideLabels() {
        Window window;
        window.click(window.label(Element::PlayAsO));
        QCOMPARE(window.label(Element::PlayAsO)->foreColor(), pureRed);
        QCOMPARE(window.label(Element::PlayAsX)->foreColor(), black);
        window.click(window.label(Element::PlayAsX));
        QCOMPARE(window.label(Element::PlayAsX)->foreColor(), pureRed);
        QCOMPARE(window.label(Element::PlayAsO)->foreColor(), black);
        // A second click on the chosen label must leave it chosen: the two labels work as a pair
        // of which one is red, not as toggles.
        window.click(window.label(Element::PlayAsX));
        QCOMPARE(window.label(Element::PlayAsX)->foreColor(), pureRed);
        QCOMPARE(window.label(Element::PlayAsO)->foreColor(), black);
    }

    void sideChoosesThePictures_data() {
        QTest::addColumn<test::DesignElement>("side");
        QTest::addColumn<int>("playerFirst");
        QTest::addColumn<int>("computerFirst");
        // Each number is the first of five in a row. As X the player's stones show pictures 1 to 5
        // and the computer's 11 to 15; as O the ranges change places.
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
        // indexOf counts from 0 and cells from 1, so "....C...." gives 5. Without a computer's
        // stone the result would be 0, which is no cell.
        const int opening = window.stones().indexOf('C') + 1;
        QVERIFY(window.pictureOf(opening) >= computerFirst);
        QVERIFY(window.pictureOf(opening) <= computerFirst + 4);

        // Only the opening stone is on the board, so cell 1 is free unless the computer took it,
        // and then cell 2 is.
        const int playerCell = opening == 1 ? 2 : 1;
        window.clickCell(playerCell);
        QVERIFY(window.pictureOf(playerCell) >= playerFirst);
        QVERIFY(window.pictureOf(playerCell) <= playerFirst + 4);
        // Covers the computer's reply as well as its opening stone.
        for (int cell = 1; cell <= 9; ++cell) {
            if (window.stone(cell) == QChar('C')) {
                QVERIFY(window.pictureOf(cell) >= computerFirst);
                QVERIFY(window.pictureOf(cell) <= computerFirst + 4);
            }
        }
    }

    void sideChangedAfterAGameKeepsThePictures() {
        Window window;
        // The player holds 1 and 2, so the click on 3 completes the top row and ends the game
        // before the side changes.
        window.setBoard("PP.CC.C..");
        window.clickCell(3);
        const int shown = window.pictureOf(3);
        window.click(window.label(Element::PlayAsO));
        QCOMPARE(window.pictureOf(3), shown);
    }

    // A depth button shows the game's depth in the caption, and for a screen reader which button
    // is the chosen one; the words and the 1 April rule are the game's. On a plain day and on
    // 1 April, where every button chooses depth 1.
    void depthButtons_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("button");
        for (int button = 1; button <= 8; ++button) {
            // The values go in as month, day, button: 1 << 4 is 4 January, and 4 << 1 in the other
            // row is 1 April.
            QTest::addRow("button %d", button) << 1 << 4 << button;
            QTest::addRow("1 April, button %d", button) << 4 << 1 << button;
        }
    }

    void depthButtons() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, button);
        Window window;
        // The date has to be set before the click, because the click is what chooses the depth.
        window.runtime.date = {month, day};
        window.click(window.depthButton(button));
        const Game& game = window.mainWindow->game();
        QCOMPARE(int(game.depth()), month == 4 ? 1 : button);
        QCOMPARE(window.label(Element::DepthCaption)->caption(), game.depthInWords());
        QCOMPARE(window.mainWindow->lastAnnouncement(), game.depthInWords());
        // Exactly one button may be checked, the one of the game's depth and not the one clicked:
        // button 8 on 1 April leaves button 1 checked.
        for (int i = 1; i <= 8; ++i) {
            const auto* depthButton = qobject_cast<const ButtonLabel*>(window.depthButton(i));
            QCOMPARE(depthButton->isChecked(), i == game.depth());
        }
    }

    // Computer on 5 and 6, player on 7; depth 1 chosen in the player's turn rates only what
    // completes a line at once.
    void depthChosenMidGameAppliesToTheNextMove() {
        Window window;
        window.setBoard("....CCP..");
        window.click(window.depthButton(1));
        window.clickCell(8);
        // Cell 9 would block the player's 7 and 8, but at depth 1 that threat counts for nothing;
        // cell 4 completes 4, 5, 6 for the computer.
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
        // Completes the player's top row; the end of the game is what starts the timer.
        window.clickCell(3);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);

        // Five ticks run past the end of the three colours, so the list shows both that the cycle
        // begins with red, whatever colour the label had before, and that blue is followed by red
        // again.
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
