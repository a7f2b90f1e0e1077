// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader sees and hears: every element's accessible name, role and state, the
// press action of the elements that act as buttons, and the events that tell of changes.

#include "elements/announcer.h"
#include "engine/movechoice.h"
#include "platform/titlebar.h"
#include "support/window.h"
#include "ui/keylist.h"
#include "ui/resources.h"

#include <QAccessible>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>
#include <functional>

using namespace morvel;
using morvel::test::Window;

namespace {

QAccessibleInterface* accessible(const Window& window, test::DesignElement element) {
    return QAccessible::queryAccessibleInterface(window.element(element));
}

QAccessibleInterface* accessible(const Window& window, Element which, int number = 0) {
    return accessible(window, test::DesignElement{which, number});
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function and each data row, when the local window has already been
    // destroyed, so a top-level widget that outlives its form fails the test that left it behind.
    void cleanup() { QVERIFY(test::noWindowLeft()); }

    void namesAndRoles_data() {
        QTest::addColumn<test::DesignElement>("element");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        const auto row = [](test::DesignElement element, const QString& name,
                            QAccessible::Role role) {
            QTest::newRow(qPrintable(element.name())) << element << name << int(role);
        };
        for (int cell = 1; cell <= 9; ++cell)
            row({Element::Cell, cell},
                QStringLiteral("Row %1, column %2: empty")
                    .arg((cell - 1) / 3 + 1)
                    .arg((cell - 1) % 3 + 1),
                QAccessible::Cell);
        row({Element::Board}, "Board", QAccessible::Table);
        row({Element::NewGame}, "New Game", QAccessible::Button);
        row({Element::About}, "About", QAccessible::Button);
        row({Element::PlayAsX}, "Play as X", QAccessible::RadioButton);
        row({Element::PlayAsO}, "Play as O", QAccessible::RadioButton);
        for (int i = 1; i <= 8; ++i)
            row({Element::DepthButton, i}, QStringLiteral("Thinking depth %1").arg(i),
                QAccessible::RadioButton);
        row({Element::DepthCaption}, "Thinking Depth: 5 (OK)", QAccessible::StaticText);
        row({Element::Score}, "Score", QAccessible::StaticText);
        row({Element::Progress}, "Progress", QAccessible::StaticText);
        row({Element::Reply}, "Computer's reply", QAccessible::EditableText);
        row({Element::Doubles}, "Doubles", QAccessible::RadioButton);
        row({Element::Singles}, "Singles", QAccessible::RadioButton);
        row({Element::Frame}, "AI", QAccessible::Form);
        row({Element::ReplyOutline}, "Outline of the reply", QAccessible::Graphic);
        row({Element::DepthOutline}, "Outline of the thinking depth", QAccessible::Graphic);
        const QStringList lines{"top row",
                                "middle row",
                                "bottom row",
                                "left column",
                                "middle column",
                                "right column",
                                "diagonal from the top left",
                                "diagonal from the top right"};
        for (int line = 1; line <= 8; ++line)
            row({Element::StrikeLine, line}, "Strike line, " + lines[line - 1],
                QAccessible::Graphic);
    }

    void namesAndRoles() {
        QFETCH(test::DesignElement, element);
        QFETCH(QString, name);
        QFETCH(int, role);
        Window window;
        QAccessibleInterface* interface = accessible(window, element);
        QVERIFY(interface);
        QCOMPARE(interface->text(QAccessible::Name), name);
        QCOMPARE(int(interface->role()), role);
    }

    void windowIsNamedByItsTitle() {
        Window window;
        QAccessibleInterface* interface =
            QAccessible::queryAccessibleInterface(window.mainWindow.get());
        QCOMPARE(interface->text(QAccessible::Name), QStringLiteral("Morvel"));
        QCOMPARE(interface->role(), QAccessible::Window);
    }

    void cellsTellWhatTheyHold() {
        Window window;
        window.runtime.answers = {BoxAnswer::Yes};
        window.runtime.draws = {0.0f, 0.5f}; // the board picture, then the computer opens on 5
        window.click(window.label(Element::NewGame));
        QCOMPARE(accessible(window, Element::Cell, 5)->text(QAccessible::Name),
                 QStringLiteral("Row 2, column 2: O, the computer's"));
        QCOMPARE(accessible(window, Element::Cell, 1)->text(QAccessible::Name),
                 QStringLiteral("Row 1, column 1: empty"));
        window.clickCell(1);
        QCOMPARE(accessible(window, Element::Cell, 1)->text(QAccessible::Name),
                 QStringLiteral("Row 1, column 1: X, yours"));
    }

    // The board is a table of three rows and three columns, which holds the cells in their
    // order; the window lists the board in their place, and no outline.
    void boardIsATable() {
        Window window;
        QAccessibleInterface* board = accessible(window, Element::Board);
        QAccessibleTableInterface* table = board->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(board->childCount(), 9);
        for (int cell = 1; cell <= 9; ++cell) {
            QAccessibleInterface* interface = accessible(window, Element::Cell, cell);
            const int row = (cell - 1) / 3, column = (cell - 1) % 3;
            QCOMPARE(table->cellAt(row, column), interface);
            QCOMPARE(board->child(cell - 1), interface);
            QCOMPARE(board->indexOfChild(interface), cell - 1);
            QCOMPARE(interface->parent(), board);
            QVERIFY(interface->tableCellInterface());
            QCOMPARE(interface->tableCellInterface()->rowIndex(), row);
            QCOMPARE(interface->tableCellInterface()->columnIndex(), column);
        }
        QStringList listed;
        const std::function<void(QAccessibleInterface*)> list =
            [&](QAccessibleInterface* container) {
                for (int i = 0; i < container->childCount(); ++i) {
                    QAccessibleInterface* child = container->child(i);
                    QCOMPARE(container->indexOfChild(child), i);
                    QCOMPARE(child->parent(), container);
                    listed << child->object()->objectName();
                    if (child != board)
                        list(child);
                }
            };
        list(QAccessible::queryAccessibleInterface(window.mainWindow->findChild<ClientArea*>()));
        QVERIFY(listed.contains(elementName(Element::Board)));
        QVERIFY(listed.contains(elementName(Element::DepthButton, 3)));
        for (const test::DesignElement left : {test::DesignElement{Element::Cell, 1},
                                               {Element::Cell, 9},
                                               {Element::ReplyOutline},
                                               {Element::DepthOutline}})
            QVERIFY2(!listed.contains(left.name()), qPrintable(left.name()));
        QVERIFY(accessible(window, Element::ReplyOutline)->state().invisible);
    }

    // A screen reader counts a choice among the elements of its role beside it: the thinking
    // depths are a group of eight, the styles one of two. It says the name of the nearest named
    // panel or filler above a choice at every choice, so there is none.
    void choicesAreCountedInTheirGroups_data() {
        QTest::addColumn<test::DesignElement>("choice");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("of");
        for (int i = 1; i <= 8; ++i)
            QTest::addRow("depth %d", i) << test::DesignElement{Element::DepthButton, i} << i << 8;
        QTest::newRow("Doubles") << test::DesignElement{Element::Doubles} << 1 << 2;
        QTest::newRow("Singles") << test::DesignElement{Element::Singles} << 2 << 2;
    }

    void choicesAreCountedInTheirGroups() {
        QFETCH(test::DesignElement, choice);
        QFETCH(int, place);
        QFETCH(int, of);
        Window window;
        QAccessibleInterface* interface = accessible(window, choice);
        QAccessibleInterface* group = interface->parent();
        QList<QAccessibleInterface*> alike;
        for (int i = 0; i < group->childCount(); ++i) {
            if (group->child(i)->role() == interface->role())
                alike << group->child(i);
        }
        QCOMPARE(alike.indexOf(interface) + 1, place);
        QCOMPARE(alike.size(), of);
        for (QAccessibleInterface* above = group; above->role() != QAccessible::Window;
             above = above->parent()) {
            const bool panelOrFiller = QList{QAccessible::Grouping, QAccessible::Pane,
                                             QAccessible::Client, QAccessible::Whitespace}
                                           .contains(above->role());
            QVERIFY2(!panelOrFiller || above->text(QAccessible::Name).isEmpty(),
                     qPrintable(above->text(QAccessible::Name)));
        }
    }

    // A screen reader reads the whole row as the board's cursor enters it, each cell by its text:
    // the cursor's cell by its name, which tells its place, the others by their stones alone.
    void rowIsReadByTheCursorsCell_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("the first row, from Tab")
            << QList<int>{} << QStringList{"Row 1, column 1: empty", "empty", "empty"};
        QTest::newRow("Down to the second row")
            << QList<int>{Qt::Key_Down} << QStringList{"Row 2, column 1: empty", "empty", "empty"};
        QTest::newRow("the middle, between two")
            << QList<int>{Qt::Key_Down, Qt::Key_Right}
            << QStringList{"empty", "Row 2, column 2: empty", "empty"};
        QTest::newRow("a played cell, by its stone")
            << QList<int>{Qt::Key_8, Qt::Key_Down, Qt::Key_Down}
            << QStringList{"Row 3, column 1: empty", "X", "empty"};
    }

    void rowIsReadByTheCursorsCell() {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, row);
        Window window;
        window.runtime.draws = {0.0f, 0.0f}; // the computer answers in the first row
        window.mainWindow->show();
        window.mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.mainWindow.get()));
        QTest::keyClick(window.mainWindow.get(), Qt::Key_Tab);
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        int cursor = 0;
        for (int cell = 1; cell <= 9; ++cell) {
            if (accessible(window, Element::Cell, cell)->state().focused)
                cursor = cell;
        }
        QVERIFY(cursor > 0);
        QStringList read;
        for (int cell = (cursor - 1) / 3 * 3 + 1; read.size() < 3; ++cell) {
            QAccessibleTextInterface* text =
                accessible(window, Element::Cell, cell)->textInterface();
            read << text->text(0, text->characterCount());
        }
        QCOMPARE(read, row);
    }

    // The key list's current row is chosen whole, from the first row on and as Down moves it: a
    // screen reader says "not selected" of a cell left out of the choice.
    void keyListChoosesTheWholeRow() {
        Window window;
        auto* keys = new KeyList(window.mainWindow.get()); // the main window's until it goes
        keys->show();
        auto* table = keys->findChild<QTableWidget*>(QStringLiteral("KeyTable"));
        QVERIFY(table);
        QAccessibleTableInterface* list =
            QAccessible::queryAccessibleInterface(table)->tableInterface();
        for (int row : {0, 1}) {
            if (row > 0)
                QTest::keyClick(table, Qt::Key_Down);
            QCOMPARE(table->currentRow(), row);
            for (int column : {0, 1})
                QVERIFY2(list->cellAt(row, column)->tableCellInterface()->isSelected(),
                         qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
        }
    }

    // The focus reaching the board tells the side, also in a game, where the side labels are
    // disabled; a move made at once is told in its place.
    void focusOnTheBoardTellsTheSide() {
        Window window;
        window.mainWindow->show();
        window.mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.mainWindow.get()));
        window.click(window.label(Element::PlayAsO));
        window.clickCell(5);
        QVERIFY(!window.label(Element::PlayAsO)->isEnabled());
        QTest::qWait(500); // the move is told
        QTest::keyClick(window.mainWindow.get(), Qt::Key_Tab);
        QTRY_COMPARE(window.mainWindow->lastAnnouncement(), QStringLiteral("You play O."));
        const int free = int(window.stones().indexOf('.')) + 1;
        QTest::keyClick(window.board(), Qt::Key(Qt::Key_0 + free));
        const QRegularExpression move(QStringLiteral("^Me row \\d column \\d after your row %1 "
                                                     "column %2\\.")
                                          .arg((free - 1) / 3 + 1)
                                          .arg((free - 1) % 3 + 1));
        QVERIFY2(move.match(window.mainWindow->lastAnnouncement()).hasMatch(),
                 qPrintable(window.mainWindow->lastAnnouncement()));
    }

    // Of the depth buttons exactly the chosen depth is checked.
    void chosenDepthIsChecked() {
        Window window;
        const auto checkedDepths = [&] {
            QList<int> checked;
            for (int i = 1; i <= 8; ++i) {
                const QAccessible::State state =
                    accessible(window, Element::DepthButton, i)->state();
                if (!state.checkable)
                    checked << -i;
                else if (state.checked)
                    checked << i;
            }
            return checked;
        };
        QCOMPARE(checkedDepths(), QList<int>{5});
        window.click(window.depthButton(3));
        QCOMPARE(checkedDepths(), QList<int>{3});
        QCOMPARE(window.mainWindow->lastAnnouncement(),
                 QStringLiteral("Thinking Depth: 3 (Very Easy)"));
    }

    // While the question box blocks the window, a press through the screen reader does nothing,
    // as a click does nothing then; the opening stone lands on an empty board.
    void pressesDoNothingWhileAModalBoxBlocks() {
        Window window;
        window.runtime.answers = {BoxAnswer::Yes};
        window.runtime.draws = {0.0f, 0.5f, 0.0f}; // the board picture; the computer opens on 5
        window.runtime.onBox = [&](const test::ShownBox&) {
            QMessageBox modal;
            modal.setWindowModality(Qt::ApplicationModal);
            modal.show();
            for (const test::DesignElement element : {test::DesignElement{Element::Cell, 5},
                                                      {Element::Cell, 1},
                                                      {Element::NewGame},
                                                      {Element::DepthButton, 3}})
                accessible(window, element)
                    ->actionInterface()
                    ->doAction(QAccessibleActionInterface::pressAction());
            QCoreApplication::processEvents();
        };
        window.click(window.label(Element::NewGame));
        QCoreApplication::processEvents();
        QCOMPARE(window.stones(), QStringLiteral("....C...."));
        QCOMPARE(window.runtime.boxes.size(), 1u);
        QCOMPARE(window.label(Element::DepthCaption)->caption(),
                 QStringLiteral("Thinking Depth: 5 (OK)"));
    }

    // A cell is named after the stone the game has on it, and its picture shows the same symbol:
    // on either side, for the player's stone and the computer's.
    void cellsAreNamedAfterTheirStones_data() {
        QTest::addColumn<bool>("playerPlaysX");
        QTest::newRow("the player plays X") << true;
        QTest::newRow("the player plays O") << false;
    }

    void cellsAreNamedAfterTheirStones() {
        QFETCH(bool, playerPlaysX);
        Window window;
        window.click(window.label(playerPlaysX ? Element::PlayAsX : Element::PlayAsO));
        QCOMPARE(accessible(window, Element::Cell, 5)->text(QAccessible::Name),
                 QStringLiteral("Row 2, column 2: empty"));
        window.clickCell(5);
        const int computerCell = window.stones().indexOf('C') + 1;
        QVERIFY(computerCell > 0);
        const QString player = playerPlaysX ? "X" : "O";
        const QString computer = playerPlaysX ? "O" : "X";
        QCOMPARE(accessible(window, Element::Cell, 5)->text(QAccessible::Name),
                 "Row 2, column 2: " + player + ", yours");
        QVERIFY(accessible(window, Element::Cell, computerCell)
                    ->text(QAccessible::Name)
                    .endsWith(": " + computer + ", the computer's"));
        QVERIFY(isStonePicture(playerPlaysX, window.pictureOf(5)));
        QVERIFY(isStonePicture(!playerPlaysX, window.pictureOf(computerCell)));
    }

    // What a screen reader is told keeps every word but no sign it would read out: an ellipsis
    // becomes a full stop and a smiley goes; every comment and every text with an ellipsis.
    void announcementsAreForTheEar_data() {
        QTest::addColumn<QString>("text");
        for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30})
            QTest::addRow("comment %d", number) << morvel::comment(number);
        for (const char* text : {"Let's start... Your turn.", "I'm thinking...", "Draw...",
                                 "It's your turn...", "Please wait while logging on..."})
            QTest::newRow(text) << QString::fromUtf8(text);
    }

    void announcementsAreForTheEar() {
        QFETCH(QString, text);
        const QString heard = forTheEar(text);
        QVERIFY2(!heard.contains("..") && !heard.contains(QChar(0x2026)), qPrintable(heard));
        QVERIFY2(!heard.contains(QRegularExpression("[:;]'?-")), qPrintable(heard));
        const auto words = [](const QString& said) {
            return said.split(QRegularExpression("[^A-Za-z']+"), Qt::SkipEmptyParts);
        };
        QStringList expected = words(text);
        expected.removeAll("D"); // of the smiley >:-D
        expected.removeAll("'"); // of the smiley :'-(
        QCOMPARE(words(heard), expected);
    }

    // The side labels in a game are reported disabled; a cell never is, taken or not: its name
    // says whose stone it holds, also once the game is over.
    void disabledElementsAreReportedDisabled() {
        Window window;
        window.clickCell(5);
        QVERIFY(!window.cell(5)->isEnabled());
        QVERIFY(!accessible(window, Element::Cell, 5)->state().disabled);
        const int emptyCell = window.stones().indexOf('.') + 1;
        QVERIFY(!accessible(window, Element::Cell, emptyCell)->state().disabled);
        QVERIFY(accessible(window, Element::PlayAsX)->state().disabled);
        QVERIFY(!accessible(window, Element::NewGame)->state().disabled);
    }

    // The score and the progress are read in words; their names carry them.
    void readableTexts() {
        Window window;
        window.mainWindow->showScore();
        QCOMPARE(accessible(window, Element::Score)->text(QAccessible::Name),
                 QStringLiteral("Score: Me: 0, You: 0"));
        window.mainWindow->showProgress(3);
        QCOMPARE(accessible(window, Element::Progress)->text(QAccessible::Name),
                 QStringLiteral("Progress: rating cell 3 of 9"));
        window.mainWindow->showProgress(10);
        QCOMPARE(accessible(window, Element::Progress)->text(QAccessible::Name),
                 QStringLiteral("Progress: every cell rated"));
        QAccessibleInterface* reply = accessible(window, Element::Reply);
        QVERIFY(reply->textInterface());
        QCOMPARE(reply->textInterface()->text(0, reply->textInterface()->characterCount()),
                 QStringLiteral("Welcome!!!\n"));
        QVERIFY(reply->state().readOnly);
    }

    // The side labels are a pair of radio buttons; the one in pure red is checked.
    void chosenSideIsChecked() {
        Window window;
        QVERIFY(accessible(window, Element::PlayAsX)->state().checkable);
        QVERIFY(accessible(window, Element::PlayAsX)->state().checked);
        QVERIFY(!accessible(window, Element::PlayAsO)->state().checked);
        window.click(window.label(Element::PlayAsO));
        QVERIFY(!accessible(window, Element::PlayAsX)->state().checked);
        QVERIFY(accessible(window, Element::PlayAsO)->state().checked);
    }

    // The styles' long tool tips are told on request, with F1, not read at every focus.
    void toolTipsOnRequest_data() {
        QTest::addColumn<Element>("option");
        QTest::newRow("Doubles") << Element::Doubles;
        QTest::newRow("Singles") << Element::Singles;
    }

    void toolTipsOnRequest() {
        QFETCH(Element, option);
        Window window;
        window.mainWindow->show();
        window.mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.mainWindow.get()));
        auto* element = window.element(option);
        QVERIFY(!element->toolTip().isEmpty());
        QAccessibleInterface* interface = accessible(window, option);
        QCOMPARE(interface->text(QAccessible::Description), QString());
        QCOMPARE(interface->text(QAccessible::Help), QString());
        element->setFocus(Qt::TabFocusReason);
        QTest::keyClick(element, Qt::Key_F1);
        QCOMPARE(window.mainWindow->lastAnnouncement(), element->toolTip());
    }

    // Before Qt has announcements, the move's words are a notification's: its one child reads
    // them, so that Orca puts them on the braille line, and the notification itself has no name,
    // which Orca would speak in their place. Each move has its own words.
    // As the window first becomes active a screen reader is told what a sighted player sees: the
    // welcome, the depth and the side. A move made before it is told takes its place.
    void welcomeAtFirstActivation() {
        Window window;
        window.mainWindow->show();
        window.mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.mainWindow.get()));
        QCOMPARE(window.mainWindow->lastAnnouncement(),
                 QStringLiteral("Welcome!!! Thinking Depth: 5 (OK). You play X."));
        window.clickCell(5);
        const QString told = window.mainWindow->lastAnnouncement();
        QVERIFY2(told.startsWith("Me row") && told.contains("after your row 2 column 2.") &&
                     !told.contains("Welcome"),
                 qPrintable(told));
    }

    void announcementsReadTheirOwnWords() {
        Window window;
        window.mainWindow->show();
        window.clickCell(1);
        const QString first = window.mainWindow->lastAnnouncement();
        QVERIFY2(first.startsWith("Me row") && first.contains("after your row 1 column 1."),
                 qPrintable(first));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QAccessibleInterface* notification =
            QAccessible::queryAccessibleInterface(window.mainWindow->findChild<Announcer*>());
        QTRY_VERIFY(!notification->state().invisible);
        QCOMPARE(notification->role(), QAccessible::Notification);
        QCOMPARE(notification->text(QAccessible::Name), QString());
        QCOMPARE(notification->childCount(), 1);
        QAccessibleInterface* words = notification->child(0);
        QCOMPARE(words->role(), QAccessible::StaticText);
        QVERIFY(!words->state().invisible);
        QCOMPARE(words->text(QAccessible::Name), first);
        window.clickCell(window.stones().indexOf('.') + 1);
        QVERIFY(window.mainWindow->lastAnnouncement() != first);
        QCOMPARE(words->text(QAccessible::Name), window.mainWindow->lastAnnouncement());
#endif
    }

    void inspectorIsAWindow() {
        Window window;
        QAccessibleInterface* inspector =
            QAccessible::queryAccessibleInterface(&window.mainWindow->inspector());
        QCOMPARE(inspector->role(), QAccessible::Window);
        QCOMPARE(inspector->text(QAccessible::Name), QStringLiteral("Secret"));
    }

    // A press returns at once and runs from the event loop, under the rules of a click.
    void pressActions() {
        Window window;
        QAccessibleInterface* cell = accessible(window, Element::Cell, 5);
        QVERIFY(cell->actionInterface());
        QVERIFY(cell->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window.stone(5), QChar('.'));
        QCoreApplication::processEvents();
        QCOMPARE(window.stone(5), QChar('P'));

        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QCOMPARE(window.stones().count('P'), 1); // a disabled cell does nothing

        QAccessibleInterface* newGame = accessible(window, Element::NewGame);
        newGame->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(window.runtime.boxes.empty());
        QCoreApplication::processEvents();
        QCOMPARE(window.runtime.boxes.size(), 1u);
        QCOMPARE(window.stones(), QStringLiteral("........."));

        accessible(window, Element::PlayAsO)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QCOMPARE(window.label(Element::PlayAsO)->foreColor(), black); // disabled after "New Game"

        QVERIFY(!accessible(window, Element::Score)
                     ->actionInterface()
                     ->actionNames()
                     .contains(QAccessibleActionInterface::pressAction()));
    }
};

// The tests need the QApplication made here, as real widgets stand behind the interfaces.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
