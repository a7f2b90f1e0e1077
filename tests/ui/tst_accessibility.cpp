// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader sees and hears: every element's accessible name, role and state, the
// press action of the elements that act as buttons, and the events that tell of changes.

#include "support/window.h"
#include "ui/resources.h"

#include <QAccessible>
#include <QMessageBox>
#include <QtTest>

using namespace morvel;
using morvel::test::Window;

namespace {

QAccessibleInterface* accessible(const Window& window, const QString& name) {
    QObject* element = name == "Form1" ? window.form.get() : window.form->findChild<QWidget*>(name);
    return element ? QAccessible::queryAccessibleInterface(element) : nullptr;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(test::noWindowLeft()); }

    void namesAndRoles_data() {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        const auto row = [](const QString& element, const QString& name, QAccessible::Role role) {
            QTest::newRow(qPrintable(element)) << element << name << int(role);
        };
        row("Form1", "Morvel", QAccessible::Window);
        for (int cell = 1; cell <= 9; ++cell)
            row(QStringLiteral("Image1(%1)").arg(cell),
                QStringLiteral("Row %1, column %2: empty")
                    .arg((cell - 1) / 3 + 1)
                    .arg((cell - 1) % 3 + 1),
                QAccessible::Cell);
        row("Image2", "Board, you play X", QAccessible::Table);
        row("Label5", "New Game", QAccessible::Button);
        row("Label6", "About", QAccessible::Button);
        row("Label2", "Play as X", QAccessible::RadioButton);
        row("Label4", "Play as O", QAccessible::RadioButton);
        for (int i = 1; i <= 8; ++i)
            row(QStringLiteral("Label7(%1)").arg(i), QStringLiteral("Thinking depth %1").arg(i),
                QAccessible::RadioButton);
        row("Label1", "Thinking Depth: 5 (OK)", QAccessible::StaticText);
        row("Label3", "Score", QAccessible::StaticText);
        row("Label8", "Progress", QAccessible::StaticText);
        row("Text1", "Computer's reply", QAccessible::EditableText);
        row("Option1", "Doubles", QAccessible::RadioButton);
        row("Option2", "Singles", QAccessible::RadioButton);
        row("Frame1", "AI", QAccessible::Grouping);
        row("Shape1", "Outline of the reply", QAccessible::Graphic);
        row("Shape3", "Outline of the thinking depth", QAccessible::Graphic);
        const QStringList lines{"top row",
                                "middle row",
                                "bottom row",
                                "left column",
                                "middle column",
                                "right column",
                                "diagonal from the top left",
                                "diagonal from the top right"};
        for (int line = 1; line <= 8; ++line)
            row(QStringLiteral("Line1(%1)").arg(line), "Strike line, " + lines[line - 1],
                QAccessible::Graphic);
    }

    void namesAndRoles() {
        QFETCH(QString, element);
        QFETCH(QString, name);
        QFETCH(int, role);
        Window window;
        QAccessibleInterface* interface = accessible(window, element);
        QVERIFY(interface);
        QCOMPARE(interface->text(QAccessible::Name), name);
        QCOMPARE(int(interface->role()), role);
    }

    void cellsTellWhatTheyHold() {
        Window window;
        window.runtime.answers = {boxanswer::yes};
        window.runtime.draws = {0.0f, 0.5f}; // the board picture, then the computer opens on 5
        window.click(window.label("Label5"));
        QCOMPARE(accessible(window, "Image1(5)")->text(QAccessible::Name),
                 QStringLiteral("Row 2, column 2: O, the computer's"));
        QCOMPARE(accessible(window, "Image1(1)")->text(QAccessible::Name),
                 QStringLiteral("Row 1, column 1: empty"));
        window.clickCell(1);
        QCOMPARE(accessible(window, "Image1(1)")->text(QAccessible::Name),
                 QStringLiteral("Row 1, column 1: X, yours"));
    }

    // The board is a table of three rows and three columns, which holds the cells in their
    // order; the window lists the board in their place, and no outline.
    void boardIsATable() {
        Window window;
        QAccessibleInterface* board = accessible(window, "Image2");
        QAccessibleTableInterface* table = board->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(board->childCount(), 9);
        for (int cell = 1; cell <= 9; ++cell) {
            QAccessibleInterface* interface =
                accessible(window, QStringLiteral("Image1(%1)").arg(cell));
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
        for (QAccessibleInterface* container :
             {accessible(window, "ClientArea"), accessible(window, "Frame1")}) {
            for (int i = 0; i < container->childCount(); ++i) {
                QCOMPARE(container->indexOfChild(container->child(i)), i);
                listed << container->child(i)->object()->objectName();
            }
        }
        QVERIFY(listed.contains("Image2"));
        QVERIFY(listed.contains("Label7(3)"));
        for (const char* left : {"Image1(1)", "Image1(9)", "Shape1", "Shape3"})
            QVERIFY2(!listed.contains(QLatin1String(left)), left);
        QVERIFY(accessible(window, "Shape1")->state().invisible);
    }

    // The side can be read from the board at any time, also while the side labels are disabled.
    void boardTellsTheSide() {
        Window window;
        window.click(window.label("Label4"));
        window.clickCell(5);
        QVERIFY(window.label("Label4")->isEnabled() == false);
        QCOMPARE(accessible(window, "Image2")->text(QAccessible::Name),
                 QStringLiteral("Board, you play O"));
    }

    // Of the depth buttons exactly the chosen depth is checked.
    void chosenDepthIsChecked() {
        Window window;
        const auto checkedDepths = [&] {
            QList<int> checked;
            for (int i = 1; i <= 8; ++i) {
                const QAccessible::State state =
                    accessible(window, QStringLiteral("Label7(%1)").arg(i))->state();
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
        QCOMPARE(window.form->announced(), QStringLiteral("Thinking Depth: 3 (Very Easy)"));
    }

    // While the question box blocks the window, a press through the screen reader does nothing,
    // as a click does nothing then; the opening stone lands on an empty board.
    void pressesDoNothingWhileAModalBoxBlocks() {
        Window window;
        window.runtime.answers = {boxanswer::yes};
        window.runtime.draws = {0.0f, 0.5f, 0.0f}; // the board picture; the computer opens on 5
        window.runtime.onBox = [&](const test::ShownBox&) {
            QMessageBox modal;
            modal.setWindowModality(Qt::ApplicationModal);
            modal.show();
            for (const char* element : {"Image1(5)", "Image1(1)", "Label5", "Label7(3)"})
                accessible(window, element)
                    ->actionInterface()
                    ->doAction(QAccessibleActionInterface::pressAction());
            QCoreApplication::processEvents();
        };
        window.click(window.label("Label5"));
        QCoreApplication::processEvents();
        QCOMPARE(window.tags(), QStringLiteral("....X...."));
        QCOMPARE(window.runtime.boxes.size(), 1u);
        QCOMPARE(window.label("Label1")->caption(), QStringLiteral("Thinking Depth: 5 (OK)"));
    }

    void everyPictureIsNamed_data() {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("name");
        QTest::newRow("no picture") << 0 << "Row 1, column 2: empty";
        for (int n = 1; n <= 5; ++n)
            QTest::addRow("X picture %d", n) << n << "Row 1, column 2: X";
        for (int n = 11; n <= 15; ++n)
            QTest::addRow("O picture %d", n) << n << "Row 1, column 2: O";
        QTest::newRow("the blank") << 100 << "Row 1, column 2: empty";
    }

    void everyPictureIsNamed() {
        QFETCH(int, picture);
        QFETCH(QString, name);
        Window window;
        window.cell(2)->setPicture(morvel::picture(picture));
        QCOMPARE(accessible(window, "Image1(2)")->text(QAccessible::Name), name);
    }

    void disabledElementsAreReportedDisabled() {
        Window window;
        window.clickCell(5);
        QVERIFY(accessible(window, "Image1(5)")->state().disabled);
        const int emptyCell = window.tags().indexOf('.') + 1;
        QVERIFY(!accessible(window, QStringLiteral("Image1(%1)").arg(emptyCell))->state().disabled);
        QVERIFY(accessible(window, "Label2")->state().disabled);
        QVERIFY(!accessible(window, "Label5")->state().disabled);
    }

    // The score and the progress are read in words; their names carry them.
    void readableTexts() {
        Window window;
        window.form->showScore();
        QCOMPARE(accessible(window, "Label3")->text(QAccessible::Name),
                 QStringLiteral("Score: Me: 0, You: 0"));
        window.form->showProgress(3);
        QCOMPARE(accessible(window, "Label8")->text(QAccessible::Name),
                 QStringLiteral("Progress: rating cell 3 of 9"));
        window.form->showProgress(10);
        QCOMPARE(accessible(window, "Label8")->text(QAccessible::Name),
                 QStringLiteral("Progress: every cell rated"));
        QAccessibleInterface* reply = accessible(window, "Text1");
        QVERIFY(reply->textInterface());
        QCOMPARE(reply->textInterface()->text(0, reply->textInterface()->characterCount()),
                 QStringLiteral("Welcome!!!\n"));
        QVERIFY(reply->state().readOnly);
    }

    // The side labels are a pair of radio buttons; the one in pure red is checked.
    void chosenSideIsChecked() {
        Window window;
        QVERIFY(accessible(window, "Label2")->state().checkable);
        QVERIFY(accessible(window, "Label2")->state().checked);
        QVERIFY(!accessible(window, "Label4")->state().checked);
        window.click(window.label("Label4"));
        QVERIFY(!accessible(window, "Label2")->state().checked);
        QVERIFY(accessible(window, "Label4")->state().checked);
    }

    // The styles' long tool tips are told on request, with F1, not read at every focus.
    void toolTipsOnRequest_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("Doubles") << "Option1";
        QTest::newRow("Singles") << "Option2";
    }

    void toolTipsOnRequest() {
        QFETCH(QString, option);
        Window window;
        window.form->show();
        window.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
        auto* element = window.form->findChild<QWidget*>(option);
        QVERIFY(!element->toolTip().isEmpty());
        QAccessibleInterface* interface = accessible(window, option);
        QCOMPARE(interface->text(QAccessible::Description), QString());
        QCOMPARE(interface->text(QAccessible::Help), QString());
        element->setFocus(Qt::TabFocusReason);
        QTest::keyClick(element, Qt::Key_F1);
        QCOMPARE(window.form->announced(), element->toolTip());
    }

    // Before Qt has announcements, the move's words are a notification's: its one child reads
    // them, so that Orca puts them on the braille line, and the notification itself has no name,
    // which Orca would speak in their place. Each move has its own words.
    void announcementsReadTheirOwnWords() {
        Window window;
        window.form->show();
        window.clickCell(1);
        const QString first = window.form->announced();
        QVERIFY2(first.startsWith("You play X in row 1, column 1."), qPrintable(first));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QAccessibleInterface* notification = accessible(window, "Announcer");
        QTRY_VERIFY(!notification->state().invisible);
        QCOMPARE(notification->role(), QAccessible::Notification);
        QCOMPARE(notification->text(QAccessible::Name), QString());
        QCOMPARE(notification->childCount(), 1);
        QAccessibleInterface* words = notification->child(0);
        QCOMPARE(words->role(), QAccessible::StaticText);
        QVERIFY(!words->state().invisible);
        QCOMPARE(words->text(QAccessible::Name), first);
        window.clickCell(window.tags().indexOf('.') + 1);
        QVERIFY(window.form->announced() != first);
        QCOMPARE(words->text(QAccessible::Name), window.form->announced());
#endif
    }

    void inspectorIsAWindow() {
        Window window;
        QAccessibleInterface* inspector =
            QAccessible::queryAccessibleInterface(&window.form->inspector());
        QCOMPARE(inspector->role(), QAccessible::Window);
        QCOMPARE(inspector->text(QAccessible::Name), QStringLiteral("Secret"));
    }

    // A press returns at once and runs from the event loop, under the rules of a click.
    void pressActions() {
        Window window;
        QAccessibleInterface* cell = accessible(window, "Image1(5)");
        QVERIFY(cell->actionInterface());
        QVERIFY(cell->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window.stone(5), QChar('.'));
        QCoreApplication::processEvents();
        QCOMPARE(window.stone(5), QChar('O'));

        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QCOMPARE(window.tags().count('O'), 1); // a disabled cell does nothing

        QAccessibleInterface* newGame = accessible(window, "Label5");
        newGame->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(window.runtime.boxes.empty());
        QCoreApplication::processEvents();
        QCOMPARE(window.runtime.boxes.size(), 1u);
        QCOMPARE(window.tags(), QStringLiteral("........."));

        accessible(window, "Label4")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QCOMPARE(window.label("Label4")->foreColor(), 0); // disabled after "New Game"

        QVERIFY(!accessible(window, "Label3")
                     ->actionInterface()
                     ->actionNames()
                     .contains(QAccessibleActionInterface::pressAction()));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
