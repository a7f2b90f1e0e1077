// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's comment on its move, as the reply box shows it: each of its twenty words.

#include "support/window.h"

#include <QtTest>

using morvel::test::Window;

namespace {

// The player's stone on 3 leaves the player no threat and the computer no line to complete;
// the computer's stone on 7 blocks the player's diagonal and makes two threats of its own, one
// of which the player cannot stop: a positive rating.
const QString computerAhead = QStringLiteral("C...P...C");
constexpr int computerAheadMove = 3;

// The player's stone on 7 blocks the computer's diagonal and makes two threats, on 4 and 8;
// the computer can block only one: every cell rates negative.
const QString computerBehind = QStringLiteral("P.C.C...P");
constexpr int computerBehindMove = 7;

} // namespace

class TestComments : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(morvel::test::noWindowLeft()); }

    // Taunts 1 to 10 when the computer expects to win, laments 21 to 30 when it expects to lose.
    // The comment's draw r picks the text 9r places from the first of its ten; r = k / 9 lands
    // in the middle of the k-th text's share.
    void commentAfterTheComputersMove_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("played");
        QTest::addColumn<float>("r");
        QTest::addColumn<QString>("text");
        const QStringList taunts{"You are dead buddie... Hehe...",
                                 "You seem to be a looser... >:-D",
                                 "Oh you are so careless...",
                                 "Next time don't make that move...",
                                 "Run sucker run!!!",
                                 "Think before you move stupid...",
                                 "This was not a good move...",
                                 "I am going to win...",
                                 "Do you still believe that you can beat me???",
                                 "That's my boy... Thanx!!!!!! >;-)"};
        const QStringList laments{"Oh no...",
                                  "Oh shit...",
                                  "I'm dead...",
                                  "HELP!!!",
                                  "That's the end for me...",
                                  "Ooops... :-(",
                                  "   :'-(",
                                  "Why???",
                                  "I have to be more careful...",
                                  "FUCK..."};
        for (int k = 0; k < 10; ++k) {
            QTest::addRow("taunt %d", 1 + k)
                << computerAhead << computerAheadMove << k / 9.0f << taunts[k];
        }
        for (int k = 0; k < 10; ++k) {
            QTest::addRow("lament %d", 21 + k)
                << computerBehind << computerBehindMove << k / 9.0f << laments[k];
        }
    }

    void commentAfterTheComputersMove() {
        QFETCH(QString, board);
        QFETCH(int, played);
        QFETCH(float, r);
        QFETCH(QString, text);
        Window window;
        window.setBoard(board);
        // The player's picture, then the computer's pick, its picture and its comment.
        window.runtime.draws = {0.0f, 0.0f, 0.0f, r};
        window.clickCell(played);
        QCOMPARE(window.state(), QStringLiteral("player's turn"));
        QCOMPARE(window.reply(), text);
        QVERIFY(window.runtime.draws.empty());
    }
};

QTEST_MAIN(TestComments)
#include "tst_comments.moc"
