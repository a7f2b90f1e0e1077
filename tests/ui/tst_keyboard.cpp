// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing with the keys: 1 to 9, shifted or not, and the keypad's digits press the cells, Ctrl+N
// "New Game", Ctrl+Q closes, Space and Return the focused element, under the same rules as
// clicks. The board is one stop with a cursor over all nine cells, and the focus stays on it
// while the player plays.

#include "support/window.h"
#include "ui/keytable.h"

#include <QDialog>
#include <QTableWidget>
#include <QtTest>

using namespace morvel;
using morvel::test::Window;

namespace {

// An element to focus, or none: the focus stays on the window itself.
using Focus = std::optional<test::DesignElement>;

// The window shown and active, with the focus on `element`.
void focusOn(Window& window, Focus element) {
    window.mainWindow->show();
    window.mainWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.mainWindow.get()));
    if (element)
        window.element(*element)->setFocus(Qt::TabFocusReason);
}

// Every element that the keyboard can give the focus to, in the keyboard's order.
QList<test::DesignElement> keyboardStops() {
    QList<test::DesignElement> stops{{Element::Board}, {Element::NewGame}, {Element::About}};
    for (int i = 1; i <= 8; ++i)
        stops << test::DesignElement{Element::DepthButton, i};
    return stops << test::DesignElement{Element::Doubles} << test::DesignElement{Element::Singles}
                 << test::DesignElement{Element::PlayAsX} << test::DesignElement{Element::PlayAsO};
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(test::noWindowLeft()); }

    // A digit or a click plays the cell. A click takes the board's cursor there, which shows once
    // the board has the focus (after Tab); a digit leaves the cursor where it was, on the first
    // cell here, since a screen reader reads the cell the cursor reaches ahead of the move.
    void playingACellAndTheCursor_data() {
        QTest::addColumn<int>("key"); // 0 for a click
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("cursor");
        QTest::newRow("1") << int(Qt::Key_1) << 0 << 1 << 1;
        QTest::newRow("5") << int(Qt::Key_5) << 0 << 5 << 1;
        QTest::newRow("9") << int(Qt::Key_9) << 0 << 9 << 1;
        QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 7 << 1;
        QTest::newRow("shifted 3, as AZERTY gives it")
            << int(Qt::Key_3) << int(Qt::ShiftModifier) << 3 << 1;
        QTest::newRow("a click on 6") << 0 << 0 << 6 << 6;
        QTest::newRow("a click on 9") << 0 << 0 << 9 << 9;
    }

    void playingACellAndTheCursor() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, cell);
        QFETCH(int, cursor);
        Window window;
        window.mainWindow->show();
        window.mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.mainWindow.get()));
        if (key == 0)
            window.clickCell(cell);
        else
            QTest::keyClick(window.mainWindow.get(), Qt::Key(key),
                            Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window.stone(cell), QChar('P'));
        QCOMPARE(window.stones().count('C'), 1);
        QCOMPARE(window.state(), QStringLiteral("player's turn"));
        if (QApplication::focusWidget() != window.board())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.board());
        QCOMPARE(window.mainWindow->cursorCell(), cursor);
        for (int other = 1; other <= 9; ++other)
            QCOMPARE(window.cell(other)->cursorOn(), other == cursor);
    }

    void keyOnADisabledCellDoesNothing() {
        Window window;
        QTest::keyClick(window.mainWindow.get(), Qt::Key_5);
        const QString before = window.stones();
        const int computerCell = before.indexOf('C') + 1;
        QTest::keyClick(window.mainWindow.get(), Qt::Key(Qt::Key_0 + computerCell));
        QTest::keyClick(window.mainWindow.get(), Qt::Key_5);
        QCOMPARE(window.stones(), before);
    }

    void keysDuringTheSearchDoNothing() {
        Window window;
        bool pressed = false;
        window.runtime.onYield = [&] {
            if (!std::exchange(pressed, true)) {
                QTest::keyClick(window.mainWindow.get(), Qt::Key_9);
                QTest::keyClick(window.mainWindow.get(), Qt::Key_N, Qt::ControlModifier);
            }
        };
        QTest::keyClick(window.mainWindow.get(), Qt::Key_1);
        QCOMPARE(window.stones().count('P'), 1);
        QVERIFY(window.runtime.boxes.empty());
    }

    void controlNStartsANewGame() {
        Window window;
        QTest::keyClick(window.mainWindow.get(), Qt::Key_5);
        QTest::keyClick(window.mainWindow.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(window.runtime.boxes.size(), 1u);
        QCOMPARE(window.stones(), QStringLiteral("........."));
        QCOMPARE(window.reply(), QStringLiteral("Let's start..."));
    }

    void spaceAndReturnPressTheFocusedElement_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void spaceAndReturnPressTheFocusedElement() {
        QFETCH(int, key);
        Window window;
        QTest::keyClick(window.cell(4), Qt::Key(key));
        QCOMPARE(window.stone(4), QChar('P'));
        QTest::keyClick(window.depthButton(2), Qt::Key(key));
        QCOMPARE(int(window.mainWindow->game().depth()), 2);
        QTest::keyClick(window.depthButton(3), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(int(window.mainWindow->game().depth()), 2);
    }

    // A click gives no element the focus, so a mouse player never sees a focus frame.
    void clicksGiveNoFocus() {
        Window window;
        window.mainWindow->show();
        window.mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.mainWindow.get()));
        for (QWidget* element : {static_cast<QWidget*>(window.depthButton(3)),
                                 static_cast<QWidget*>(window.label(Element::PlayAsO)),
                                 static_cast<QWidget*>(window.option(Element::Doubles)),
                                 static_cast<QWidget*>(window.cell(2))})
            window.click(element);
        QCOMPARE(QApplication::focusWidget(), window.mainWindow.get());
        for (int cell = 1; cell <= 9; ++cell)
            QVERIFY(!window.cell(cell)->cursorOn());
        QTest::keyClick(window.mainWindow.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window.board());
        QVERIFY(window.cell(window.mainWindow->cursorCell())->cursorOn());
    }

    // Tab goes round the keyboard stops, passing over the elements disabled in a game.
    void tabStops_data() {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QList<test::DesignElement>>("stops");
        QTest::newRow("before a game") << "" << keyboardStops();
        // The side labels are disabled in a game.
        QTest::newRow("in a game") << "5" << keyboardStops().mid(0, 13);
    }

    void tabStops() {
        QFETCH(QString, moves);
        QFETCH(QList<test::DesignElement>, stops);
        Window window;
        for (QChar move : moves)
            window.clickCell(move.digitValue());
        focusOn(window, stops.last());
        QWidgetList visited, expected;
        for (const test::DesignElement& stop : stops) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
            expected << window.element(stop);
        }
        QCOMPARE(visited, expected);
    }

    // The arrows move the cursor over every cell, occupied ones too, and stop at the edges; Home
    // and End go to the corners; Space plays the cell under it where it is free.
    void boardCursor_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("keys"); // l r u d h e
        QTest::addColumn<int>("cursor");
        const QString empty(".........");
        QTest::newRow("right") << empty << "r" << 2;
        QTest::newRow("right to the edge") << empty << "rrrr" << 3;
        QTest::newRow("down to the edge") << empty << "dddd" << 7;
        QTest::newRow("down, right") << empty << "dr" << 5;
        QTest::newRow("left at the edge") << empty << "l" << 1;
        QTest::newRow("up at the edge") << empty << "u" << 1;
        QTest::newRow("end, up, left") << empty << "eul" << 5;
        QTest::newRow("end, home") << empty << "eh" << 1;
        QTest::newRow("onto occupied cells") << ".CP......"
                                             << "r" << 2;
        QTest::newRow("over occupied cells") << ".CP......"
                                             << "rr" << 3;
        QTest::newRow("down over occupied cells") << "...C..P.."
                                                  << "dd" << 7;
        QTest::newRow("back over occupied cells") << ".PC......"
                                                  << "eeuulll" << 1;
        QTest::newRow("at game over") << "CCCPP...."
                                      << "rd" << 5;
    }

    void boardCursor() {
        QFETCH(QString, board);
        QFETCH(QString, keys);
        QFETCH(int, cursor);
        Window window;
        window.setBoard(board);
        focusOn(window, {{Element::Board}});
        const QHash<QChar, Qt::Key> named{{'l', Qt::Key_Left}, {'r', Qt::Key_Right},
                                          {'u', Qt::Key_Up},   {'d', Qt::Key_Down},
                                          {'h', Qt::Key_Home}, {'e', Qt::Key_End}};
        for (QChar key : keys)
            QTest::keyClick(window.board(), named[key]);
        QCOMPARE(window.mainWindow->cursorCell(), cursor);
        for (int cell = 1; cell <= 9; ++cell)
            QCOMPARE(window.cell(cell)->cursorOn(), cell == cursor);
        QCOMPARE(QApplication::focusWidget(), window.board());
        QCOMPARE(window.stones(), board); // the arrows play nothing
    }

    void spaceOnTheBoardPlaysTheCellUnderTheCursor() {
        Window window;
        focusOn(window, {{Element::Board}});
        QTest::keyClick(window.board(), Qt::Key_Right);
        QTest::keyClick(window.board(), Qt::Key_Space);
        QCOMPARE(window.stone(2), QChar('P'));
        const QString after = window.stones();
        QTest::keyClick(window.board(), Qt::Key_Return); // occupied now: nothing
        QCOMPARE(window.stones(), after);
        QCOMPARE(window.mainWindow->cursorCell(), 2);
    }

    // With the focus on the bare window, as when the window opens, a key for the board acts on
    // it and brings the focus there, so that the next arrow or Space works and is heard.
    void boardKeysOnTheBareWindow_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("played"); // the cell the player's stone lands on, or 0
        QTest::newRow("a digit") << int(Qt::Key_6) << 1 << 6;
        QTest::newRow("Right") << int(Qt::Key_Right) << 2 << 0;
        QTest::newRow("Down") << int(Qt::Key_Down) << 4 << 0;
        QTest::newRow("End") << int(Qt::Key_End) << 9 << 0;
        QTest::newRow("Space") << int(Qt::Key_Space) << 1 << 1;
        QTest::newRow("Return") << int(Qt::Key_Return) << 1 << 1;
    }

    void boardKeysOnTheBareWindow() {
        QFETCH(int, key);
        QFETCH(int, cursor);
        QFETCH(int, played);
        Window window;
        window.mainWindow->show();
        window.mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.mainWindow.get()));
        QTRY_VERIFY(window.mainWindow->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), window.mainWindow.get());
        QTest::keyClick(window.mainWindow.get(), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), window.board());
        QCOMPARE(window.mainWindow->cursorCell(), cursor);
        QVERIFY(window.cell(cursor)->cursorOn());
        QCOMPARE(window.stones().count('C'), played ? 1 : 0);
        if (played)
            QCOMPARE(window.stone(played), QChar('P'));
        QTest::keyClick(window.board(), Qt::Key_Left);
        QCOMPARE(window.mainWindow->cursorCell(), cursor == 1 || cursor == 4 ? cursor : cursor - 1);
    }

    // Whatever element has the focus, a move leaves it on the board at the cell just played,
    // there when the computer has answered and at the end of the game; after the question box
    // of "New Game" the focus is back on the board.
    void focusStaysOnTheBoard_data() {
        QTest::addColumn<Focus>("focused");
        for (const test::DesignElement& stop : keyboardStops())
            QTest::newRow(qPrintable(stop.name())) << Focus(stop);
    }

    void focusStaysOnTheBoard() {
        QFETCH(Focus, focused);
        Window window;
        focusOn(window, focused);
        QWidget* focusDuringTheSearch = nullptr;
        window.runtime.onYield = [&] {
            focusDuringTheSearch = QApplication::focusWidget();
        };
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        QCOMPARE(focusDuringTheSearch, window.board());
        QCOMPARE(QApplication::focusWidget(), window.board());
        QCOMPARE(window.state(), QStringLiteral("player's turn"));

        window.setBoard("CC.P....P"); // the computer's top row is open: it wins
        QTest::keyClick(window.board(), Qt::Key_6);
        QCOMPARE(window.state(), QStringLiteral("game over"));
        QCOMPARE(QApplication::focusWidget(), window.board());

        window.element(*focused)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(window.runtime.boxes.size(), 1u);
        QCOMPARE(QApplication::focusWidget(), window.board());
    }

    // Where the program draws its own title bar, Ctrl+Q is the one way to close from the keyboard.
    void controlQClosesTheWindow_data() {
        QTest::addColumn<test::TitleBars>("titleBars");
        QTest::addColumn<Focus>("focused");
        const QList<std::pair<const char*, Focus>> stops{{"the bare window", std::nullopt},
                                                         {"board", {{Element::Board}}},
                                                         {"about", {{Element::About}}},
                                                         {"singles", {{Element::Singles}}}};
        for (const auto& [name, stop] : stops) {
            QTest::addRow("platform's title bar, %s", name) << test::TitleBars::Platform << stop;
            QTest::addRow("own title bar, %s", name) << test::TitleBars::Own << stop;
        }
    }

    void controlQClosesTheWindow() {
        QFETCH(test::TitleBars, titleBars);
        QFETCH(Focus, focused);
        Window window(titleBars);
        if (!focused)
            window.mainWindow->show();
        else
            focusOn(window, focused);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : window.mainWindow.get(),
                        Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!window.mainWindow->isVisible());
    }

    // The window's shortcuts, from the bare window: each does what its row of the key table says,
    // and a key close to one does nothing.
    void shortcuts_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << "new game";
        QTest::newRow("Ctrl+Shift+N") << int(Qt::Key_N) << (ctrl | shift) << "nothing";
        QTest::newRow("N") << int(Qt::Key_N) << 0 << "nothing";
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << ctrl << "closed";
        QTest::newRow("Ctrl+Shift+Q") << int(Qt::Key_Q) << (ctrl | shift) << "closed";
        QTest::newRow("Q") << int(Qt::Key_Q) << 0 << "nothing";
        QTest::newRow("R") << int(Qt::Key_R) << 0 << "repeated";
        QTest::newRow("Shift+R") << int(Qt::Key_R) << shift << "repeated";
        QTest::newRow("Ctrl+R") << int(Qt::Key_R) << ctrl << "nothing";
        QTest::newRow("B") << int(Qt::Key_B) << 0 << "board";
        QTest::newRow("Shift+B") << int(Qt::Key_B) << shift << "board";
        QTest::newRow("Ctrl+B") << int(Qt::Key_B) << ctrl << "nothing";
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "key list";
        QTest::newRow("Shift+F1") << int(Qt::Key_F1) << shift << "key list";
        QTest::newRow("Ctrl+F1") << int(Qt::Key_F1) << ctrl << "nothing";
    }

    void shortcuts() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        Window window;
        window.mainWindow->show();
        window.runtime.answers.push_back(BoxAnswer::No);
        QTest::keyClick(window.mainWindow.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const auto* list = window.mainWindow->findChild<QDialog*>("KeyList");
        const QString seen = !window.runtime.boxes.empty()     ? "new game"
                             : !window.mainWindow->isVisible() ? "closed"
                             : list && list->isVisible()       ? "key list"
                             : window.mainWindow->lastAnnouncement().startsWith("Board: ") ? "board"
                             : !window.mainWindow->lastAnnouncement().isEmpty() ? "repeated"
                                                                                : "nothing";
        QCOMPARE(seen, effect);
    }

    void controlQIsRefusedWhileTheComputerThinks() {
        Window window;
        window.mainWindow->show();
        bool closedMeanwhile = true;
        window.runtime.onYield = [&] {
            QTest::keyClick(window.mainWindow.get(), Qt::Key_Q, Qt::ControlModifier);
            closedMeanwhile = closedMeanwhile && !window.mainWindow->isVisible();
        };
        QTest::keyClick(window.mainWindow.get(), Qt::Key_5);
        QVERIFY(!closedMeanwhile);
        QVERIFY(window.mainWindow->isVisible());
    }

    // R tells again what was last told of the game, with the score: the move, the new game or
    // the end, which already holds the score; before any game the welcome; while the computer
    // thinks, that it does. The depth told since is not what it repeats.
    void repeatKey_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("repeated"); // %1 stands for what was told of the game
        QTest::newRow("before any game") << ""
                                         << "Welcome!!! Score: Me 0, You 0.";
        QTest::newRow("after a move") << "move"
                                      << "%1 Score: Me 0, You 0.";
        QTest::newRow("after a new game") << "new game"
                                          << "%1 Score: Me 0, You 0.";
        QTest::newRow("after the end") << "won"
                                       << "%1";
        QTest::newRow("after a depth") << "move, depth"
                                       << "%1 Score: Me 0, You 0.";
        QTest::newRow("while the computer thinks") << "thinking"
                                                   << "I'm thinking. Score: Me 0, You 0.";
    }

    void repeatKey() {
        QFETCH(QString, before);
        QFETCH(QString, repeated);
        Window window;
        focusOn(window, {{Element::Board}});
        QString told;
        QString heardWhileThinking;
        if (before.startsWith("move")) {
            QTest::keyClick(window.board(), Qt::Key_5);
            told = window.mainWindow->lastAnnouncement();
            QVERIFY(told.startsWith("Me row") && told.contains("after your row 2 column 2."));
        } else if (before == "new game") {
            QTest::keyClick(window.board(), Qt::Key_N, Qt::ControlModifier);
            told = window.mainWindow->lastAnnouncement();
        } else if (before == "won") {
            window.setBoard("PP.CC....");
            QTest::keyClick(window.board(), Qt::Key_3);
            told = window.mainWindow->lastAnnouncement();
            QVERIFY(told.endsWith("Score: Me 0, You 1."));
        } else if (before == "thinking") {
            bool pressed = false;
            window.runtime.onYield = [&] {
                if (!std::exchange(pressed, true)) {
                    QTest::keyClick(window.board(), Qt::Key_R);
                    heardWhileThinking = window.mainWindow->lastAnnouncement();
                }
            };
            QTest::keyClick(window.board(), Qt::Key_5);
            QVERIFY2(heardWhileThinking.endsWith(repeated), qPrintable(heardWhileThinking));
            return;
        }
        if (before.endsWith("depth"))
            QTest::keyClick(window.depthButton(3), Qt::Key_Space);
        const QString stones = window.stones();
        QTest::keyClick(window.board(), Qt::Key_R);
        if (repeated.contains("%1"))
            repeated = repeated.arg(told);
        QVERIFY2(window.mainWindow->lastAnnouncement().endsWith(repeated),
                 qPrintable(window.mainWindow->lastAnnouncement()));
        QCOMPARE(window.stones(), stones);
    }

    // Once a game is over a key on the board says so and names the way to the next game; it
    // plays nothing.
    void keysAfterTheEnd_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("a digit of an empty cell") << int(Qt::Key_7);
        QTest::newRow("a digit of a stone") << int(Qt::Key_1);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
    }

    void keysAfterTheEnd() {
        QFETCH(int, key);
        Window window;
        focusOn(window, {{Element::Board}});
        window.setBoard("PP.CC....");
        QTest::keyClick(window.board(), Qt::Key_3);
        QCOMPARE(window.state(), QStringLiteral("game over"));
        const QString stones = window.stones();
        QTest::keyClick(window.board(), Qt::Key(key));
        QVERIFY2(window.mainWindow->lastAnnouncement().endsWith(
                     "The game is over. New Game, Ctrl+N, starts the next one."),
                 qPrintable(window.mainWindow->lastAnnouncement()));
        QCOMPARE(window.stones(), stones);
        QCOMPARE(window.state(), QStringLiteral("game over"));
    }

    // In the player's turn a digit or Space on an occupied cell says that it is taken, and
    // changes nothing.
    void occupiedCellSaysItIsTaken_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("its digit") << int(Qt::Key_5);
        QTest::newRow("Space on it") << int(Qt::Key_Space);
    }

    void occupiedCellSaysItIsTaken() {
        QFETCH(int, key);
        Window window;
        focusOn(window, {{Element::Board}});
        QTest::keyClick(window.board(), Qt::Key_5);
        QTest::keyClick(window.board(), Qt::Key_Down);
        QTest::keyClick(window.board(), Qt::Key_Right);
        const QString stones = window.stones();
        QTest::keyClick(window.board(), Qt::Key(key));
        QVERIFY2(window.mainWindow->lastAnnouncement().endsWith("Row 2, column 2 is taken."),
                 qPrintable(window.mainWindow->lastAnnouncement()));
        QCOMPARE(window.stones(), stones);
        QCOMPARE(window.state(), QStringLiteral("player's turn"));
    }

    // Ctrl+? and F1 open a window that lists the keys as --help does, with the focus on the
    // list; Escape closes it. F1 on a style tells its tool tip instead.
    void keyList_data() {
        QTest::addColumn<Focus>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("opens");
        const int ctrl = Qt::ControlModifier;
        const int question = Qt::Key_Question;
        QTest::newRow("Ctrl+? on the bare window") << Focus() << question << ctrl << true;
        QTest::newRow("Ctrl+Shift+? on the board")
            << Focus(test::DesignElement{Element::Board}) << question
            << (ctrl | int(Qt::ShiftModifier)) << true;
        QTest::newRow("Ctrl+? on a style")
            << Focus(test::DesignElement{Element::Doubles}) << question << ctrl << true;
        QTest::newRow("F1 on the board")
            << Focus(test::DesignElement{Element::Board}) << int(Qt::Key_F1) << 0 << true;
        QTest::newRow("F1 on New Game")
            << Focus(test::DesignElement{Element::NewGame}) << int(Qt::Key_F1) << 0 << true;
        QTest::newRow("F1 on the bare window") << Focus() << int(Qt::Key_F1) << 0 << true;
        QTest::newRow("F1 on Doubles")
            << Focus(test::DesignElement{Element::Doubles}) << int(Qt::Key_F1) << 0 << false;
        QTest::newRow("F1 on Singles")
            << Focus(test::DesignElement{Element::Singles}) << int(Qt::Key_F1) << 0 << false;
        QTest::newRow("? alone") << Focus(test::DesignElement{Element::Board}) << question << 0
                                 << false;
    }

    void keyList() {
        QFETCH(Focus, focused);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, opens);
        Window window;
        focusOn(window, focused);
        QWidget* target =
            QApplication::focusWidget() ? QApplication::focusWidget() : window.mainWindow.get();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        auto* list = window.mainWindow->findChild<QDialog*>("KeyList");
        QCOMPARE(list && list->isVisible(), opens);
        if (!opens)
            return;
        QCOMPARE(list->windowTitle(), QStringLiteral("Keys"));
        auto* table = list->findChild<QTableWidget*>();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), int(keyTable.size()));
        for (int row = 0; row < table->rowCount(); ++row) {
            QCOMPARE(table->item(row, 0)->text(), QString::fromUtf8(keyTable[row].keys));
            QCOMPARE(table->item(row, 1)->text(), QString::fromUtf8(keyTable[row].what));
        }
        QTRY_COMPARE(QApplication::activeWindow(), list);
        QCOMPARE(QApplication::focusWidget(), table);
        // Each row as tall as its words need in the columns as they are shown.
        QList<int> shownHeights;
        for (int row = 0; row < table->rowCount(); ++row)
            shownHeights << table->rowHeight(row);
        table->resizeRowsToContents();
        for (int row = 0; row < table->rowCount(); ++row)
            QCOMPARE(table->rowHeight(row), shownHeights[row]);

        // Asked for again, the same list comes to the front.
        QTest::keyClick(window.mainWindow.get(), Qt::Key_Question, Qt::ControlModifier);
        QCOMPARE(window.mainWindow->findChildren<QDialog*>("KeyList").size(), 1);

        QTest::keyClick(table, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
        QTest::qWait(0); // the closed list is deleted once control returns to the event loop
        QVERIFY(!window.mainWindow->findChild<QDialog*>("KeyList"));
    }

    // Keys that play nothing and ask nothing. Off X11 and Wayland a scan code is no X keycode, so
    // the top row's keycodes there name no cell.
    void otherKeysDoNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("scanCode");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << int(Qt::Key_0) << 0 << 0 << "0";
        QTest::newRow("A") << int(Qt::Key_A) << 0 << 0 << "a";
        QTest::newRow("N") << int(Qt::Key_N) << 0 << 0 << "n";
        QTest::newRow("R") << int(Qt::Key_R) << 0 << 0 << "r";
        QTest::newRow("Ctrl+5") << int(Qt::Key_5) << int(Qt::ControlModifier) << 0 << "5";
        QTest::newRow("& with the keycode of the top row's first key")
            << int(Qt::Key_Ampersand) << 0 << 10 << "&";
        QTest::newRow("( with the keycode of the top row's fifth key")
            << int(Qt::Key_ParenLeft) << 0 << 14 << "(";
    }

    void otherKeysDoNothing() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, scanCode);
        QFETCH(QString, text);
        Window window;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::KeyboardModifiers(modifiers), quint32(scanCode), 0, 0,
                            text);
            QApplication::sendEvent(window.mainWindow.get(), &event);
        }
        QCOMPARE(window.stones(), QStringLiteral("........."));
        QVERIFY(window.runtime.boxes.empty());
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
