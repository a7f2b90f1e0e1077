// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The look-ahead: values of known boards in both styles, and how the settings are read.

#include "engine/search.h"
#include "support/boards.h"

#include <QtTest>

#include <cmath>

using morvel::test::board;

namespace {

// Settings of a fixed depth and style that count every read of each.
class CountingSettings : public morvel::SearchSettings {
public:
    // Both limits are fixed for the object's life in these tests; what changes is the counters,
    // which are mutable because the getters are const.
    CountingSettings(std::int16_t depth, bool doubles)
        : depth(depth)
        , doublesSelected(doubles) {}
    std::int16_t maxdepth() const override {
        ++depthReads;
        return depth;
    }
    bool doubles() const override {
        ++styleReads;
        return doublesSelected;
    }

    std::int16_t depth;
    bool doublesSelected;
    mutable int depthReads = 0;
    mutable int styleReads = 0;
};

} // namespace

// Calls xmove() for a computer's stone and omove() for a player's, and checks the value of that
// stone. A completed line is worth 1 or -1. A reply's value is divided by 2 with doubles or by 10
// with singles, and the best one is multiplied by the number of replies that share it.
class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void values_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<bool>("computerMoves");
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("maxdepth");
        QTest::addColumn<bool>("doubles");
        QTest::addColumn<double>("expected");

        // Computer on 5 and 6, player on 7 and 8.
        const QString threat = "....XXOO.";
        QTest::newRow("immediate win, doubles") << threat << true << 4 << 5 << true << 1.0;
        QTest::newRow("immediate win, singles") << threat << true << 4 << 5 << false << 1.0;
        // After 9 the computer threatens 1, 3 and 4. Blocking any one leaves two wins, worth 2 x
        // (1 / 2) = 1; three such replies tie, so 3 x (1 / 2) = 1.5.
        QTest::newRow("three double threats, doubles") << threat << true << 9 << 5 << true << 1.5;
        // The same steps with 10: 2 x (1 / 10) = 0.2, then 3 x (0.2 / 10) = 0.06.
        QTest::newRow("three double threats, singles") << threat << true << 9 << 5 << false << 0.06;
        // None of these stones blocks 9, where the player completes 7-8-9: -1 / 2 or -1 / 10.
        for (int move : {1, 2, 3}) {
            QTest::addRow("player then wins on 9, doubles, cell %d", move)
                << threat << true << move << 5 << true << -0.5;
            QTest::addRow("player then wins on 9, singles, cell %d", move)
                << threat << true << move << 5 << false << -0.1;
        }

        QTest::newRow("depth 1, completing stone") << "XX.OO...." << true << 3 << 1 << true << 1.0;
        // Cell 6 stops the player's 4-5-6 but completes nothing, and depth 1 looks no further, so
        // the value is 0.
        QTest::newRow("depth 1, any other stone") << "XX.OO...." << true << 6 << 1 << false << 0.0;
        QTest::newRow("player's completing stone at any depth")
            << "XX.OO...." << false << 6 << 8 << true << -1.0;
        QTest::newRow("last empty cell, no line") << "XOXXOOOX." << true << 9 << 8 << true << 0.0;
        // The player's three winning replies (2, 7 and 9) tie: 3 x (-1 / 2).
        QTest::newRow("ties multiply") << "O.O.O...." << true << 6 << 2 << true << -1.5;
    }

    void values() {
        QFETCH(QString, cells);
        QFETCH(bool, computerMoves);
        QFETCH(int, move);
        QFETCH(int, maxdepth);
        QFETCH(bool, doubles);
        QFETCH(double, expected);

        const morvel::Table table = board(cells.toStdString());
        // Kept to show that the stones tried during the search leave the caller's table as it was.
        const morvel::Table before = table;
        const CountingSettings settings(static_cast<std::int16_t>(maxdepth), doubles);
        const auto search = computerMoves ? morvel::xmove : morvel::omove;
        const double value = search(table, static_cast<std::int16_t>(move), 1, settings);
        // QCOMPARE allows doubles a small relative error, which products such as 3 x (0.2 / 10)
        // need.
        QCOMPARE(value, expected);
        QCOMPARE(table, before);
    }

    void fullBoardIsZeroTimesTheStartValue() {
        const CountingSettings settings(8, true);
        // Either side's stone on 9 fills the board without completing a line, so there is no reply
        // to weigh and the count of ties stays 0.
        const morvel::Table lastCellOpen = board("XOXXOOOX.");
        QVERIFY(!std::signbit(morvel::xmove(lastCellOpen, 9, 1, settings)));
        // Zero times a negative start value is -0. It compares equal to 0, so the sign has to be
        // tested by itself.
        QVERIFY(std::signbit(morvel::omove(lastCellOpen, 9, 1, settings)));
        QVERIFY(morvel::omove(lastCellOpen, 9, 1, settings) == 0);
    }

    // The depth is read at every node and the style for every child weighed, never at a leaf.
    void settingsAreReadAtEveryNode() {
        const CountingSettings leafOnly(1, false);
        morvel::xmove(board("........."), 5, 1, leafOnly);
        QCOMPARE(leafOnly.depthReads, 1);
        QCOMPARE(leafOnly.styleReads, 0);

        const CountingSettings twoPlies(2, false);
        morvel::xmove(board("O........"), 5, 1, twoPlies);
        // Two stones leave seven empty cells: one depth read for the first stone and one for each
        // reply, with one style read per reply.
        QCOMPARE(twoPlies.depthReads, 1 + 7);
        QCOMPARE(twoPlies.styleReads, 7);
    }
};

QTEST_APPLESS_MAIN(TestSearch)
#include "tst_search.moc"
