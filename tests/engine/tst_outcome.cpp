// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The outcome of a board, the test for a free cell and the completed lines.

#include "engine/board.h"
#include "support/boards.h"

#include <QtTest>

using morvel::test::board;

// Puts three questions to a board: who owns a completed line, whether a cell is free, and which
// lines one side holds. Each test slot runs once per row of the `_data` slot that shares its name,
// and builds its board from nine characters, row by row from the top left: C for the computer, P
// for the player, a dot for a free cell. The computer's side is 1 and the player's -1.
class TestOutcome : public QObject {
    Q_OBJECT
private slots:
    void winner_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty board") << "........." << 0;
        QTest::newRow("full board, no line") << "CPCCPPPCC" << 0;
        QTest::newRow("computer's top row") << "CCCPP...." << 1;
        QTest::newRow("player's left column") << "PC.PC.P.." << -1;
        QTest::newRow("computer's last diagonal") << "..C.C.C.." << 1;
        QTest::newRow("player's first diagonal") << "P.C.PC..P" << -1;
        QTest::newRow("two in a row are not a line") << "CC.PP...." << 0;
        QTest::newRow("mixed line is not a line") << "CPC......" << 0;
        // Two completed lines with different owners pin the order of examination. The left column
        // is the player's and the right one the computer's; the later line decides, so the result
        // is 1. A version that stopped at the first line found would return -1.
        QTest::newRow("later line overrides: right column over left") << "P.CP.CP.C" << 1;
        QTest::newRow("later line overrides: bottom row over top") << "CCC...PPP" << -1;
    }

    void winner() {
        QFETCH(QString, cells);
        QFETCH(int, expected);
        QCOMPARE(morvel::winner(board(cells.toStdString())), expected);
    }

    void hasEmptyCell_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty board") << "........." << true;
        // This row and the next put the free cell at either end of the board, which catches a scan
        // that stops one cell early or starts one late.
        QTest::newRow("one empty cell, the last") << "CPCCPPPC." << true;
        QTest::newRow("one empty cell, the first") << ".PCCPPPCC" << true;
        QTest::newRow("full board") << "CPCCPPPCC" << false;
        QTest::newRow("full board with a line") << "CCCPPCPCP" << false;
    }

    void hasEmptyCell() {
        QFETCH(QString, cells);
        QFETCH(bool, expected);
        QCOMPARE(morvel::hasEmptyCell(board(cells.toStdString())), expected);
    }

    // The lines are numbered in the order they are examined: rows, columns, diagonals.
    void completedLines_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<int>("side");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("none on an empty board") << "........." << 1 << QList<int>{};
        QTest::newRow("computer's top row") << "CCCPP...." << 1 << QList<int>{1};
        QTest::newRow("not the other side's") << "CCCPP...." << -1 << QList<int>{};
        QTest::newRow("player's middle row") << "C.CPPPC.." << -1 << QList<int>{2};
        // The computer holds 7, 8, 9 and 3, 6, 9. The three rows are numbered before the columns,
        // so the right column is 3 + 3 = 6.
        QTest::newRow("bottom row and right column") << "PPCC.CCCC" << 1 << QList<int>{3, 6};
        QTest::newRow("left column") << "CP.CP.C.." << 1 << QList<int>{4};
        QTest::newRow("middle column") << "CP.CP..P." << -1 << QList<int>{5};
        QTest::newRow("first diagonal") << "P.C.PC..P" << -1 << QList<int>{7};
        QTest::newRow("last diagonal") << "..C.C.C.." << 1 << QList<int>{8};
        QTest::newRow("a row and a diagonal at once") << "PPPCPC.CP" << -1 << QList<int>{1, 7};
        QTest::newRow("two in a row are not a line") << "CC.PP...." << 1 << QList<int>{};
    }

    void completedLines() {
        QFETCH(QString, cells);
        QFETCH(int, side);
        QFETCH(QList<int>, lines);
        const std::vector<int> owned =
            morvel::completedLines(board(cells.toStdString()), static_cast<std::int16_t>(side));
        // Copied into a QList to match the expected type. The order counts as well: {6, 3} would
        // not pass for {3, 6}.
        QCOMPARE(QList<int>(owned.begin(), owned.end()), lines);
    }
};

QTEST_APPLESS_MAIN(TestOutcome)
#include "tst_outcome.moc"
