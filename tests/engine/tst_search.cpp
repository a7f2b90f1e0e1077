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
    CountingSettings(std::int16_t depth, bool doubles)
        : depth(depth)
        , doublesSelected(doubles) {}
    std::int16_t depthLimit() const override {
        ++depthReads;
        return depth;
    }
    morvel::SearchStyle style() const override {
        ++styleReads;
        return doublesSelected ? morvel::SearchStyle::Doubles : morvel::SearchStyle::Singles;
    }

    std::int16_t depth;
    bool doublesSelected;
    // Mutable because the overrides that count are const, and the tests hold their settings as
    // const objects.
    mutable int depthReads = 0;
    mutable int styleReads = 0;
};

} // namespace

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    // The expected values follow one rule: a reply's value counts for a half in Doubles and a
    // tenth in Singles at each level, and a best value shared by several replies is multiplied by
    // their number.
    void values_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<bool>("computerMoves");
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("depthLimit");
        QTest::addColumn<bool>("doubles");
        QTest::addColumn<double>("expected");

        // Computer on 5 and 6, player on 7 and 8.
        const QString threat = "....CCPP.";
        QTest::newRow("immediate win, doubles") << threat << true << 4 << 5 << true << 1.0;
        QTest::newRow("immediate win, singles") << threat << true << 4 << 5 << false << 1.0;
        // After 9 the computer threatens 1, 3 and 4. The player's best replies each block one and
        // leave two wins: 2 x 1/2 = 1. Three such replies tie, so 3 x 1/2 = 1.5, more than the 1
        // for winning at once on 4.
        QTest::newRow("three double threats, doubles") << threat << true << 9 << 5 << true << 1.5;
        // The same tree in tenths: 2 x 1/10 = 0.2, then 3 x 0.2/10 = 0.06, well below the
        // immediate win.
        QTest::newRow("three double threats, singles") << threat << true << 9 << 5 << false << 0.06;
        for (int move : {1, 2, 3}) {
            QTest::addRow("player then wins on 9, doubles, cell %d", move)
                << threat << true << move << 5 << true << -0.5;
            QTest::addRow("player then wins on 9, singles, cell %d", move)
                << threat << true << move << 5 << false << -0.1;
        }

        QTest::newRow("depth 1, completing stone") << "CC.PP...." << true << 3 << 1 << true << 1.0;
        // Cell 6 blocks the player's row 2 and still rates 0: at depth 1 no reply is weighed, only
        // whether the stone itself completes a line.
        QTest::newRow("depth 1, any other stone") << "CC.PP...." << true << 6 << 1 << false << 0.0;
        QTest::newRow("player's completing stone at any depth")
            << "CC.PP...." << false << 6 << 8 << true << -1.0;
        QTest::newRow("last empty cell, no line") << "CPCCPPPC." << true << 9 << 8 << true << 0.0;
        // The player's three winning replies (2, 7 and 9) tie: 3 x (-1 / 2).
        QTest::newRow("ties multiply") << "P.P.P...." << true << 6 << 2 << true << -1.5;
    }

    void values() {
        QFETCH(QString, cells);
        QFETCH(bool, computerMoves);
        QFETCH(int, move);
        QFETCH(int, depthLimit);
        QFETCH(bool, doubles);
        QFETCH(double, expected);

        const morvel::Board position = board(cells.toStdString());
        const morvel::Board before = position;
        const CountingSettings settings(static_cast<std::int16_t>(depthLimit), doubles);
        const auto rate = computerMoves ? morvel::rateComputerMove : morvel::ratePlayerMove;
        // The 1 is the depth of the rated stone itself, so a limit of 1 makes it a leaf.
        const double value = rate(position, static_cast<std::int16_t>(move), 1, settings);
        // QCOMPARE allows doubles a tiny relative error, but an expected 0 must be matched
        // exactly; -0 still passes as 0.
        QCOMPARE(value, expected);
        QCOMPARE(position, before);
    }

    // Minus zero compares equal to zero, so only the sign bit tells the two results apart: plus
    // zero after the computer's last stone, minus zero after the player's.
    void fullBoardIsZeroTimesTheStartValue() {
        const CountingSettings settings(8, true);
        const morvel::Board lastCellOpen = board("CPCCPPPC.");
        QVERIFY(!std::signbit(morvel::rateComputerMove(lastCellOpen, 9, 1, settings)));
        QVERIFY(std::signbit(morvel::ratePlayerMove(lastCellOpen, 9, 1, settings)));
        QVERIFY(morvel::ratePlayerMove(lastCellOpen, 9, 1, settings) == 0);
    }

    // The depth is read at every node and the style for every child weighed, never at a leaf.
    void settingsAreReadAtEveryNode() {
        const CountingSettings leafOnly(1, false);
        morvel::rateComputerMove(board("........."), 5, 1, leafOnly);
        QCOMPARE(leafOnly.depthReads, 1);
        QCOMPARE(leafOnly.styleReads, 0);

        const CountingSettings twoPlies(2, false);
        morvel::rateComputerMove(board("P........"), 5, 1, twoPlies);
        // With 1 and 5 taken, seven replies remain. The rated stone reads the depth once and each
        // reply, a leaf at depth 2, once more; the style is read once per reply weighed.
        QCOMPARE(twoPlies.depthReads, 1 + 7);
        QCOMPARE(twoPlies.styleReads, 7);
    }
};

QTEST_APPLESS_MAIN(TestSearch)
#include "tst_search.moc"
