// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded random walk through the real main window: clicks on any cell, "New Game" answered
// either way, the side labels, the depth buttons, the styles, "About", close requests, the
// inspector's gesture and its close button, timer ticks; and the same actions injected while
// the computer thinks and while the staged display waits. After every action the window must
// still be in one of the states a game can be in.
//
// Run a long soak with: tst_soak --seed N --actions M

#include "support/window.h"
#include "ui/resources.h"

#include <QTimer>
#include <QtTest>

#include <random>

using namespace morvel;
using morvel::test::Window;

namespace {

// The texts the reply box may hold, which check() compares in full. A text added to the program or
// reworded there has to be changed here too, and the three closing ones in check() as well.
QStringList programTexts() {
    QStringList texts{"Welcome!!!\r\n",
                      "I'm thinking...",
                      "It's your turn...",
                      "Let's start...",
                      "You won!!! Let's play again!",
                      "I won!!! Wanna play again?",
                      "Draw..."};
    for (int n = 1; n <= 30; ++n) {
        // An empty comment is left out, so that it does not make an empty reply box count as
        // valid.
        if (!comment(n).isEmpty())
            texts << comment(n);
    }
    return texts;
}

// One walk: run() calls act() for each step, and act() ends in check(), which compares the window
// with what the previous check remembered. The actions and the seed of the program's own draws
// both come from m_random, so a failure can be repeated from its seed and action count.
class Soak {
public:
    Soak(unsigned seed, int actions)
        : m_seed(seed)
        , m_actions(actions)
        , m_random(seed)
        , m_texts(programTexts()) {
        // Draws from m_random, which is already seeded here because members are initialised before
        // the constructor's body runs.
        startProgram();
    }

    // The first broken invariant, or an empty text.
    QString run() {
        // The count covers the outer steps only. Actions injected at a yield come on top, so
        // actionsRun() can exceed the number asked for.
        for (m_step = 0; m_step < m_actions && m_failure.isEmpty(); ++m_step) {
            act(false);
            QCoreApplication::sendPostedEvents(); // as the event loop would between actions
            if (!m_window->mainWindow->isVisible())
                startProgram(); // the close went ahead: the program ended; run it again
        }
        return m_failure;
    }

    int actionsRun() const { return m_actionCount; }
    int nestedActions() const { return m_nestedCount; }
    int checks() const { return m_checks; }
    int inspectorOpenings() const { return m_inspectorOpenings; }

private:
    void startProgram() {
        m_window = std::make_unique<Window>();
        m_window->runtime.fallback.seed(m_random());
        // The callback holds this object's address, so a Soak must stay where it is while its
        // window lives.
        m_window->runtime.onYield = [this] {
            atYield();
        };
        m_window->mainWindow->prepareToShow();
        m_window->mainWindow->show();
        // The remembered values start afresh with the program; otherwise check() would hold the
        // new, empty game against the old one's stones and score.
        m_myscore = m_yourscore = 0;
        m_stones = m_window->stones();
        m_gameOver = false;
    }

    // Gives 0 to n - 1, so n must be at least 1 and 1 + pick(9) is a cell from 1 to 9. Standard
    // libraries may implement the distribution differently, so a seed need not give the same walk
    // with another library.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    void atYield() {
        // One yield in four gets an action. A top-level act() has m_depth at 1, so a yield inside
        // it may act and raises it to 2; yields within that nested action then return here, which
        // bounds the recursion. After a failure nothing more is done, to keep the trail as it was.
        if (m_depth >= 2 || !m_failure.isEmpty() || pick(4) != 0)
            return;
        act(true);
    }

    // Carries out one random action and checks the window afterwards. Clicks on cells take three
    // draws in ten, every other case one. The window may yield during the action, and atYield()
    // can then call this method again before the outer call has finished.
    void act(bool nested) {
        // The reference stays good throughout the action, even if that closes the main window,
        // because run() replaces the Window only between steps.
        Window& window = *m_window;
        ++m_actionCount;
        m_nestedCount += nested;
        ++m_depth;
        bool newGame = false;
        QString action;
        switch (pick(10)) {
        case 0:
        case 1:
        case 2: {
            const int cell = 1 + pick(9);
            action = QStringLiteral("click cell %1").arg(cell);
            window.clickCell(cell);
            break;
        }
        case 3: {
            const bool yes = pick(2);
            action = yes ? "New Game, Yes" : "New Game, No";
            // Read before the click, which may itself change the state. A disabled label starts no
            // game, so check() must then still insist that all stones stay.
            newGame = window.label(Element::NewGame)->isEnabled();
            window.runtime.answers = {yes ? BoxAnswer::Yes : BoxAnswer::No};
            window.click(window.label(Element::NewGame));
            // A click on a disabled label uses up no answer; one left over would go to a later
            // box.
            window.runtime.answers.clear();
            break;
        }
        case 4: {
            const Element side = pick(2) ? Element::PlayAsX : Element::PlayAsO;
            action = QStringLiteral("side %1").arg(elementName(side));
            window.click(window.label(side));
            break;
        }
        case 5: {
            const int depth = 1 + pick(8);
            action = QStringLiteral("depth %1").arg(depth);
            window.click(window.depthButton(depth));
            break;
        }
        case 6: {
            const Element option = pick(2) ? Element::Doubles : Element::Singles;
            action = QStringLiteral("option %1").arg(elementName(option));
            window.click(window.option(option));
            break;
        }
        case 7:
            action = pick(2) ? "About" : "close the main window";
            if (action == "About")
                window.click(window.label(Element::About));
            else
                window.mainWindow->close();
            break;
        case 8:
            if (pick(2)) {
                action = "gesture";
                QTest::mousePress(window.mainWindow.get(), Qt::RightButton, Qt::ShiftModifier,
                                  QPoint(2, 2));
                QTest::mouseRelease(window.mainWindow.get(), Qt::RightButton, Qt::ShiftModifier,
                                    QPoint(2, 2));
                // The inspector is null until it is loaded. One that was open already counts here
                // too, as only its visibility after the gesture is looked at.
                const Inspector* inspector = window.mainWindow->loadedInspector();
                if (inspector && inspector->isVisible())
                    ++m_inspectorOpenings;
            } else {
                action = "close the inspector";
                if (Inspector* inspector = window.mainWindow->loadedInspector())
                    inspector->close();
            }
            break;
        default:
            action = "timer tick";
            // A stopped timer would not fire, so the tick is sent only while the flashing runs.
            if (test::flashTimer(*window.mainWindow)->isActive())
                QMetaObject::invokeMethod(test::flashTimer(*window.mainWindow), "timeout");
            break;
        }
        --m_depth;
        // Added after the action has finished, so a nested action stands above the one it
        // interrupted, and if its own check fails the interrupted action is not in the list yet.
        m_trail << (nested ? "  (at a yield) " : "") + action;
        if (m_trail.size() > 12)
            m_trail.removeFirst();
        check(nested, newGame);
    }

    void fail(const QString& what) {
        // Keeps the first failure only; later ones may be mere consequences of it.
        if (m_failure.isEmpty()) {
            // The last arg() fills %3 and %4 in one pass, so a percent sign within the failure's
            // text is not taken for a placeholder.
            m_failure = QStringLiteral("seed %1, step %2: %3\nlast actions:\n  %4")
                            .arg(m_seed)
                            .arg(m_step)
                            .arg(what, m_trail.join("\n  "));
        }
    }

    // Tests the invariants and then brings the remembered stones, score and game-over flag up to
    // date. newGame says that the action could have cleared the board.
    void check(bool nested, bool newGame) {
        ++m_checks;
        Window& window = *m_window;
        if (!window.mainWindow->isVisible()) {
            // New Game is disabled while the computer thinks, so a hidden window with the label
            // disabled was closed in the middle of its thinking.
            if (!window.label(Element::NewGame)->isEnabled())
                fail("the main window closed while the computer was thinking");
            return;
        }

        const QString stones = window.stones();
        for (int i = 1; i <= 9; ++i) {
            // Within a game stones are only added: "P...C...." may become "P.P.C....", but cell 1
            // may not turn empty or change hands.
            if (!newGame && m_stones[i - 1] != '.' && stones[i - 1] != m_stones[i - 1])
                fail(QStringLiteral("cell %1 changed from %2 to %3")
                         .arg(i)
                         .arg(m_stones[i - 1])
                         .arg(stones[i - 1]));
        }
        if (newGame && stones.count('C') > 1)
            fail("New Game left more than the computer's opening stone: " + stones);
        // Updated by nested checks too. If a New Game at a yield clears the board, the interrupted
        // action's check, whose own newGame is false, must compare with the cleared board.
        m_stones = stones;

        const QString state = window.state();
        // Thinking is allowed only at a yield: once a top-level action has returned, the
        // computer's move must be complete.
        const QStringList allowed =
            nested ? QStringList{"thinking", "game over", "player's turn", "ready"}
                   : QStringList{"ready", "player's turn", "game over"};
        if (!allowed.contains(state))
            fail("the enabled states match no state of a game: " + state);

        const Board board = test::board(stones.toStdString());
        const QString reply = window.reply();
        if (!m_texts.contains(reply))
            fail("the reply box holds '" + reply + "'");
        if (state == "ready" || state == "player's turn") {
            if (winner(board) != 0 || !hasEmptyCell(board))
                fail("the game goes on on a finished board: " + stones);
        }

        const bool gameOver = state == "game over";
        // Only the step into game over counts. The state lasts over many actions, and without
        // m_gameOver each check would add the same win to the expected score again.
        if (gameOver && !m_gameOver) {
            const int outcome = winner(board);
            const QString words = outcome == 1    ? "I won!!! Wanna play again?"
                                  : outcome == -1 ? "You won!!! Let's play again!"
                                                  : "Draw...";
            if (outcome == 0 && hasEmptyCell(board))
                fail("a game ended on an open board: " + stones);
            if (reply != words)
                fail("the game ended with '" + reply + "' on " + stones);
            m_myscore += outcome == 1;
            m_yourscore += outcome == -1;
        }
        // A check made while the computer thinks leaves the flag alone; the next check in a
        // settled state decides it.
        if (state != "thinking")
            m_gameOver = gameOver;

        const QString score = window.label(Element::Score)->caption();
        const QString expected = QStringLiteral("  Score:\r\n\r\n   Me: %1\r\n   You: %2")
                                     .arg(m_myscore)
                                     .arg(m_yourscore);
        // An empty score box is accepted here and judged below: it is right only while neither
        // side has won, and a draw adds to neither count.
        if (!score.isEmpty() && score != expected)
            fail("the score box reads '" + score + "', expected '" + expected + "'");
        if (score.isEmpty() && (m_myscore || m_yourscore))
            fail("the score box is empty after a won game");
    }

    unsigned m_seed;
    int m_actions;
    // Every random choice draws from this one generator, so an extra draw anywhere changes the
    // rest of the walk.
    std::mt19937 m_random;
    QStringList m_texts;
    std::unique_ptr<Window> m_window;

    int m_step = 0;
    // How many act() calls are under way; atYield() reads it to limit the nesting.
    int m_depth = 0;
    QString m_stones;
    bool m_gameOver = false;
    int m_myscore = 0;
    int m_yourscore = 0;

    int m_actionCount = 0;
    int m_nestedCount = 0;
    int m_checks = 0;
    int m_inspectorOpenings = 0; // gestures after which the inspector showed
    QStringList m_trail;
    QString m_failure;
};

// One row of randomWalk for each seed. main() may replace the seeds and the count, which works
// because the rows are built only once qExec() runs.
std::vector<unsigned> soakSeeds{1, 2, 3, 4, 5};
int soakActions = 4000;

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(test::noWindowLeft()); }

    void randomWalk_data() {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : soakSeeds)
            QTest::addRow("seed %u", seed) << seed;
    }

    void randomWalk() {
        QFETCH(unsigned, seed);
        Soak soak(seed, soakActions);
        const QString failure = soak.run();
        // Printed before the verdict, so a failed walk reports its counts too.
        qInfo("seed %u: %d actions (%d while thinking or waiting), %d invariant checks, "
              "%d inspector openings",
              seed, soak.actionsRun(), soak.nestedActions(), soak.checks(),
              soak.inspectorOpenings());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // Guards against a walk that passes without ever testing the inspector. The gesture comes
        // up in about one action in twenty, some 200 times in 4000, so a very small --actions can
        // fail here.
        QVERIFY2(soak.inspectorOpenings() > 0, "the gesture opens the inspector");
    }
};

// Takes --seed N and --actions M off the command line; the rest goes to Qt Test.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    for (const QString& option : {QStringLiteral("--seed"), QStringLiteral("--actions")}) {
        // An option that is missing or has no value after it is skipped and stays in the list for
        // Qt Test.
        const qsizetype at = arguments.indexOf(option);
        if (at < 0 || at + 1 >= arguments.size())
            continue;
        // Text that is not an unsigned number reads as 0.
        const unsigned value = arguments[at + 1].toUInt();
        if (option == "--seed") {
            soakSeeds.assign(1, value);
        } else {
            soakActions = static_cast<int>(value);
            // In milliseconds, seven days; the variable has to be set before qExec() starts the
            // tests.
            qputenv("QTEST_FUNCTION_TIMEOUT", "604800000"); // a long soak may take days
        }
        // Removes the option together with its value, as Qt Test would reject what it does not
        // know.
        arguments.remove(at, 2);
    }
    // The offscreen platform warns at every showing of the inspector; keep every line.
    arguments << QStringLiteral("-maxwarnings") << QStringLiteral("0");
    TestSoak test;
    return QTest::qExec(&test, arguments);
}

#include "tst_soak.moc"
