// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's move against a recording fake of its observer: what it tells while the computer
// thinks and in which order, the ratings, the candidates and the random pick, the picture and the
// comment.

#include "engine/movechoice.h"
#include "engine/numbers.h"
#include "support/boards.h"
#include "support/randomqueue.h"

#include <QtTest>

#include <deque>

using morvel::test::board;

namespace {

// Plays every part the move choice plays with, recording all calls in one order.
class RecordingHost : public morvel::SearchSettings,
                      public morvel::MoveObserver,
                      public morvel::Chance,
                      public morvel::CommentTexts {
public:
    morvel::MoveContext context() { return {*this, !playsX, *this, *this, *this}; }

    std::int16_t depthLimit() const override { return depth; }
    morvel::SearchStyle style() const override {
        return doublesSelected ? morvel::SearchStyle::Doubles : morvel::SearchStyle::Singles;
    }
    void thinking() override { record("thinking"); }
    void considering(std::int16_t cell) override { record("considering " + std::to_string(cell)); }
    void searching(std::int16_t cell) override { record("searching " + std::to_string(cell)); }
    void rated(std::int16_t cell, double rating) override {
        ratings[cell - 1] =
            rating == morvel::occupiedRating ? "occupied" : morvel::decimalText(rating);
        record("rated " + std::to_string(cell));
    }
    void reseed() override { record("reseed"); }
    float draw() override {
        record("draw");
        return draws.next();
    }
    std::string comment(int number) const override {
        commentNumber = number;
        return "comment " + std::to_string(number);
    }

    std::int16_t depth = 5;
    bool doublesSelected = false;
    bool playsX = true;
    morvel::test::RandomQueue draws;
    std::array<std::string, 9> ratings;
    mutable int commentNumber = 0;
    QStringList calls;

private:
    void record(const std::string& call) { calls << QString::fromStdString(call); }
};

} // namespace

class TestMoveChoice : public QObject {
    Q_OBJECT
private slots:
    // Thinking comes first, then the reseed; each cell is considered and rated in turn, and an
    // empty one searched between the two, so that a style chosen in that moment applies to that
    // cell; the draws come after the last rating.
    void theObserverHearsEachStepInOrder() {
        RecordingHost host;
        host.depth = 1;
        const morvel::Board position = board("C.CP.PPC.");
        morvel::chooseComputerMove(position, host.context());
        QStringList expected{"thinking", "reseed"};
        for (int cell = 1; cell <= 9; ++cell) {
            expected << QStringLiteral("considering %1").arg(cell);
            if (position[cell] == 0)
                expected << QStringLiteral("searching %1").arg(cell);
            expected << QStringLiteral("rated %1").arg(cell);
        }
        // Cell 2 completes the top row: after the pick and the picture, the comment is drawn.
        expected << "draw"
                 << "draw"
                 << "draw";
        QCOMPARE(host.calls, expected);
    }

    void ratings_data() {
        QTest::addColumn<bool>("doubles");
        QTest::addColumn<QStringList>("ratings");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("taunt");
        // Computer on 5 and 6, player on 7 and 8.
        QTest::newRow("doubles prefers three threats")
            << true << QStringList{"-0.5",     "-0.5",     "-0.5",     "1",  "occupied",
                                   "occupied", "occupied", "occupied", "1.5"}
            << 9 << true;
        QTest::newRow("singles prefers the immediate win")
            << false << QStringList{"-0.1",     "-0.1",     "-0.1",     "1",   "occupied",
                                    "occupied", "occupied", "occupied", "0.06"}
            << 4 << true;
    }

    void ratings() {
        QFETCH(bool, doubles);
        QFETCH(QStringList, ratings);
        QFETCH(int, chosen);
        QFETCH(bool, taunt);
        RecordingHost host;
        host.doublesSelected = doubles;
        host.draws = {0.5f, 0.5f, 0.5f};
        const morvel::ChosenMove move =
            morvel::chooseComputerMove(board("....CCPP."), host.context());
        QCOMPARE(int(move.cell), chosen);
        for (int cell = 0; cell < 9; ++cell)
            QCOMPARE(QString::fromStdString(host.ratings[cell]), ratings[cell]);
        QVERIFY(taunt ? host.commentNumber >= 1 && host.commentNumber <= 10
                      : host.commentNumber >= 21);
        QCOMPARE(move.comment, "comment " + std::to_string(host.commentNumber));
    }

    // Four candidates share the best rating at depth 1 (no cell wins at once); the index is
    // r x (n - 1) rounded half to even.
    void pick_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("chosen");
        QTest::newRow("single empty cell") << "CPCCPPPC." << 0.7f << 9;
        QTest::newRow("two: r 0.5 rounds to the first") << "CPCCPPP.." << 0.5f << 8;
        QTest::newRow("two: r above 0.5, the second") << "CPCCPPP.." << 0.51f << 9;
        QTest::newRow("three: 0.25 is still the first") << "PCCCPP..." << 0.25f << 7;
        QTest::newRow("three: just above 0.25, the middle") << "PCCCPP..." << 0.2501f << 8;
        QTest::newRow("three: 0.75 rounds to the last") << "PCCCPP..." << 0.75f << 9;
        // r x 3 is 2.5 in single precision but a little more in double: the last of four.
        QTest::newRow("four: the index is taken in double precision")
            << "CP..PC..P" << 13981014 / 16777216.0f << 8;
    }

    void pick() {
        QFETCH(QString, cells);
        QFETCH(float, r);
        QFETCH(int, chosen);
        RecordingHost host;
        host.depth = 1;
        host.draws = {r};
        const morvel::ChosenMove move =
            morvel::chooseComputerMove(board(cells.toStdString()), host.context());
        QCOMPARE(int(move.cell), chosen);
        QCOMPARE(host.calls.count("draw"), 2); // the pick and the picture; no comment for 0
        QCOMPARE(move.comment, std::string("It's your turn..."));
    }

    // Over an even grid of draws, the end candidates come up half as often as those between.
    void pickDistribution_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QList<int>>("shares");
        QTest::newRow("two candidates") << "CPCCPPP.." << QList<int>{0, 0, 0, 0, 0, 0, 0, 2, 2};
        QTest::newRow("three candidates") << "PCCCPP..." << QList<int>{0, 0, 0, 0, 0, 0, 1, 2, 1};
    }

    void pickDistribution() {
        QFETCH(QString, cells);
        QFETCH(QList<int>, shares);
        const int steps = 400;
        QList<int> counts(9);
        for (int k = 0; k < steps; ++k) {
            RecordingHost host;
            host.depth = 1;
            host.draws = {(k + 0.5f) / steps};
            ++counts[morvel::chooseComputerMove(board(cells.toStdString()), host.context()).cell -
                     1];
        }
        const int total = std::accumulate(shares.begin(), shares.end(), 0);
        for (int cell = 0; cell < 9; ++cell)
            QCOMPARE(counts[cell], steps * shares[cell] / total);
    }

    void pictureFollowsTheSide_data() {
        QTest::addColumn<bool>("playerPlaysX");
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("picture");
        // The computer takes the other side's pictures: 11 to 15 when the player has X, 1 to 5
        // when the player has O. The offset is r x 4, rounded: 0.125 x 4 = 0.5 gives 0, and 0.9999
        // x 4 gives 4.
        QTest::newRow("player X, lowest draw") << true << 0.0f << 11;
        QTest::newRow("player X, highest draw") << true << 0.9999f << 15;
        QTest::newRow("player X, 0.125 rounds down to even") << true << 0.125f << 11;
        QTest::newRow("player O, lowest draw") << false << 0.0f << 1;
        QTest::newRow("player O, middle draw") << false << 0.5f << 3;
        QTest::newRow("player O, highest draw") << false << 0.9999f << 5;
    }

    void pictureFollowsTheSide() {
        QFETCH(bool, playerPlaysX);
        QFETCH(float, r);
        QFETCH(int, picture);
        RecordingHost host;
        host.depth = 1;
        host.playsX = playerPlaysX;
        host.draws = {0.0f, r};
        QCOMPARE(morvel::chooseComputerMove(board("CPCCPPPC."), host.context()).picture, picture);
    }

    void commentNumber_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("number");
        // The computer wins at once on 3.
        QTest::newRow("taunt, lowest draw") << "CC.PP.P.." << 0.0f << 1;
        QTest::newRow("taunt, 0.5 gives 5.5, rounded to 6") << "CC.PP.P.." << 0.5f << 6;
        QTest::newRow("taunt, highest draw") << "CC.PP.P.." << 0.9999f << 10;
        // 9r + 1 is exactly 4.5 in single precision, a little more in double.
        QTest::newRow("taunt, single precision 4.5 rounds to 4")
            << "CC.PP.P.." << 6524473 / 16777216.0f << 4;
        // 9r + 1 is exactly 7.5 in single precision, a little less in double.
        QTest::newRow("taunt, single precision 7.5 rounds to 8")
            << "CC.PP.P.." << 12116878 / 16777216.0f << 8;
        // The player has two open lines; the computer can block only one.
        QTest::newRow("lament, lowest draw") << "PP.PCC..." << 0.0f << 21;
        QTest::newRow("lament, highest draw") << "PP.PCC..." << 0.9999f << 30;
        QTest::newRow("lament, single precision 21.5 rounds to 22")
            << "PP.PCC..." << 932067 / 16777216.0f << 22;
    }

    void commentNumber() {
        QFETCH(QString, cells);
        QFETCH(float, r);
        QFETCH(int, number);
        RecordingHost host;
        host.depth = 2;
        host.draws = {0.0f, 0.0f, r};
        morvel::chooseComputerMove(board(cells.toStdString()), host.context());
        QCOMPARE(host.commentNumber, number);
        QCOMPARE(host.calls.count("draw"), 3);
    }
};

// The class with Q_OBJECT is declared in this source file, so the .moc include below has to stay:
// it brings in the code that moc generates for it.
QTEST_APPLESS_MAIN(TestMoveChoice)
#include "tst_movechoice.moc"
