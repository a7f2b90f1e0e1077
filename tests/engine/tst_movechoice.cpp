// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's move against a recording fake of the window: what the window shows while the
// computer thinks and in which order, the ratings it writes, the candidates and the random pick,
// the picture and the comment.

#include "engine/movechoice.h"
#include "support/boards.h"

#include <QtTest>

#include <deque>

using morvel::test::board;

namespace {

// Plays every part the move choice plays with, recording all calls in one order.
class RecordingHost : public morvel::MoveSettings,
                      public morvel::MoveView,
                      public morvel::Chance,
                      public morvel::CommentTexts {
public:
    morvel::MoveHost parts() { return {*this, *this, *this, *this}; }

    std::int16_t maxdepth() const override { return depth; }
    bool doubles() const override { return doublesSelected; }
    void showText(const std::string& text) override { record("chat " + text); }
    void advanceProgress(std::int16_t cell) override { record("process " + std::to_string(cell)); }
    void yieldToEvents() override { record("yield"); }
    void writeInspector(int box, const std::string& text) override {
        inspector[box] = text;
        record("inspector " + std::to_string(box) + " " + text);
    }
    bool playerPlaysX() const override { return playsX; }
    void reseed() override { record("reseed"); }
    float draw() override {
        record("draw");
        const float r = draws.empty() ? 0.0f : draws.front();
        if (!draws.empty())
            draws.pop_front();
        return r;
    }
    std::string comment(int number) const override {
        commentNumber = number;
        return "comment " + std::to_string(number);
    }

    std::int16_t depth = 5;
    bool doublesSelected = false;
    bool playsX = true;
    std::deque<float> draws;
    std::array<std::string, 9> inspector;
    mutable int commentNumber = 0;
    QStringList calls;

private:
    void record(const std::string& call) { calls << QString::fromStdString(call); }
};

} // namespace

class TestMoveChoice : public QObject {
    Q_OBJECT
private slots:
    // "I'm thinking..." comes first; each cell's bar shows while it is rated and its rating is
    // written; the window's events run before each empty cell is rated, so that a style chosen
    // then applies to that cell; the bar ends past the last cell before the pick.
    void whatTheWindowShowsInOrder() {
        RecordingHost host;
        host.depth = 1;
        const morvel::Table table = board("X.XO.OOX.");
        morvel::majormove(table, host.parts());
        const QStringList& calls = host.calls;
        QCOMPARE(calls.first(), QStringLiteral("chat I'm thinking..."));
        QCOMPARE(calls.count("chat I'm thinking..."), 1);
        qsizetype previous = 0;
        for (int cell = 1; cell <= 9; ++cell) {
            const qsizetype bar = calls.indexOf(QStringLiteral("process %1").arg(cell));
            const auto written = std::find_if(calls.begin(), calls.end(), [cell](const QString& c) {
                return c.startsWith(QStringLiteral("inspector %1 ").arg(cell - 1));
            });
            QVERIFY2(written != calls.end(), qPrintable(QString::number(cell)));
            const qsizetype rating = written - calls.begin();
            QVERIFY2(previous < bar && bar < rating, qPrintable(QString::number(cell)));
            QCOMPARE(calls.at(rating - 1) == "yield", table[cell] == 0);
            previous = rating;
        }
        QCOMPARE(calls.count("yield"), 3);
        const qsizetype done = calls.indexOf("process 10");
        QVERIFY(done > previous);
        QCOMPARE(calls.indexOf("draw"), done + 1);
        QVERIFY(calls.indexOf("reseed") < calls.indexOf("yield"));
    }

    void ratings_data() {
        QTest::addColumn<bool>("doubles");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("taunt");
        // Computer on 5 and 6, player on 7 and 8.
        QTest::newRow("doubles prefers three threats")
            << true << QStringList{"-0.5", "-0.5", "-0.5", "1", ">X<", ">X<", ">O<", ">O<", "1.5"}
            << 9 << true;
        QTest::newRow("singles prefers the immediate win")
            << false << QStringList{"-0.1", "-0.1", "-0.1", "1", ">X<", ">X<", ">O<", ">O<", "0.06"}
            << 4 << true;
    }

    void ratings() {
        QFETCH(bool, doubles);
        QFETCH(QStringList, boxes);
        QFETCH(int, chosen);
        QFETCH(bool, taunt);
        RecordingHost host;
        host.doublesSelected = doubles;
        host.draws = {0.5f, 0.5f, 0.5f};
        const morvel::ChosenMove move = morvel::majormove(board("....XXOO."), host.parts());
        QCOMPARE(int(move.cell), chosen);
        for (int box = 0; box < 9; ++box)
            QCOMPARE(QString::fromStdString(host.inspector[box]), boxes[box]);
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
        QTest::newRow("single empty cell") << "XOXXOOOX." << 0.7f << 9;
        QTest::newRow("two: r 0.5 rounds to the first") << "XOXXOOO.." << 0.5f << 8;
        QTest::newRow("two: r above 0.5, the second") << "XOXXOOO.." << 0.51f << 9;
        QTest::newRow("three: 0.25 is still the first") << "OXXXOO..." << 0.25f << 7;
        QTest::newRow("three: just above 0.25, the middle") << "OXXXOO..." << 0.2501f << 8;
        QTest::newRow("three: 0.75 rounds to the last") << "OXXXOO..." << 0.75f << 9;
        // r x 3 is 2.5 in single precision but a little more in double: the last of four.
        QTest::newRow("four: the index is taken in double precision")
            << "XO..OX..O" << 13981014 / 16777216.0f << 8;
    }

    void pick() {
        QFETCH(QString, cells);
        QFETCH(float, r);
        QFETCH(int, chosen);
        RecordingHost host;
        host.depth = 1;
        host.draws = {r};
        const morvel::ChosenMove move = morvel::majormove(board(cells.toStdString()), host.parts());
        QCOMPARE(int(move.cell), chosen);
        QCOMPARE(host.calls.count("draw"), 2); // the pick and the picture; no comment for 0
        QCOMPARE(move.comment, std::string("It's your turn..."));
    }

    // Over an even grid of draws, the end candidates come up half as often as those between.
    void pickDistribution_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QList<int>>("shares");
        QTest::newRow("two candidates") << "XOXXOOO.." << QList<int>{0, 0, 0, 0, 0, 0, 0, 2, 2};
        QTest::newRow("three candidates") << "OXXXOO..." << QList<int>{0, 0, 0, 0, 0, 0, 1, 2, 1};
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
            ++counts[morvel::majormove(board(cells.toStdString()), host.parts()).cell - 1];
        }
        const int total = std::accumulate(shares.begin(), shares.end(), 0);
        for (int cell = 0; cell < 9; ++cell)
            QCOMPARE(counts[cell], steps * shares[cell] / total);
    }

    void pictureFollowsTheSide_data() {
        QTest::addColumn<bool>("playerPlaysX");
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("picture");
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
        QCOMPARE(morvel::majormove(board("XOXXOOOX."), host.parts()).picture, picture);
    }

    void commentNumber_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("number");
        // The computer wins at once on 3.
        QTest::newRow("taunt, lowest draw") << "XX.OO.O.." << 0.0f << 1;
        QTest::newRow("taunt, 0.5 gives 5.5, rounded to 6") << "XX.OO.O.." << 0.5f << 6;
        QTest::newRow("taunt, highest draw") << "XX.OO.O.." << 0.9999f << 10;
        // 9r + 1 is exactly 4.5 in single precision, a little more in double.
        QTest::newRow("taunt, single precision 4.5 rounds to 4")
            << "XX.OO.O.." << 6524473 / 16777216.0f << 4;
        // 9r + 1 is exactly 7.5 in single precision, a little less in double.
        QTest::newRow("taunt, single precision 7.5 rounds to 8")
            << "XX.OO.O.." << 12116878 / 16777216.0f << 8;
        // The player has two open lines; the computer can block only one.
        QTest::newRow("lament, lowest draw") << "OO.OXX..." << 0.0f << 21;
        QTest::newRow("lament, highest draw") << "OO.OXX..." << 0.9999f << 30;
        QTest::newRow("lament, single precision 21.5 rounds to 22")
            << "OO.OXX..." << 932067 / 16777216.0f << 22;
    }

    void commentNumber() {
        QFETCH(QString, cells);
        QFETCH(float, r);
        QFETCH(int, number);
        RecordingHost host;
        host.depth = 2;
        host.draws = {0.0f, 0.0f, r};
        morvel::majormove(board(cells.toStdString()), host.parts());
        QCOMPARE(host.commentNumber, number);
        QCOMPARE(host.calls.count("draw"), 3);
    }
};

QTEST_APPLESS_MAIN(TestMoveChoice)
#include "tst_movechoice.moc"
