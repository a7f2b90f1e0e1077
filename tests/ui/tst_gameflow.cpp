// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole games through the real window: the player's moves, the computer's answers, the four
// endings, "New Game" with its question, the locking of the window and the refused close.

#include "elements/announcer.h"
#include "elements/colorvalue.h"
#include "support/window.h"
#include "ui/resources.h"

#include <QTimer>
#include <QtTest>

using namespace morvel;
using morvel::test::Window;

namespace {

// A position in the middle of a game, as after the computer's last answer.
void position(Window& window, const QString& cells) {
    // The string has one character per cell, row by row: P for the player, C for the computer, a
    // dot for an empty cell. Cell n is at index n - 1, so the dot in "PP.CC.C.." at index 2 is
    // cell 3, the end of row 1.
    window.setBoard(cells, Phase::PlayersTurn);
}

// The number of a comment text, as shown or as told, 0 for any other text.
int commentNumber(const QString& text) {
    // Both forms of a text are tried, since the reply box and the announcement can word the same
    // comment differently. Numbers with an empty text are skipped, or an empty reply would pass
    // for one of them. If two comments had the same text, the lower number would be returned.
    for (int number = 1; number <= 30; ++number) {
        if (!comment(number).isEmpty() &&
            (comment(number) == text || forTheEar(comment(number)) == text))
            return number;
    }
    return 0;
}

} // namespace

// Plays games through a real Window whose runtime is scripted. A test fills in the draws, the box
// answers and the onYield or onBox hooks before the click that uses them, then compares what the
// window shows, announces and logs. A click on a cell returns only after the computer has
// answered, so what happens while it thinks can be seen only from onYield. Qt Test pairs a slot
// with the slot of the same name ending in _data and runs it once per row, each time with a new
// Window.
class TestGameFlow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row too, when the row's local Window is already
    // destroyed, so a window that outlives its test is reported against the row that left it.
    void cleanup() { QVERIFY(test::noWindowLeft()); }

    // A screen reader is told each move once, at its end: the computer's cell, the player's
    // cell and its comment as the reply box shows it, and at the end of a game its words and the
    // score. `told` is a pattern; %1 stands for the computer's cell, in words.
    void movesAreTold_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("played");
        // The column is a regular expression: literal full stops and question marks are escaped,
        // and the group (.+) stands where a comment is expected. A row without that group expects
        // no comment at all.
        QTest::addColumn<QString>("told");
        QTest::newRow("the game goes on")
            << "........." << 5 << "Me %1 after your row 2 column 2\\. (.+)";
        QTest::newRow("the player wins") << "PP.CC.C.." << 3
                                         << "You row 1 column 3\\. You won!!! Let's "
                                            "play again! Winning line: row 1\\. Score: Me 0, "
                                            "You 1\\.";
        // After the stone on 9 the rows read CPC, CPP and PCP. No row, column or diagonal is of
        // one side, so the full board is a draw.
        QTest::newRow("the player fills the board")
            << "CPCCPPPC." << 9 << "You row 3 column 3\\. Draw\\. Score: Me 0, You 0\\.";
        // The player's stone on 6 leaves cell 3 open, which completes row 1 for the computer. The
        // comment on the move is told before the words that end the game.
        QTest::newRow("the computer wins")
            << "CC.P....." << 6
            << "Me %1 after your row 2 column 3\\. (.+) I won!!! Wanna play "
               "again\\? Winning line: row 1\\. Score: Me 1, "
               "You 0\\.";
        // The comment on a stone that fills the board asks the player to move; it is not said.
        QTest::newRow("the computer fills the board")
            << "CPCCP.PC." << 6
            << "Me row 3 column 3 after your row 2 column 3\\. "
               "Draw\\. Score: Me 0, You 0\\.";
    }

    // The end of a won game tells the line the strike shows, for each of the eight lines and
    // for each side; a last stone that completes two lines tells both.
    void winningLineIsTold_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("played");
        // Lines are numbered as the strikes are: 1 to 3 the rows, 4 to 6 the columns, 7 the
        // diagonal from the top left, 8 the one from the top right.
        QTest::addColumn<QList<int>>("struck");
        QTest::addColumn<QString>("told");
        // Here the told text is compared literally, not as a pattern, so nothing in it is escaped.
        // The line number and its words are given separately, which ties the strike to the
        // announcement.
        const auto player = [](const char* name, const char* board, int played, int line,
                               const char* words) {
            QTest::addRow("the player's %s", name)
                << board << played << QList<int>{line}
                << QStringLiteral("You won!!! Let's play again! Winning line: %1. Score: Me 0, "
                                  "You 1.")
                       .arg(words);
        };
        // The player has two stones on the line and adds the third. In this row the computer could
        // have completed row 2 on cell 6, so the player's win must end the game before the
        // computer gets a move.
        player("row 1", "PP.CC....", 3, 1, "row 1");
        player("row 2", "CC.PP....", 6, 2, "row 2");
        player("row 3", "CC....PP.", 9, 3, "row 3");
        player("column 1", "PCCP.....", 7, 4, "column 1");
        player("column 2", "CPC.P....", 8, 5, "column 2");
        player("column 3", "CCP..P...", 9, 6, "column 3");
        player("diagonal from the top left", "PCC.P....", 9, 7, "the diagonal from the top left");
        player("diagonal from the top right", "CCP.P....", 7, 8, "the diagonal from the top right");
        // The computer has one cell that completes its line, and takes it.
        const auto computer = [](const char* name, const char* board, int played, int line,
                                 const char* words) {
            QTest::addRow("the computer's %s", name)
                << board << played << QList<int>{line}
                << QStringLiteral("I won!!! Wanna play again? Winning line: %1. Score: Me 1, "
                                  "You 0.")
                       .arg(words);
        };
        // The player's stone goes where it completes nothing: here 7 instead of 6, with stones on
        // 4 and 5. The computer then wins on 3. A stone that won for the player would end the game
        // before the computer's line came about.
        computer("row 1", "CC.PP....", 7, 1, "row 1");
        computer("row 2", "PP.CC....", 9, 2, "row 2");
        computer("row 3", "PP....CC.", 6, 3, "row 3");
        computer("column 1", "CPPC.....", 9, 4, "column 1");
        computer("column 2", "PCP.C....", 4, 5, "column 2");
        computer("column 3", "PPC..C...", 8, 6, "column 3");
        computer("diagonal from the top left", "CPP.C....", 4, 7, "the diagonal from the top left");
        computer("diagonal from the top right", "PPC.C....", 4, 8,
                 "the diagonal from the top right");
        // Cell 5 is the crossing of 4, 5, 6 and 2, 5, 8, and the other four cells are already the
        // player's. Both strikes must show, and the words change to the plural "Winning lines".
        QTest::newRow("the player's row 2 and column 2 at once")
            << "CPCP.PCP." << 5 << QList<int>{2, 5}
            << "You won!!! Let's play again! Winning lines: row 2 and column 2. Score: Me 0, You "
               "1.";
    }

    void winningLineIsTold() {
        QFETCH(QString, board);
        QFETCH(int, played);
        QFETCH(QList<int>, struck);
        QFETCH(QString, told);
        Window window;
        position(window, board);
        window.clickCell(played);
        QCOMPARE(window.state(), QStringLiteral("game over"));
        QList<int> shown;
        // Lines are gathered in ascending order, so the expected list must be ascending too, as in
        // {2, 5}. isHidden reads the strike's own state, while isVisible would also depend on its
        // window being on the screen.
        for (int line = 1; line <= 8; ++line) {
            if (!window.strike(line)->isHidden())
                shown << line;
        }
        QCOMPARE(shown, struck);
        // Only the end is compared, because after a computer's win the announcement begins with
        // its cell and its comment, which these rows leave open.
        QVERIFY2(window.mainWindow->lastAnnouncement().endsWith(told),
                 qPrintable(window.mainWindow->lastAnnouncement()));
    }

    void newGameIsTold_data() {
        QTest::addColumn<BoxAnswer>("answer");
        QTest::addColumn<QString>("told");
        QTest::newRow("the player begins") << (BoxAnswer::No) << "Let's start. Your turn.";
        QTest::newRow("the computer opens")
            << (BoxAnswer::Yes) << "Let's start. Me row 2 column 2. Your turn.";
    }

    void newGameIsTold() {
        QFETCH(BoxAnswer, answer);
        QFETCH(QString, told);
        Window window;
        window.runtime.answers = {answer};
        // The opening cell is 8r rounded, plus 1: 0.5 gives 4 and so cell 5, told as row 2 column
        // 2. The draw matters only when the answer lets the computer begin.
        window.runtime.draws = {0.0f, 0.5f}; // the board picture; the computer opens on 5
        window.click(window.label(Element::NewGame));
        QCOMPARE(window.mainWindow->lastAnnouncement(), told);
    }

    void movesAreTold() {
        QFETCH(QString, board);
        QFETCH(int, played);
        QFETCH(QString, told);
        Window window;
        position(window, board);
        window.clickCell(played);
        // The test does not fix where the computer plays, so its cell is found as the one that was
        // empty before and holds a C now. It stays 0 when the player's stone ended the game; the
        // rows for such endings have no %1 in their pattern, so the words built from 0 go nowhere.
        int computer = 0;
        for (int cell = 1; cell <= 9; ++cell) {
            if (board[cell - 1] == '.' && window.stone(cell) == QChar('C'))
                computer = cell;
        }
        // Counting from 0 gives the row by division and the column by remainder: cell 6 is index
        // 5, 5 / 3 + 1 = 2 and 5 % 3 + 1 = 3, so row 2 column 3.
        const QString computerCell = QStringLiteral("row %1 column %2")
                                         .arg((computer - 1) / 3 + 1)
                                         .arg((computer - 1) % 3 + 1);
        // Anchoring makes the pattern cover the whole announcement. Without it, a move told twice
        // or extra words at either end would still match.
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(told.arg(computerCell)));
        const QRegularExpressionMatch match = pattern.match(window.mainWindow->lastAnnouncement());
        QVERIFY2(match.hasMatch(), qPrintable(window.mainWindow->lastAnnouncement()));
        if (pattern.captureCount() == 1) { // the comment, which the reply box shows unless it ended
            const QString said = match.captured(1);
            QVERIFY2(commentNumber(said) != 0 || said == QStringLiteral("It's your turn."),
                     qPrintable(said));
        }
        // Only while the game goes on does the reply box still hold the comment; at the end of a
        // game it shows the ending words instead. The box's text is put through forTheEar because
        // the announcement uses that form.
        if (window.state() == QStringLiteral("player's turn"))
            QCOMPARE(match.captured(1), forTheEar(window.reply()));
    }

    void firstClickPlaysWithoutNewGame() {
        Window window;
        QCOMPARE(window.state(), QStringLiteral("ready"));
        QString stateWhileThinking;
        // Runs at the yields of the computer's search, before clickCell returns. Each call
        // overwrites the last, so the string holds the state at the final yield, and it would stay
        // empty if the search never yielded.
        window.runtime.onYield = [&] {
            stateWhileThinking = window.state();
        };
        window.runtime.draws = {0.375f}; // 4r = 1.5, rounded to 2: the third X
        window.clickCell(5);
        // On a first click the draw for the player's picture comes before the reseeding, the
        // reverse of "New Game", which reseeds first. Only the first two entries are compared, as
        // the computer's move logs more after them.
        QCOMPARE(window.runtime.log.mid(0, 2), (QStringList{"draw", "reseed"}));
        QCOMPARE(window.pictureOf(5), 3);

        QCOMPARE(stateWhileThinking, QStringLiteral("thinking"));
        QCOMPARE(window.state(), QStringLiteral("player's turn"));
        QCOMPARE(window.stones().count('P'), 1);
        QCOMPARE(window.stones().count('C'), 1);
        QCOMPARE(window.stone(5), QChar('P'));
        const int computerCell = window.stones().indexOf('C') + 1;
        // Only the player's picture has a scripted draw, so the computer's may be any of its five,
        // 11 to 15.
        QVERIFY(window.pictureOf(computerCell) >= 11 && window.pictureOf(computerCell) <= 15);
        QCOMPARE(window.label(Element::Progress)->caption(), QStringLiteral("/////////"));
        QVERIFY(window.runtime.boxes.empty());
    }

    // How each ending shows: the final board, the reply, the score box, the struck lines and the
    // disabled board; the computer searches only when the player's stone leaves it a move.
    void endingsAsShown_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("played");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QList<int>>("struck");
        // Tells whether the computer had to search for a move, which is false whenever the
        // player's own stone ends the game.
        QTest::addColumn<bool>("searched");
        QTest::newRow("the player wins")
            << "PP.CC.C.." << 3 << "PPPCC.C.."
            << "You won!!! Let's play again!"
            << "  Score:\r\n\r\n   Me: 0\r\n   You: 1" << QList<int>{1} << false;
        // The stone on 9 both fills the board and completes the diagonal 1, 5, 9. The win has to
        // be looked for before the full board, or this game would count as a draw.
        QTest::newRow("the player's ninth stone wins rather than draws")
            << "PCCCPPPC." << 9 << "PCCCPPPCP"
            << "You won!!! Let's play again!"
            << "  Score:\r\n\r\n   Me: 0\r\n   You: 1" << QList<int>{7} << false;
        QTest::newRow("the player fills the board")
            << "CPCCP.PCC" << 6 << "CPCCPPPCC"
            << "Draw..."
            << "  Score:\r\n\r\n   Me: 0\r\n   You: 0" << QList<int>{} << false;
        // The player's stone on 6 leaves only cell 9. The computer still searches with a single
        // cell to choose from, then draws by filling it.
        QTest::newRow("the computer fills the board")
            << "CPCCP.PC." << 6 << "CPCCPPPCC"
            << "Draw..."
            << "  Score:\r\n\r\n   Me: 0\r\n   You: 0" << QList<int>{} << true;
        QTest::newRow("the computer wins")
            << "CC.P....." << 6 << "CCCP.P..."
            << "I won!!! Wanna play again?"
            << "  Score:\r\n\r\n   Me: 1\r\n   You: 0" << QList<int>{1} << true;
    }

    void endingsAsShown() {
        QFETCH(QString, board);
        QFETCH(int, played);
        QFETCH(QString, after);
        QFETCH(QString, reply);
        QFETCH(QString, score);
        QFETCH(QList<int>, struck);
        QFETCH(bool, searched);
        Window window;
        position(window, board);
        window.clickCell(played);
        QCOMPARE(window.stones(), after);
        QCOMPARE(window.reply(), reply);
        QCOMPARE(window.label(Element::Score)->caption(), score);
        // Comparing in both directions catches a strike that shows without a win as well as one
        // that is missing.
        for (int line = 1; line <= 8; ++line)
            QCOMPARE(!window.strike(line)->isHidden(), struck.contains(line));
        QCOMPARE(window.state(), QStringLiteral("game over"));
        QCOMPARE(window.enabledCells(), QString());
        // The search yields between its steps, so a log without "yield" shows that no search was
        // run.
        QCOMPARE(window.runtime.log.contains("yield"), searched);
    }

    // Computer on 5 and 6, player on 7; the player takes 8. "Doubles" prefers the three
    // threats of cell 9, "Singles" the immediate win on 4.
    void computersAnswer_data() {
        // With the player on 7 and 8, cell 9 blocks row 3 and leaves the computer two stones and
        // an empty cell on row 2, column 3 and the diagonal 1, 5, 9. Cell 4 completes row 2 at
        // once. The style alone decides between them, so one row goes on and the other ends.
        QTest::addColumn<bool>("doubles");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("state");
        QTest::newRow("doubles") << true << "....CCPPC"
                                 << "player's turn";
        QTest::newRow("singles") << false << "...CCCPP."
                                 << "game over";
    }

    void computersAnswer() {
        QFETCH(bool, doubles);
        QFETCH(QString, after);
        QFETCH(QString, state);
        Window window;
        position(window, "....CCP..");
        window.option(doubles ? Element::Doubles : Element::Singles)->setChecked(true);
        window.clickCell(8);
        QCOMPARE(window.stones(), after);
        QCOMPARE(window.state(), state);
        // In "Doubles" the game is still open and the computer expects to win, so the reply is one
        // of the taunts 1 to 10. The score box is empty because no game has ended in this window
        // yet.
        if (doubles) {
            QVERIFY(commentNumber(window.reply()) >= 1 && commentNumber(window.reply()) <= 10);
            QVERIFY(window.label(Element::Score)->caption().isEmpty());
        } else {
            QCOMPARE(window.reply(), QStringLiteral("I won!!! Wanna play again?"));
            QVERIFY(!window.strike(2)->isHidden());
            QCOMPARE(window.label(Element::Score)->caption(),
                     QStringLiteral("  Score:\r\n\r\n   Me: 1\r\n   You: 0"));
        }
    }

    void newGame_data() {
        QTest::addColumn<BoxAnswer>("answer");
        QTest::addColumn<float>("r");
        // The cell the computer opens on, 0 when the player begins.
        QTest::addColumn<int>("opening");
        QTest::newRow("No") << BoxAnswer::No << 0.0f << 0;
        QTest::newRow("Yes, lowest draw opens cell 1") << BoxAnswer::Yes << 0.0f << 1;
        QTest::newRow("Yes, middle draw opens cell 5") << BoxAnswer::Yes << 0.5f << 5;
        QTest::newRow("Yes, highest draw opens cell 9") << BoxAnswer::Yes << 0.9999f << 9;
        // The cell is 8r rounded, plus 1, and a half goes to the even number: 0.5 becomes 0 and
        // cell 1, 6.5 becomes 6 and cell 7, 7.5 becomes 8 and cell 9. Rounding halves up would
        // give cells 2 and 8 in the first two cases, so these rows pin the rule down.
        QTest::newRow("Yes, 1/16 gives 0.5, rounded to cell 1") << BoxAnswer::Yes << 0.0625f << 1;
        // The added 2^-24 is still representable next to 1/16 in a float, so 8r lies just above
        // 0.5 and rounds to 1, which is cell 2.
        QTest::newRow("Yes, just above 1/16 opens cell 2")
            << BoxAnswer::Yes << 0.0625f + 1 / 16777216.0f << 2;
        QTest::newRow("Yes, 13/16 gives 6.5, rounded to cell 7") << BoxAnswer::Yes << 0.8125f << 7;
        QTest::newRow("Yes, 15/16 gives 7.5, rounded to cell 9") << BoxAnswer::Yes << 0.9375f << 9;
    }

    void newGame() {
        QFETCH(BoxAnswer, answer);
        QFETCH(float, r);
        QFETCH(int, opening);
        Window window;
        position(window, "PP.CC.C..");
        window.clickCell(3); // a won game: strike line, flashing
        // Emits the timer's signal directly, so a flash step runs without waiting for the
        // interval. "New Game" must then have the label white again by the time its question
        // appears.
        QVERIFY(QMetaObject::invokeMethod(test::flashTimer(*window.mainWindow), "timeout"));
        // Drops the entries of the first game, so the log checked below starts with what "New
        // Game" does.
        window.runtime.log.clear();
        window.runtime.answers = {answer};
        // In the order of use: the board's picture, the computer's opening cell, the picture of
        // its opening stone. The lowest draw gives the first picture of each kind, 21 for the
        // board and 11 for the stone.
        window.runtime.draws = {0.0f, r, 0.0f};
        // Stays empty if no box opens, so the comparison with white then fails instead of passing
        // on a default colour.
        std::optional<ColorValue> colourAtTheQuestion;
        window.runtime.onBox = [&](const test::ShownBox&) {
            colourAtTheQuestion = window.label(Element::NewGame)->backColor();
        };
        window.click(window.label(Element::NewGame));
        QCOMPARE(colourAtTheQuestion, std::optional(white));

        const test::ShownBox& box = window.runtime.boxes.back();
        QCOMPARE(box.text, QStringLiteral("Shall I start first?"));
        QCOMPARE(box.style, (BoxStyle{BoxButtons::YesNo, BoxIcon::Question}));
        QCOMPARE(box.title, std::optional<QString>(QStringLiteral("First?")));
        // The seed is renewed before the board's picture is drawn, and both happen before the
        // question. The opening cell is drawn after the answer.
        QCOMPARE(window.runtime.log.mid(0, 3), (QStringList{"reseed", "draw", "box First?"}));
        QCOMPARE(window.pictureOf(window.board()), 21);
        QCOMPARE(window.label(Element::NewGame)->backColor(), white);
        for (int line = 1; line <= 8; ++line)
            QVERIFY(window.strike(line)->isHidden());
        QCOMPARE(window.reply(), QStringLiteral("Let's start..."));
        QCOMPARE(window.state(), QStringLiteral("player's turn"));

        QString expected(9, '.');
        if (opening)
            expected[opening - 1] = 'C';
        QCOMPARE(window.stones(), expected);
        // With opening 0 no cell is the exception, so all nine must be enabled and carry picture
        // 100. Otherwise the opened cell alone is disabled and shows the computer's first picture.
        for (int cell = 1; cell <= 9; ++cell) {
            QCOMPARE(window.cell(cell)->isEnabled(), cell != opening);
            QCOMPARE(window.pictureOf(cell), cell == opening ? 11 : 100);
        }
        // The score outlives the board: the player's win from the game before is still counted
        // after "New Game".
        QCOMPARE(window.label(Element::Score)->caption(),
                 QStringLiteral("  Score:\r\n\r\n   Me: 0\r\n   You: 1"));
    }

    // A press that is dragged off the element before the release is no click, nor is a press of
    // another button than the left; the left button's click then plays.
    void pressesThatAreNoClick_data() {
        QTest::addColumn<test::DesignElement>("element");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("draggedOff");
        QTest::newRow("a cell, dragged off")
            << test::DesignElement{Element::Cell, 5} << int(Qt::LeftButton) << true;
        QTest::newRow("New Game, dragged off")
            << test::DesignElement{Element::NewGame} << int(Qt::LeftButton) << true;
        QTest::newRow("a cell, right button")
            << test::DesignElement{Element::Cell, 5} << int(Qt::RightButton) << false;
        QTest::newRow("a cell, middle button")
            << test::DesignElement{Element::Cell, 5} << int(Qt::MiddleButton) << false;
        QTest::newRow("New Game, right button")
            << test::DesignElement{Element::NewGame} << int(Qt::RightButton) << false;
    }

    void pressesThatAreNoClick() {
        QFETCH(test::DesignElement, element);
        QFETCH(int, button);
        QFETCH(bool, draggedOff);
        Window window;
        auto* widget = window.element<QWidget>(element);
        QTest::mousePress(widget, Qt::MouseButton(button));
        // The point is relative to the widget: 3 pixels beyond its right edge and 3 above its top
        // is outside it, while (1, 1) is inside. The button is the same for press and release, so
        // each row has one reason to be no click.
        QTest::mouseRelease(widget, Qt::MouseButton(button), {},
                            draggedOff ? QPoint(widget->width() + 3, -3) : QPoint(1, 1));
        QCOMPARE(window.stones(), QStringLiteral("........."));
        QVERIFY(window.runtime.boxes.empty());
        // Shows that the element does react to a proper click. Without this, the checks above
        // would also pass on an element that never responds.
        QTest::mousePress(widget, Qt::LeftButton);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(1, 1));
        // A cell answers with stones on the board, "New Game" with its question, so either sign
        // counts.
        const bool clicked = window.stones() != "........." || !window.runtime.boxes.empty();
        QVERIFY(clicked);
    }

    // A disabled element raises no click: the cells already played, which keep the board's cursor
    // off them too, and the side labels in a game.
    void clicksOnDisabledElementsDoNothing() {
        Window window;
        window.clickCell(5);
        const QString board = window.stones();
        const int computers = int(board.indexOf('C')) + 1;
        window.clickCell(5);
        window.clickCell(computers);
        window.click(window.label(Element::PlayAsO));
        QCOMPARE(window.stones(), board);
        // The cursor is still where the first click put it. The click on the computer's cell would
        // have moved it if that cell had taken the press.
        QCOMPARE(window.mainWindow->cursorCell(), 5);
        QCOMPARE(window.label(Element::PlayAsX)->foreColor(), pureRed);
    }

    void abandonedGameCountsForNobody() {
        Window window;
        window.clickCell(1);
        // No answer is scripted for the question. The empty board expected below holds only if the
        // player is the one to begin.
        window.click(window.label(Element::NewGame));
        QCOMPARE(window.stones(), QStringLiteral("........."));
        QVERIFY(window.label(Element::Score)->caption().isEmpty());
        QCOMPARE(window.reply(), QStringLiteral("Let's start..."));
        QCOMPARE(window.state(), QStringLiteral("player's turn"));
    }

    void closeRefusedWhileThinking() {
        Window window;
        window.mainWindow->show();
        window.mainWindow->prepareToShow();
        bool inspectorGone = false;
        // Closing is tried from inside the search. The window refuses, but its inspector is
        // unloaded, and that is what the flag records. Once it is set, later yields return early,
        // so the inspector that the rest of the search brings back is not closed again.
        window.runtime.onYield = [&] {
            if (inspectorGone)
                return;
            window.mainWindow->close();
            inspectorGone = !window.mainWindow->loadedInspector();
        };
        window.clickCell(5);
        QVERIFY(inspectorGone);
        QVERIFY(window.mainWindow->isVisible());
        QCOMPARE(window.state(), QStringLiteral("player's turn"));
        // After the move an inspector is loaded again, but stays hidden. It must also hold the
        // entry for the player's cell 5, although the earlier one was unloaded in the middle of
        // the search.
        QVERIFY(window.mainWindow->loadedInspector());
        QVERIFY(!window.mainWindow->loadedInspector()->isVisible());
        QCOMPARE(window.mainWindow->loadedInspector()->rating(5), QStringLiteral(">O<"));
    }

    void closeAllowedOtherwise_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("ready") << "ready";
        QTest::newRow("player's turn") << "player's turn";
        QTest::newRow("game over") << "game over";
    }

    void closeAllowedOtherwise() {
        QFETCH(QString, when);
        Window window;
        window.mainWindow->show();
        window.mainWindow->prepareToShow();
        if (when == "player's turn") {
            window.clickCell(5);
        } else if (when == "game over") {
            position(window, "PP.CC.C..");
            window.clickCell(3);
        }
        // Confirms that the preparation reached the phase named by the row, so the close below is
        // tested in that phase and no other.
        QCOMPARE(window.state(), when);
        QVERIFY(window.mainWindow->close());
        QVERIFY(!window.mainWindow->isVisible());
        QVERIFY(!window.mainWindow->loadedInspector());

        // The gesture still queued for the closed window opens nothing.
        QTest::mousePress(window.mainWindow.get(), Qt::RightButton, Qt::ShiftModifier,
                          QPoint(2, 2));
        QTest::mouseRelease(window.mainWindow.get(), Qt::RightButton, Qt::ShiftModifier,
                            QPoint(2, 2));
        QVERIFY(!window.mainWindow->loadedInspector());
    }

    // Qt would give up quitting when the last window closed as soon as another window opened;
    // an accepted close ends the program all the same.
    void closeEndsTheProgramThoughAnotherWindowOpens() {
        Window window;
        window.mainWindow->show();
        QWidget other;
        // The zero timer fires once exec runs its event loop. Closing and opening in the same
        // callback leaves no turn of the loop between them, which is the case in question.
        QTimer::singleShot(0, [&] {
            window.mainWindow->close();
            other.show();
        });
        // If the close does not end the loop, the open window would keep exec running for ever.
        // After three seconds this makes it return 1, so the test fails instead of hanging.
        QTimer::singleShot(3000, [] { QCoreApplication::exit(1); }); // the watchdog
        QCOMPARE(QApplication::exec(), 0);
    }

    // Computer on 5 and 6, player on 7 and then 8, in "Singles"; "Doubles" is chosen while the
    // computer thinks, just before it rates cell 9, the last empty cell.
    void styleSwitchedBetweenCells() {
        // No style is selected here, so the test relies on the window starting in "Singles".
        Window window;
        position(window, "....CCP..");
        int yields = 0;
        // With the player on 8, the empty cells are 1, 2, 3, 4 and 9, and there is one yield
        // before each is rated. The fifth therefore comes after cell 4 and before cell 9. Another
        // yield in the search would shift the switch to a different cell.
        window.runtime.onYield = [&] {
            if (++yields == 5)
                window.click(window.option(Element::Doubles));
        };
        window.clickCell(8);
        QVERIFY(window.option(Element::Doubles)->isChecked());
        const Inspector* inspector = window.mainWindow->loadedInspector();
        // Cells 1 to 4 keep the ratings they got in "Singles"; only cell 9 is rated in "Doubles".
        // Its 1.5 beats the 1 of the immediate win on 4, so the computer plays 9, where "Singles"
        // throughout would have won on 4.
        QCOMPARE(inspector->rating(1), QStringLiteral("-0.1"));
        QCOMPARE(inspector->rating(4), QStringLiteral("1"));
        QCOMPARE(inspector->rating(9), QStringLiteral("1.5"));
        QCOMPARE(window.stones(), QStringLiteral("....CCPPC"));
    }

    void aboutDuringTheSearch() {
        Window window;
        bool asked = false;
        window.runtime.onYield = [&] {
            // The flag is set before the click, so a yield that comes while the boxes of "About"
            // are being shown cannot click it a second time.
            if (!std::exchange(asked, true))
                window.click(window.label(Element::About));
        };
        window.clickCell(5);
        // One click on "About" shows three boxes one after another. The search then carries on and
        // finishes its move.
        QCOMPARE(window.runtime.boxes.size(), 3u);
        QCOMPARE(window.state(), QStringLiteral("player's turn"));
    }

    // What each phase enables; "About" and the styles stay enabled throughout.
    void phaseShown_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("ready") << "........." << Phase::Ready << "ready"
                               << "1 2 3 4 5 6 7 8 9";
        QTest::newRow("player's turn: only the empty cells")
            << "C.P..PC.." << Phase::PlayersTurn << "player's turn"
            << "2 4 5 8 9";
        // The same cells as in the row before, with five of them empty, yet none is enabled: the
        // phase locks the board, whatever the stones are.
        QTest::newRow("thinking") << "C.P..PC.." << Phase::Thinking << "thinking"
                                  << "";
        QTest::newRow("game over") << "CCCPP.P.." << Phase::GameOver << "game over"
                                   << "";
    }

    void phaseShown() {
        QFETCH(QString, cells);
        QFETCH(Phase, phase);
        QFETCH(QString, state);
        QFETCH(QString, enabled);
        Window window;
        // Sets cells and phase directly, without a move being played, so the row tests only how a
        // phase is shown.
        window.setBoard(cells, phase);
        QCOMPARE(window.state(), state);
        QCOMPARE(window.enabledCells(), enabled);
        QVERIFY(window.label(Element::About)->isEnabled());
        QVERIFY(window.option(Element::Doubles)->isEnabled());
        QVERIFY(window.option(Element::Singles)->isEnabled());
    }
};

// Supplies a main that creates the application and runs the test slots. The moc file is included
// after it because a Q_OBJECT class declared in a source file needs its generated code in the same
// translation unit.
QTEST_MAIN(TestGameFlow)
#include "tst_gameflow.moc"
