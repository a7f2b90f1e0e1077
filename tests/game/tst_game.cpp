// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games on the game model alone, with no window: the board after every move, the phases,
// the replies and the words told, the endings and the score, the moves refused, the side, the
// depth with its calendar rule and the style chosen while the computer thinks.
//
// Most games are played at depth 1, where the computer's answer is plain to see: the lowest empty
// cell, or the lowest one that completes its line. At depth 2 it also blocks the player's line.

#include "game/game.h"
#include "game/gameservices.h"
#include "game/gamewords.h"
#include "support/boards.h"
#include "support/phases.h"
#include "support/randomqueue.h"

#include <QDate>
#include <QtTest>

#include <deque>
#include <functional>

using namespace morvel;
using morvel::test::board;

Q_DECLARE_METATYPE(morvel::SearchStyle)

namespace {

// The world around a game, as a test sets it: the draws come from a queue; comment N reads
// "comment N"; today is a fixed date; a hook runs at every yield of the computer's search.
class FakeServices : public GameServices {
public:
    void reseed() override {}
    float draw() override { return draws.next(); }
    std::string comment(int number) const override { return "comment " + std::to_string(number); }
    void yieldToEvents() override {
        ++yields;
        if (duringYield)
            duringYield(yields);
    }
    bool isToday(int month, int day) const override {
        return today.month() == month && today.day() == day;
    }

    test::RandomQueue draws;
    QDate today{2026, 6, 15};
    std::function<void(int yield)> duringYield;
    int yields = 0;
};

// Every signal of a game in the order it came, as "kind text".
class Recorder {
public:
    explicit Recorder(Game& game) {
        QObject::connect(&game, &Game::newGameStarted, &game, [this] { add("new", {}); });
        QObject::connect(&game, &Game::phaseChanged, &game,
                         [this](Phase phase) { add("phase", test::phaseName(phase)); });
        QObject::connect(&game, &Game::stonePlaced, &game, [this](int cell, int picture) {
            add("stone", QStringLiteral("%1 %2").arg(cell).arg(picture));
        });
        QObject::connect(&game, &Game::replyChanged, &game,
                         [this](const QString& reply) { add("reply", reply); });
        QObject::connect(&game, &Game::progressChanged, &game,
                         [this](int cell) { add("progress", QString::number(cell)); });
        QObject::connect(&game, &Game::cellRated, &game, [this](int cell, const QString& rating) {
            add("rated", QStringLiteral("%1 %2").arg(cell).arg(rating));
        });
        QObject::connect(&game, &Game::linesCompleted, &game, [this] { add("lines", {}); });
        QObject::connect(&game, &Game::depthChanged, &game, [this] { add("depth", {}); });
        QObject::connect(&game, &Game::sideChanged, &game, [this] { add("side", {}); });
        QObject::connect(&game, &Game::announced, &game,
                         [this](const QString& words) { add("announced", words); });
    }

    // The texts of one kind of signal, from the `from`th signal on.
    QStringList of(const QString& kind, qsizetype from = 0) const {
        QStringList texts;
        const QString prefix = kind + QLatin1Char(' ');
        for (qsizetype i = from; i < all.size(); ++i) {
            if (all[i].startsWith(prefix))
                texts << all[i].mid(prefix.size());
        }
        return texts;
    }

    QStringList all;

private:
    void add(const char* kind, const QString& text) {
        all << QLatin1String(kind) + QLatin1Char(' ') + text;
    }
};

// The game's board as nine characters, as boards are written in tests.
QString cells(const Game& game) {
    return QString::fromStdString(test::boardText(game.board()));
}

enum class Start { Ready, PlayerFirst, ComputerFirst, TakenUp };

// A game as a player plays it, and all it should show.
struct Script {
    const char* name;
    bool playerPlaysX;
    SearchStyle style;
    int depth;
    Start start;
    QList<float> draws;
    QList<int> moves;
    QStringList boards; // as the game starts (the position taken up), then after each move
    QStringList phases;
    QStringList replies;
    QStringList told;
    int computerScore;
    int playerScore;
    int linesStruck; // how many times the last stone completed lines
};

const QString thinking = QStringLiteral("I'm thinking...");
const QString yourTurn = QStringLiteral("It's your turn...");
const QString letsStart = QStringLiteral("Let's start...");

QStringList repeated(const QStringList& texts, int times) {
    QStringList all;
    for (int i = 0; i < times; ++i)
        all << texts;
    return all;
}

const QList<Script>& scripts() {
    static const QList<Script> all{
        {"the first game without New Game: the player completes row 2",
         true,
         SearchStyle::Singles,
         1,
         Start::Ready,
         {},
         {5, 4, 6},
         {".........", "C...P....", "CC.PP....", "CC.PPP..."},
         {"thinking", "player's turn", "thinking", "player's turn", "thinking", "game over"},
         {thinking, yourTurn, thinking, yourTurn, "You won!!! Let's play again!"},
         {"Me row 1 column 1 after your row 2 column 2. It's your turn...",
          "Me row 1 column 2 after your row 2 column 1. It's your turn...",
          "You row 2 column 3. You won!!! Let's play again! Winning line: row 2. "
          "Score: Me 0, You 1."},
         0,
         1,
         1},
        {"player first as O: the computer completes row 1, its comment drawn",
         false,
         SearchStyle::Singles,
         1,
         Start::PlayerFirst,
         // Each move draws the player's picture, the computer's pick and its picture; the
         // winning stone's comment last.
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.34f},
         {9, 8, 5},
         {".........", "C.......P", "CC.....PP", "CCC.P..PP"},
         QStringList{"player's turn"} + repeated({"thinking", "player's turn"}, 2) +
             QStringList{"thinking", "game over"},
         QStringList{letsStart} + repeated({thinking, yourTurn}, 2) +
             QStringList{thinking, "comment 4", "I won!!! Wanna play again?"},
         {"Let's start... Your turn.",
          "Me row 1 column 1 after your row 3 column 3. It's your turn...",
          "Me row 1 column 2 after your row 3 column 2. It's your turn...",
          "Me row 1 column 3 after your row 2 column 2. comment 4 I won!!! "
          "Wanna play again? Winning line: row 1. Score: Me 1, You 0."},
         1,
         0,
         1},
        {"the player's ninth stone fills the board: a draw with no answer",
         true,
         SearchStyle::Singles,
         1,
         Start::PlayerFirst,
         {},
         {2, 5, 6, 7, 9},
         {".........", "CP.......", "CPC.P....", "CPCCPP...", "CPCCPPPC.", "CPCCPPPCP"},
         QStringList{"player's turn"} + repeated({"thinking", "player's turn"}, 4) +
             QStringList{"thinking", "game over"},
         QStringList{letsStart} + repeated({thinking, yourTurn}, 4) + QStringList{"Draw..."},
         {"Let's start... Your turn.",
          "Me row 1 column 1 after your row 1 column 2. It's your turn...",
          "Me row 1 column 3 after your row 2 column 2. It's your turn...",
          "Me row 2 column 1 after your row 2 column 3. It's your turn...",
          "Me row 3 column 2 after your row 3 column 1. It's your turn...",
          "You row 3 column 3. Draw... Score: Me 0, You 0."},
         0,
         0,
         0},
        {"the player's ninth stone completes a line: a win, not a draw",
         true,
         SearchStyle::Singles,
         1,
         Start::PlayerFirst,
         {},
         {1, 3, 5, 8, 9},
         {".........", "PC.......", "PCPC.....", "PCPCPC...", "PCPCPCCP.", "PCPCPCCPP"},
         QStringList{"player's turn"} + repeated({"thinking", "player's turn"}, 4) +
             QStringList{"thinking", "game over"},
         QStringList{letsStart} + repeated({thinking, yourTurn}, 4) +
             QStringList{"You won!!! Let's play again!"},
         {"Let's start... Your turn.",
          "Me row 1 column 2 after your row 1 column 1. It's your turn...",
          "Me row 2 column 1 after your row 1 column 3. It's your turn...",
          "Me row 2 column 3 after your row 2 column 2. It's your turn...",
          "Me row 3 column 1 after your row 3 column 2. It's your turn...",
          "You row 3 column 3. You won!!! Let's play again! Winning line: the "
          "diagonal from the top left. Score: Me 0, You 1."},
         0,
         1,
         1},
        {"the ninth stone completes two lines at once",
         true,
         SearchStyle::Singles,
         1,
         Start::PlayerFirst,
         {},
         {1, 5, 7, 8, 9},
         {".........", "PC.......", "PCC.P....", "PCCCP.P..", "PCCCPCPP.", "PCCCPCPPP"},
         QStringList{"player's turn"} + repeated({"thinking", "player's turn"}, 4) +
             QStringList{"thinking", "game over"},
         QStringList{letsStart} + repeated({thinking, yourTurn}, 4) +
             QStringList{"You won!!! Let's play again!"},
         {"Let's start... Your turn.",
          "Me row 1 column 2 after your row 1 column 1. It's your turn...",
          "Me row 1 column 3 after your row 2 column 2. It's your turn...",
          "Me row 2 column 1 after your row 3 column 1. It's your turn...",
          "Me row 2 column 3 after your row 3 column 2. It's your turn...",
          "You row 3 column 3. You won!!! Let's play again! Winning lines: row 3 and "
          "the diagonal from the top left. Score: Me 0, You 1."},
         0,
         1,
         1},
        {"computer first in the centre, drawn; its ninth stone fills the board: a draw",
         false,
         SearchStyle::Singles,
         1,
         Start::ComputerFirst,
         {0.5f}, // 1 + 4: the centre
         {1, 8, 7, 6},
         {"....C....", "PC..C....", "PCC.C..P.", "PCCCC.PP.", "PCCCCPPPC"},
         QStringList{"player's turn"} + repeated({"thinking", "player's turn"}, 3) +
             QStringList{"thinking", "game over"},
         // The last stone's comment shows a moment before the ending, but is not told.
         QStringList{letsStart} + repeated({thinking, yourTurn}, 4) + QStringList{"Draw..."},
         {"Let's start... Me row 2 column 2. Your turn.",
          "Me row 1 column 2 after your row 1 column 1. It's your turn...",
          "Me row 1 column 3 after your row 3 column 2. It's your turn...",
          "Me row 2 column 1 after your row 3 column 1. It's your turn...",
          "Me row 3 column 3 after your row 2 column 3. Draw... Score: Me "
          "0, You 0."},
         0,
         0,
         0},
        {"computer first in row 1, column 2, drawn; it completes row 1",
         true,
         SearchStyle::Singles,
         1,
         Start::ComputerFirst,
         {0.125f, 0, 0, 0, 0, 0, 0, 0, 0.99f}, // 1 + 1: cell 2; the comment 1 + 9
         {4, 5},
         {".C.......", "CC.P.....", "CCCPP...."},
         {"player's turn", "thinking", "player's turn", "thinking", "game over"},
         {letsStart, thinking, yourTurn, thinking, "comment 10", "I won!!! Wanna play again?"},
         {"Let's start... Me row 1 column 2. Your turn.",
          "Me row 1 column 1 after your row 2 column 1. It's your turn...",
          "Me row 1 column 3 after your row 2 column 2. comment 10 I won!!! "
          "Wanna play again? Winning line: row 1. Score: Me 1, You 0."},
         1,
         0,
         1},
        {"depth 2: the computer blocks, then laments the double threat",
         true,
         SearchStyle::Singles,
         2,
         Start::PlayerFirst,
         {},
         {1, 5, 4, 7},
         {".........", "PC.......", "PC..P...C", "PC.PPC..C", "PC.PPCP.C"},
         QStringList{"player's turn"} + repeated({"thinking", "player's turn"}, 3) +
             QStringList{"thinking", "game over"},
         QStringList{letsStart, thinking, yourTurn, thinking, yourTurn, thinking, "comment 21",
                     "You won!!! Let's play again!"},
         {"Let's start... Your turn.",
          "Me row 1 column 2 after your row 1 column 1. It's your turn...",
          "Me row 3 column 3 after your row 2 column 2. It's your turn...",
          "Me row 2 column 3 after your row 2 column 1. comment 21",
          "You row 3 column 1. You won!!! Let's play again! Winning line: column 1. "
          "Score: Me 0, You 1."},
         0,
         1,
         1},
        // Computer on 5 and 6, player on 7: after the player's 8 the computer can complete row 2
        // at once, or on 9 leave itself three winning cells.
        {"Singles: the computer completes row 2 at once",
         true,
         SearchStyle::Singles,
         5,
         Start::TakenUp,
         {},
         {8},
         {"....CCP..", "...CCCPP."},
         {"player's turn", "thinking", "game over"},
         {thinking, "comment 1", "I won!!! Wanna play again?"},
         {"Me row 2 column 1 after your row 3 column 2. comment 1 I won!!! "
          "Wanna play again? Winning line: row 2. Score: Me 1, You 0."},
         1,
         0,
         1},
        {"Doubles: the computer makes three threats and wins on the next move",
         true,
         SearchStyle::Doubles,
         5,
         Start::TakenUp,
         {},
         {8, 4},
         {"....CCP..", "....CCPPC", "C..PCCPPC"},
         {"player's turn", "thinking", "player's turn", "thinking", "game over"},
         {thinking, "comment 1", thinking, "comment 1", "I won!!! Wanna play again?"},
         {"Me row 3 column 3 after your row 3 column 2. comment 1",
          "Me row 1 column 1 after your row 2 column 1. comment 1 I won!!! "
          "Wanna play again? Winning line: the diagonal from the top left. Score: Me 1, You 0."},
         1,
         0,
         1},
        {"a game left in the player's turn",
         true,
         SearchStyle::Singles,
         1,
         Start::PlayerFirst,
         {},
         {5},
         {".........", "C...P...."},
         {"player's turn", "thinking", "player's turn"},
         {letsStart, thinking, yourTurn},
         {"Let's start... Your turn.",
          "Me row 1 column 1 after your row 2 column 2. It's your turn..."},
         0,
         0,
         0},
    };
    return all;
}

int scriptIndex(const QString& name) {
    for (int i = 0; i < scripts().size(); ++i) {
        if (name == QLatin1String(scripts()[i].name))
            return i;
    }
    qFatal("no game named %s", qPrintable(name));
}

// Sets the script's side, style and depth, starts its game and plays its moves; `afterStep`
// runs once the game has started and after each move.
void play(Game& game, FakeServices& services, const Script& s,
          const std::function<void(int step)>& afterStep) {
    services.draws.assign(s.draws.begin(), s.draws.end());
    game.chooseSide(s.playerPlaysX);
    game.chooseStyle(s.style);
    game.chooseDepth(s.depth);
    switch (s.start) {
    case Start::Ready:
        break;
    case Start::PlayerFirst:
        game.newGame([] { return false; });
        break;
    case Start::ComputerFirst:
        game.newGame([] { return true; });
        break;
    case Start::TakenUp:
        game.takeUp(board(s.boards.first().toStdString()), Phase::PlayersTurn);
        break;
    }
    afterStep(0);
    for (int step = 1; step <= s.moves.size(); ++step) {
        game.play(s.moves[step - 1]);
        afterStep(step);
    }
}

// The cells that gained a stone from `before` to `after`: the player's first, then the
// computer's.
QList<int> newStones(const QString& before, const QString& after) {
    QList<int> placed;
    for (QChar owner : {QLatin1Char('P'), QLatin1Char('C')}) {
        for (int cell = 1; cell <= 9; ++cell) {
            if (before[cell - 1] == QLatin1Char('.') && after[cell - 1] == owner)
                placed << cell;
        }
    }
    return placed;
}

// Whether a stone shows its owner's symbol, in the game and in its picture: the player's side,
// the computer the other.
bool showsOwnersSymbol(const Game& game, int cell, int picture) {
    const bool x = (game.stoneAt(cell) == Stone::Player) == game.playerPlaysX();
    return game.symbolAt(cell) == (x ? Symbol::X : Symbol::O) && isStonePicture(x, picture);
}

// The cell the computer answers with, from a position where the player has 8 and plays 9:
// at depth 1 the computer takes the lowest empty cell, from depth 2 on it blocks row 3 on 7.
int answerTo9(Game& game) {
    game.takeUp(board(".......P."), Phase::PlayersTurn);
    game.play(9);
    for (int cell = 1; cell <= 7; ++cell) {
        if (game.stoneAt(cell) == Stone::Computer)
            return cell;
    }
    return 0;
}

} // namespace

class TestGame : public QObject {
    Q_OBJECT
private slots:
    // The board in one breath: the symbols the stones show on the player's side, row by row.
    void boardInWords_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<bool>("playerPlaysX");
        QTest::addColumn<QString>("words");
        QTest::newRow("empty") << "........." << true
                               << "Board: free free free; free free free; free free free.";
        QTest::newRow("the player plays X")
            << "PC..P...C" << true << "Board: X O free; free X free; free free O.";
        QTest::newRow("the player plays O")
            << "PC..P...C" << false << "Board: O X free; free O free; free free X.";
        QTest::newRow("full") << "CPCCPPPCC" << true << "Board: O X O; O X X; X O O.";
    }

    void boardInWords() {
        QFETCH(QString, cells);
        QFETCH(bool, playerPlaysX);
        QFETCH(QString, words);
        FakeServices services;
        Game game(services);
        game.chooseSide(playerPlaysX);
        game.takeUp(board(cells.toStdString()), Phase::PlayersTurn);
        QCOMPARE(game.boardInWords(), words);
    }

    // A whole game, step by step. Along the way every move the player may not make is tried and
    // must change nothing: a stone on an occupied cell in the player's turn, any move, New Game,
    // a side or a depth while the computer thinks, any move once the game is over.
    void wholeGame_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < scripts().size(); ++i)
            QTest::newRow(scripts()[i].name) << i;
    }

    void wholeGame() {
        QFETCH(int, index);
        const Script& s = scripts()[index];
        FakeServices services;
        Game game(services);
        Recorder recorder(game);

        int stepsDone = 0;
        int searches = 0;
        int lastSearch = -1;
        bool trying = false;
        services.duringYield = [&](int) {
            // A move wrongly accepted here starts a search of its own: its yields try nothing.
            if (trying || QTest::currentTestFailed())
                return;
            trying = true;
            const qsizetype before = recorder.all.size();
            const QString board = cells(game);
            const QString depth = game.depthInWords();
            if (lastSearch != stepsDone) {
                ++searches;
                lastSearch = stepsDone;
            }
            for (int cell = 1; cell <= 9; ++cell)
                game.play(cell);
            bool asked = false;
            game.newGame([&] { return asked = true; });
            game.chooseSide(!s.playerPlaysX);
            game.chooseDepth(s.depth == 3 ? 4 : 3);
            QCOMPARE(game.phase(), Phase::Thinking);
            QCOMPARE(recorder.all.mid(before), QStringList());
            QCOMPARE(cells(game), board);
            QVERIFY(!asked);
            QCOMPARE(game.playerPlaysX(), s.playerPlaysX);
            QCOMPARE(game.depthInWords(), depth);
            trying = false;
        };

        qsizetype stepStart = 0;
        QString before = s.start == Start::TakenUp ? s.boards.first() : QStringLiteral(".........");
        play(game, services, s, [&](int step) {
            const QString now = cells(game);
            QCOMPARE(now, s.boards[step]);
            QStringList placed;
            for (const QString& stone : recorder.of("stone", stepStart)) {
                const int cell = stone.section(' ', 0, 0).toInt();
                const int picture = stone.section(' ', 1, 1).toInt();
                QVERIFY2(showsOwnersSymbol(game, cell, picture), qPrintable(stone));
                placed << QString::number(cell);
            }
            QStringList expected;
            for (int cell : newStones(before, now))
                expected << QString::number(cell);
            QCOMPARE(placed, expected);

            // What is refused here changes nothing; each refusal says that the cell is taken, or
            // once the game is over, how to start the next one.
            const qsizetype refusedFrom = recorder.all.size();
            QStringList refusals;
            for (int cell = 1; cell <= 9; ++cell) {
                if (game.phase() == Phase::GameOver || now[cell - 1] != QLatin1Char('.'))
                    game.play(cell);
                if (game.phase() == Phase::GameOver)
                    refusals << QStringLiteral("announced ") + gameOverInWords();
                else if (now[cell - 1] != QLatin1Char('.'))
                    refusals << QStringLiteral("announced ") + takenInWords(cell);
            }
            QCOMPARE(recorder.all.mid(refusedFrom), refusals);
            QCOMPARE(cells(game), now);

            before = now;
            stepStart = recorder.all.size();
            ++stepsDone;
        });

        QCOMPARE(recorder.of("phase"), s.phases);
        QCOMPARE(recorder.of("reply"), s.replies);
        QStringList announcements = recorder.of("announced");
        announcements.removeIf([](const QString& words) { // the refusals, checked above
            return words == gameOverInWords() || words.endsWith(QLatin1String(" is taken."));
        });
        QCOMPARE(announcements, s.told);
        QCOMPARE(game.reply(), s.replies.last());
        QCOMPARE(game.computerScore(), s.computerScore);
        QCOMPARE(game.playerScore(), s.playerScore);
        QCOMPARE(recorder.of("lines").size(), s.linesStruck);
        // The refusals during the search were tried in every answer the computer gave.
        QCOMPARE(searches, int(s.replies.count(thinking)));
    }

    // Several games in a row on one game: each win counts for its side, draws and abandoned games
    // for nobody, and New Game clears the board whatever state the last game left.
    void scoreOverSeveralGames_data() {
        QTest::addColumn<QStringList>("games");
        QTest::addColumn<QList<int>>("computerScores");
        QTest::addColumn<QList<int>>("playerScores");
        QTest::newRow("wins of both sides add up")
            << QStringList{"the first game without New Game: the player completes row 2",
                           "player first as O: the computer completes row 1, its comment drawn",
                           "the ninth stone completes two lines at once",
                           "computer first in row 1, column 2, drawn; it completes row 1"}
            << QList<int>{0, 1, 1, 2} << QList<int>{1, 1, 2, 2};
        QTest::newRow("draws count for nobody")
            << QStringList{"computer first in row 1, column 2, drawn; it completes row 1",
                           "the player's ninth stone fills the board: a draw with no answer",
                           "computer first in the centre, drawn; its ninth stone fills the board: "
                           "a draw",
                           "the player's ninth stone completes a line: a win, not a draw"}
            << QList<int>{1, 1, 1, 1} << QList<int>{0, 0, 0, 1};
        QTest::newRow("an abandoned game counts for nobody")
            << QStringList{"depth 2: the computer blocks, then laments the double threat",
                           "a game left in the player's turn",
                           "the player's ninth stone fills the board: a draw with no answer",
                           "a game left in the player's turn",
                           "computer first in row 1, column 2, drawn; it completes row 1"}
            << QList<int>{0, 0, 0, 0, 1} << QList<int>{1, 1, 1, 1, 1};
    }

    void scoreOverSeveralGames() {
        QFETCH(QStringList, games);
        QFETCH(QList<int>, computerScores);
        QFETCH(QList<int>, playerScores);
        FakeServices services;
        Game game(services);
        Recorder recorder(game);
        for (int i = 0; i < games.size(); ++i) {
            const Script& s = scripts()[scriptIndex(games[i])];
            play(game, services, s, [&](int step) { QCOMPARE(cells(game), s.boards[step]); });
            QCOMPARE(game.computerScore(), computerScores[i]);
            QCOMPARE(game.playerScore(), playerScores[i]);
            if (game.phase() == Phase::GameOver) {
                const QString score = QStringLiteral("Score: Me %1, You %2.")
                                          .arg(computerScores[i])
                                          .arg(playerScores[i]);
                QVERIFY2(recorder.of("announced").last().endsWith(score),
                         qPrintable(recorder.of("announced").last()));
            }
        }
    }

    // Chosen while the computer thinks, a style applies to the cells rated after the choice. The
    // computer has 5 and 6, the player 7 and 8; Doubles rates 1, 2 and 3 at -0.5 and 9 at 1.5,
    // Singles rates them -0.1 and 9 at 0.06; 4, which completes row 2, is 1 in both.
    void styleChosenWhileThinking_data() {
        QTest::addColumn<SearchStyle>("first");
        QTest::addColumn<int>("switchAtYield"); // the yields come before 1, 2, 3, 4 and 9
        QTest::addColumn<QStringList>("ratings");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("reply");
        const QStringList stones{">X<", ">X<", ">O<", ">O<"};
        QTest::newRow("Doubles chosen before the last cell: three threats beat row 2")
            << SearchStyle::Singles << 5
            << QStringList{"-0.1", "-0.1", "-0.1", "1"} + stones + QStringList{"1.5"} << "....CCPPC"
            << "comment 1";
        QTest::newRow("Singles chosen before the last cell: row 2 is completed")
            << SearchStyle::Doubles << 5
            << QStringList{"-0.5", "-0.5", "-0.5", "1"} + stones + QStringList{"0.06"}
            << "...CCCPP."
            << "I won!!! Wanna play again?";
        QTest::newRow("Doubles chosen before the second cell")
            << SearchStyle::Singles << 2
            << QStringList{"-0.1", "-0.5", "-0.5", "1"} + stones + QStringList{"1.5"} << "....CCPPC"
            << "comment 1";
        QTest::newRow("Singles chosen before the first cell")
            << SearchStyle::Doubles << 1
            << QStringList{"-0.1", "-0.1", "-0.1", "1"} + stones + QStringList{"0.06"}
            << "...CCCPP."
            << "I won!!! Wanna play again?";
    }

    void styleChosenWhileThinking() {
        QFETCH(SearchStyle, first);
        QFETCH(int, switchAtYield);
        QFETCH(QStringList, ratings);
        QFETCH(QString, after);
        QFETCH(QString, reply);
        const SearchStyle other =
            first == SearchStyle::Singles ? SearchStyle::Doubles : SearchStyle::Singles;
        FakeServices services;
        Game game(services);
        Recorder recorder(game);
        game.chooseStyle(first);
        game.takeUp(board("....CCP.."), Phase::PlayersTurn);
        services.duringYield = [&](int yield) {
            if (yield == switchAtYield)
                game.chooseStyle(other);
        };
        game.play(8);
        QStringList expected;
        for (int cell = 1; cell <= 9; ++cell)
            expected << QStringLiteral("%1 %2").arg(cell).arg(ratings[cell - 1]);
        QCOMPARE(recorder.of("rated"), expected);
        QCOMPARE(cells(game), after);
        QCOMPARE(game.reply(), reply);
        QCOMPARE(game.style(), other);
    }

    // The depth as the player reads it and as the computer plays it; on 1 April every depth is 1.
    void depth_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("button"); // 0: none clicked
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("answer");
        const QDate plainDay(2026, 6, 15);
        QTest::newRow("none chosen") << plainDay << 0 << "Thinking Depth: 5 (OK)" << 7;
        QTest::newRow("1") << plainDay << 1 << "Thinking Depth: 1 (LOL!!!)" << 1;
        QTest::newRow("2") << plainDay << 2 << "Thinking Depth: 2 (Stupid)" << 7;
        QTest::newRow("3") << plainDay << 3 << "Thinking Depth: 3 (Very Easy)" << 7;
        QTest::newRow("4") << plainDay << 4 << "Thinking Depth: 4 (Easy)" << 7;
        QTest::newRow("5 is Normal, not OK") << plainDay << 5 << "Thinking Depth: 5 (Normal)" << 7;
        QTest::newRow("6") << plainDay << 6 << "Thinking Depth: 6 (Invincible)" << 7;
        QTest::newRow("7") << plainDay << 7 << "Thinking Depth: 7 (Invincible)" << 7;
        QTest::newRow("8") << plainDay << 8 << "Thinking Depth: 8 (Invincible)" << 7;
        QTest::newRow("1 April, 1") << QDate(2027, 4, 1) << 1 << "Thinking Depth: 1 (Fool!)" << 1;
        QTest::newRow("1 April, 5") << QDate(2026, 4, 1) << 5 << "Thinking Depth: 1 (Fool!)" << 1;
        QTest::newRow("1 April, 8") << QDate(2028, 4, 1) << 8 << "Thinking Depth: 1 (Fool!)" << 1;
        QTest::newRow("1 April, none chosen")
            << QDate(2026, 4, 1) << 0 << "Thinking Depth: 5 (OK)" << 7;
        QTest::newRow("2 April is a plain day")
            << QDate(2026, 4, 2) << 8 << "Thinking Depth: 8 (Invincible)" << 7;
        QTest::newRow("1 March is a plain day")
            << QDate(2026, 3, 1) << 8 << "Thinking Depth: 8 (Invincible)" << 7;
    }

    void depth() {
        QFETCH(QDate, today);
        QFETCH(int, button);
        QFETCH(QString, words);
        QFETCH(int, answer);
        FakeServices services;
        services.today = today;
        Game game(services);
        Recorder recorder(game);
        if (button != 0)
            game.chooseDepth(button);
        QCOMPARE(game.depthInWords(), words);
        QCOMPARE(recorder.of("depth").size(), button != 0 ? 1 : 0);
        QCOMPARE(answerTo9(game), answer);
    }

    // The side is chosen before the first move and between games; the stones drawn afterwards
    // show it, and a finished board keeps its pictures.
    void side_data() {
        QTest::addColumn<int>("index"); // the script played before the choice
        QTest::addColumn<int>("movesBefore");
        QTest::addColumn<bool>("changes");
        // Both games are played as X.
        const int playerWins =
            scriptIndex("the first game without New Game: the player completes row 2");
        const int computerFirst =
            scriptIndex("computer first in row 1, column 2, drawn; it completes row 1");
        QTest::newRow("before the first move") << playerWins << 0 << true;
        QTest::newRow("after the first move") << playerWins << 1 << false;
        QTest::newRow("after New Game") << computerFirst << 0 << false;
        QTest::newRow("after the computer's opening and a move") << computerFirst << 1 << false;
        QTest::newRow("after a won game") << playerWins << 3 << true;
        QTest::newRow("after a lost game") << computerFirst << 2 << true;
    }

    void side() {
        QFETCH(int, index);
        QFETCH(int, movesBefore);
        QFETCH(bool, changes);
        Script s = scripts()[index];
        s.moves = s.moves.mid(0, movesBefore);
        FakeServices services;
        Game game(services);
        Recorder recorder(game);
        play(game, services, s, [](int) {});
        const qsizetype chosen = recorder.all.size();
        const QString board = cells(game);
        game.chooseSide(false);
        QCOMPARE(game.playerPlaysX(), !changes);
        QCOMPARE(recorder.of("side", chosen).size(), changes ? 1 : 0);
        QCOMPARE(cells(game), board);
        QCOMPARE(recorder.of("stone", chosen), QStringList());

        if (game.phase() == Phase::GameOver)
            game.newGame([] { return false; });
        game.play(int(cells(game).indexOf(QLatin1Char('.'))) + 1);
        const QStringList stones = recorder.of("stone", chosen);
        QCOMPARE(stones.size(), 2);
        for (const QString& stone : stones) {
            const int cell = stone.section(' ', 0, 0).toInt();
            const bool playerStone = game.stoneAt(cell) == Stone::Player;
            QVERIFY2(isStonePicture(playerStone == !changes, stone.section(' ', 1, 1).toInt()),
                     qPrintable(stone));
        }
    }
};

QTEST_GUILESS_MAIN(TestGame)
#include "tst_game.moc"
