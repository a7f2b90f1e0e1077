// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The outcome of a board and the test for a free cell.

#include "engine/board.h"
#include "support/boards.h"

#include <QtTest>

using morvel::test::board;

// Checks win() and notfull() on fixed boards. A line of X, the computer, gives 1, a line of O, the
// player, gives -1, and no line gives 0.
class TestOutcome : public QObject {
    Q_OBJECT
private slots:
    void win_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty board") << "........." << 0;
        QTest::newRow("full board, no line") << "XOXXOOOXX" << 0;
        QTest::newRow("computer's top row") << "XXXOO...." << 1;
        QTest::newRow("player's left column") << "OX.OX.O.." << -1;
        QTest::newRow("computer's last diagonal") << "..X.X.X.." << 1;
        QTest::newRow("player's first diagonal") << "O.X.OX..O" << -1;
        QTest::newRow("two in a row are not a line") << "XX.OO...." << 0;
        QTest::newRow("mixed line is not a line") << "XOX......" << 0;
        QTest::newRow("later line overrides: right column over left") << "O.XO.XO.X" << 1;
        QTest::newRow("later line overrides: bottom row over top") << "XXX...OOO" << -1;
    }

    void win() {
        QFETCH(QString, cells);
        QFETCH(int, expected);
        QCOMPARE(morvel::win(board(cells.toStdString())), expected);
    }

    void notfull_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<int>("expected");
        // A free cell is reported as -1, not 1; a full board gives 0.
        QTest::newRow("empty board") << "........." << -1;
        // Gaps at the last and the first cell catch a scan that stops or starts one cell off.
        QTest::newRow("one empty cell, the last") << "XOXXOOOX." << -1;
        QTest::newRow("one empty cell, the first") << ".OXXOOOXX" << -1;
        QTest::newRow("full board") << "XOXXOOOXX" << 0;
        // A completed line makes no difference to notfull(), which looks just for an empty cell.
        QTest::newRow("full board with a line") << "XXXOOXOXO" << 0;
    }

    void notfull() {
        QFETCH(QString, cells);
        QFETCH(int, expected);
        QCOMPARE(morvel::notfull(board(cells.toStdString())), expected);
    }
};

QTEST_APPLESS_MAIN(TestOutcome)
#include "tst_outcome.moc"
