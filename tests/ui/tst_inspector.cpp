// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The inspector window: its staged display, the gesture that opens it, its boxes, and its life
// when it is closed or the main window is asked to close in the middle of things.

#include "elements/announcer.h"
#include "elements/colorvalue.h"
#include "elements/twips.h"
#include "support/window.h"

#include <QAccessible>
#include <QtTest>

#include <utility>

using morvel::Inspector;
using morvel::test::Window;

namespace {

// The order matters beyond membership: gridLines() looks a line up as gridLineNames[line - 1], so
// these names must stay in step with the numbers 1 to 4 in gridLines_data().
const QStringList gridLineNames{"gridLineBetweenColumns1And2", "gridLineBetweenRows2And3",
                                "gridLineBetweenRows1And2", "gridLineBetweenColumns2And3"};

// Boxes are counted from 0 here while the object names count cells from 1, so box 0 is
// "ratingOfCell1" and box 8 is "ratingOfCell9".
QString ratingName(int box) {
    return QStringLiteral("ratingOfCell%1").arg(box + 1);
}

// Asks isHidden() rather than isVisible(), so the answer depends on the parts' own state and not
// on whether the window is on screen. It is true only when the four lines and the nine boxes are
// all unhidden; a false result means that at least one part is hidden, not that all are. The names
// must exist, since the lookups are dereferenced directly.
bool gridShown(Inspector& inspector) {
    for (const QString& line : gridLineNames) {
        if (inspector.findChild<QWidget*>(line)->isHidden())
            return false;
    }
    for (int box = 0; box < 9; ++box) {
        if (inspector.findChild<morvel::Label*>(ratingName(box))->isHidden())
            return false;
    }
    return true;
}

// A press on one element and the release over another (or over the same).
void gesture(QWidget* pressOn, QWidget* releaseOver, Qt::MouseButton button = Qt::RightButton,
             Qt::KeyboardModifiers keys = Qt::ShiftModifier) {
    // The point is relative to whichever widget receives the event. Without it QTest would aim at
    // the widget's centre; near the corner of the main window it stands for the bare background.
    const QPoint at(2, 2);
    QTest::mousePress(pressOn, button, keys, at);
    QTest::mouseRelease(releaseOver, button, keys, at);
}

// Takes gesture()'s defaults, the right button with Shift alone, which is the one combination that
// opens the inspector.
void releaseOver(QWidget* target) {
    gesture(target, target);
}

// Computer on 5 and 6, player on 7; the player takes 8 and the computer rates the cells.
const char* const ratedBoard = "....CCP..";
// Cells count from 1, so this move fills index 7 of the string, the first dot after the P.
const int ratedBoardMove = 8;
// Indexed by cell - 1. The player's move is already in it, with >O< for cells 7 and 8, and the
// computer's two stones are >X<. The five cells that were free after that move (1 to 4 and 9) hold
// numbers.
const QStringList ratingsOfRatedBoard{"-0.1", "-0.1", "-0.1", "1",   ">X<",
                                      ">X<",  ">O<",  ">O<",  "0.06"};

// The main window shown with the board rated, and the inspector opened over it.
Inspector& openOverRatedBoard(Window& window) {
    // The move has to come before the gesture, because it is the click that fills the ratings. The
    // staged display runs to its end inside the release, so the caller receives an inspector whose
    // grid is already shown.
    window.mainWindow->show();
    window.setBoard(ratedBoard);
    window.clickCell(ratedBoardMove);
    releaseOver(window.mainWindow.get());
    return window.mainWindow->inspector();
}

// What a screen reader was last told of the inspector's printed lines.
QString toldOfPrinted(Inspector& inspector) {
    // The announcer holds the latest telling only, not a history: at the display's second yield it
    // reads "User confirmed." without the welcome. A test that wants the whole sequence has to
    // collect it yield by yield.
    return inspector.findChild<morvel::Announcer*>()->text();
}

// The table belongs to the widget named "ratings", not to the inspector window itself; the cells
// are reached from it through tableInterface().
QAccessibleInterface* ratingsOf(Inspector& inspector) {
    return QAccessible::queryAccessibleInterface(inspector.findChild<QWidget*>("ratings"));
}

// Whether the window's accessible tree holds `wanted` somewhere below `from`.
bool holds(QAccessibleInterface* from, QAccessibleInterface* wanted) {
    // Searches depth first and never compares `from` itself. A null child is not descended into,
    // but it would equal a null `wanted`, so callers must make sure that `wanted` is not null
    // before they trust a true result.
    for (int i = 0; i < from->childCount(); ++i) {
        QAccessibleInterface* child = from->child(i);
        if (child == wanted || (child && holds(child, wanted)))
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs the private slots in turn, and a slot with a _data partner once for each row. The
// tests build a Window of their own, drive it with synthetic mouse and key events, and read the
// outcome from the inspector and from window.runtime, which records the display's yields and
// sleeps. The runtime's onYield hook is called in the middle of the display, and there the tests
// observe or disturb the half-played state.
class TestInspector : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and data row, when the test's local Window has
    // already been destroyed, so a window left behind is charged to the test that left it.
    void cleanup() { QVERIFY(morvel::test::noWindowLeft()); }

    void designState() {
        Window window;
        // Asking for the inspector makes it available without showing it, which lets the state
        // before any gesture be examined.
        Inspector& inspector = window.mainWindow->inspector();
        QCOMPARE(inspector.windowTitle(), QStringLiteral("Secret"));
        QVERIFY(inspector.windowFlags() & Qt::Tool);
        QVERIFY(!(inspector.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(inspector.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(inspector.size(), QSize(231, 213));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(inspector.minimumSize(), inspector.maximumSize());
        QVERIFY(!inspector.isVisible());
        QVERIFY(!gridShown(inspector));
    }

    void boxes_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QRect>("twips");
        // Listed row by row from the left, so places[box] belongs to cell box + 1; cell 6 is
        // {2400, 1200, 855, 855}. Columns start 1080 twips apart and are 855 wide, which leaves
        // gaps for the grid lines: the first runs from 1095 to 1320, and the line at x 1200 lies
        // in it.
        const QList<QRect> places{
            {240, 240, 855, 735},  {1320, 240, 855, 735},  {2400, 240, 855, 735},
            {240, 1200, 855, 855}, {1320, 1200, 855, 855}, {2400, 1200, 855, 855},
            {240, 2280, 855, 735}, {1320, 2280, 855, 735}, {2400, 2280, 855, 735}};
        for (int box = 0; box < 9; ++box)
            QTest::addRow("rating of cell %d", box + 1) << box << places[box];
    }

    void boxes() {
        QFETCH(int, box);
        QFETCH(QRect, twips);
        Window window;
        auto* text = window.mainWindow->inspector().findChild<morvel::Label*>(ratingName(box));
        QVERIFY(text);
        // The fetched QRect merely carries four numbers in twips; they are unpacked here so that
        // twipsRect() gives the pixel rectangle that geometry() can be compared with.
        QCOMPARE(text->geometry(),
                 morvel::twipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
        QVERIFY(!text->bordered());
        QVERIFY(text->isHidden());
        // A null and an empty QString compare equal, so this asks only that there is no text.
        QCOMPARE(text->caption(), QString());
        QCOMPARE(text->backColor(), morvel::lightGrey);
        QCOMPARE(text->font(), window.mainWindow->inspector().font());
    }

    void gridLines_data() {
        QTest::addColumn<int>("line");
        // The order is x1, y1, x2, y2 in twips, and direction counts: both horizontal lines run
        // from right to left, from x 3360 to 120, and swapping their ends would fail the
        // comparison although the same stroke would be drawn.
        QTest::addColumn<QList<float>>("ends");
        QTest::newRow("between columns 1 and 2") << 1 << QList<float>{1200, 120, 1200, 3000};
        QTest::newRow("between rows 2 and 3") << 2 << QList<float>{3360, 2160, 120, 2160};
        QTest::newRow("between rows 1 and 2") << 3 << QList<float>{3360, 1080, 120, 1080};
        QTest::newRow("between columns 2 and 3") << 4 << QList<float>{2280, 120, 2280, 3000};
    }

    void gridLines() {
        QFETCH(int, line);
        QFETCH(QList<float>, ends);
        Window window;
        auto* stroke =
            window.mainWindow->inspector().findChild<morvel::LineShape*>(gridLineNames[line - 1]);
        QVERIFY(stroke);
        // The extra parentheses keep the commas of the braced list from being read as separators
        // between the macro's arguments.
        QCOMPARE((QList<float>{stroke->x1(), stroke->y1(), stroke->x2(), stroke->y2()}), ends);
        QCOMPARE(stroke->lineWidth(), 8);
        QVERIFY(stroke->isHidden());
    }

    // Once open, the four lines are painted 8 pixels across, in the gaps between the boxes.
    void openGridIsPainted() {
        Window window;
        window.mainWindow->show();
        releaseOver(window.mainWindow.get());
        // No move has been made, so the boxes are empty and the only dark pixels on the paths
        // measured below come from the lines.
        const QImage image = window.mainWindow->inspector().grab().toImage();
        // Walks from a starting pixel in fixed steps until it leaves the image, counting the
        // pixels darker than middle grey (below 128 of 255).
        const auto inkAlong = [&](QPoint from, QPoint step) {
            int ink = 0;
            for (QPoint at = from; image.rect().contains(at); at += step)
                ink += qGray(image.pixel(at)) < 128;
            return ink;
        };
        // At 15 twips to the pixel this is 900 twips, which falls inside the first column (240 to
        // 1095) and the first row (240 to 975). Each path therefore crosses the two lines at right
        // angles and never runs along one: 2 lines of 8 pixels make 16.
        const int middle = 60;                         // a row and a column through the first boxes
        QCOMPARE(inkAlong({0, middle}, {1, 0}), 16);   // the two vertical lines
        QCOMPARE(inkAlong({middle, 0}, {0, 1}), 16);   // the two horizontal lines
        // The totals above would also hold for lines in the wrong places, so two positions are
        // checked as well: 1200 / 15 = 80 here and 2160 / 15 = 144 below.
        QVERIFY(qGray(image.pixel(80, middle)) < 128); // Line1 at x 1200 twips
        QVERIFY(qGray(image.pixel(middle, 144)) < 128); // Line2 at y 2160 twips
    }

    void stagedDisplay() {
        Window window;
        window.mainWindow->show();
        Inspector& inspector = window.mainWindow->inspector();
        QStringList printedAtYields;
        // The printed lines are gone once the display ends, so they must be copied while it runs.
        // The hook also checks that the grid is not yet up at any of the three stops.
        window.runtime.onYield = [&] {
            QVERIFY(inspector.isVisible());
            QVERIFY(!gridShown(inspector));
            printedAtYields << inspector.printedLines().join('|');
        };
        releaseOver(window.mainWindow.get());

        // A yield comes before each sleep, since it is the yield that lets freshly printed text
        // appear; with the order reversed the user would wait in front of the old picture.
        QCOMPARE(window.runtime.log, (QStringList{"show", "yield", "sleep 4000", "yield",
                                                  "sleep 1000", "yield", "sleep 3000"}));
        // The two bars in a row are the empty line printed between the two texts, as join() puts
        // one bar on either side of it.
        const QString welcome = " Welcome to AI secret room!!!||Please wait while logging on...";
        QCOMPARE(printedAtYields, (QStringList{welcome, welcome + "|User confirmed.",
                                               welcome + "|User confirmed.|Password confirmed."}));
        // The text has to be cleared by the time the grid shows, as both share the same window.
        QVERIFY(inspector.printedLines().isEmpty());
        QVERIFY(inspector.isVisible());
        QVERIFY(gridShown(inspector));
        QCOMPARE(inspector.rating(1), QString());
    }

    void gesture_data() {
        QTest::addColumn<QString>("pressOn");
        QTest::addColumn<QString>("releaseOver");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("keys");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("ownTitleBar");
        // The data columns are of type int, so the Qt flags are held as int here and turned back
        // into Qt types in gesture().
        const int right = Qt::RightButton, shift = Qt::ShiftModifier;
        const auto row = [&](const char* name, const char* pressOn, const char* releaseOver,
                             int button, int keys, bool opens, bool ownTitleBar = false) {
            QTest::newRow(name) << pressOn << releaseOver << button << keys << opens << ownTitleBar;
        };
        // Shift must be the only key held: the rows that follow add Ctrl or Alt, or drop Shift,
        // and expect nothing to open.
        row("right, Shift alone", "mainWindow", "mainWindow", right, shift, true);
        row("right, Shift and Ctrl", "mainWindow", "mainWindow", right, shift | Qt::ControlModifier,
            false);
        row("right, Shift and Alt", "mainWindow", "mainWindow", right, shift | Qt::AltModifier,
            false);
        row("right, no key", "mainWindow", "mainWindow", right, 0, false);
        row("left, Shift", "mainWindow", "mainWindow", Qt::LeftButton, shift, false);
        row("middle, Shift", "mainWindow", "mainWindow", Qt::MiddleButton, shift, false);
        row("over a cell", "cell5", "cell5", right, shift, false);
        row("over the board picture", "board", "board", right, shift, false);
        row("over a label", "score", "score", right, shift, false);
        row("over the frame", "aiFrame", "aiFrame", right, shift, false);
        row("over the reply box", "reply", "reply", right, shift, false);
        // Both ends of the gesture count. This row fails at the press and the next one at the
        // release, so neither end alone is enough.
        row("pressed on a label, released over the background", "newGame", "mainWindow", right,
            shift, false);
        row("pressed on the background, released over a cell", "mainWindow", "cell1", right, shift,
            false);
        // Below a title bar of the program's own, the background is the area the elements lie in.
        row("own title bar, the background", "ClientArea", "ClientArea", right, shift, true, true);
        row("own title bar, over the bar", "TitleBar", "TitleBar", right, shift, false, true);
        row("own title bar, pressed on the bar", "TitleBar", "ClientArea", right, shift, false,
            true);
    }

    void gesture() {
        QFETCH(QString, pressOn);
        QFETCH(QString, releaseOver);
        QFETCH(int, button);
        QFETCH(int, keys);
        QFETCH(bool, opens);
        QFETCH(bool, ownTitleBar);
        Window window(ownTitleBar ? morvel::test::TitleBars::Own
                                  : morvel::test::TitleBars::Platform);
        window.mainWindow->show();
        window.mainWindow->prepareToShow();
        // Turns a row's name into a widget. "mainWindow" is the window itself, which findChild()
        // could not return because it searches descendants only.
        const auto element = [&](const QString& name) -> QWidget* {
            if (name == "mainWindow")
                return window.mainWindow.get();
            QWidget* found = window.mainWindow->findChild<QWidget*>(name);
            // A scroll area gets its mouse events through its viewport, so an event sent to the
            // outer widget would not be what a real click on the text produces.
            if (name == "reply")
                return static_cast<QAbstractScrollArea*>(found)->viewport();
            return found;
        };
        // Stops the row before a null widget reaches QTest. The call below needs its leading ::,
        // because inside the class the plain name means this test slot and not the helper.
        QVERIFY(element(pressOn) && element(releaseOver));
        ::gesture(element(pressOn), element(releaseOver), Qt::MouseButton(button),
                  Qt::KeyboardModifiers(keys));
        QCOMPARE(window.mainWindow->inspector().isVisible(), opens);
        // Three sleeps mean that the display ran through to its end; none means that a refused
        // gesture did not even begin it.
        QCOMPARE(window.runtime.sleeps.size(), opens ? 3u : 0u);
    }

    // The keyboard's right button with Shift opens it, wherever the focus is in the window, and
    // makes it the active window.
    void openingKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("keys");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("opens");
        const int shift = Qt::ShiftModifier;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << shift << "mainWindow" << true;
        QTest::newRow("Shift+Menu") << int(Qt::Key_Menu) << shift << "mainWindow" << true;
        QTest::newRow("Shift+F10 on the board") << int(Qt::Key_F10) << shift << "board" << true;
        QTest::newRow("Shift+F10 on a style") << int(Qt::Key_F10) << shift << "doubles" << true;
        QTest::newRow("F10") << int(Qt::Key_F10) << 0 << "mainWindow" << false;
        QTest::newRow("Menu") << int(Qt::Key_Menu) << 0 << "mainWindow" << false;
        QTest::newRow("Ctrl+Shift+F10")
            << int(Qt::Key_F10) << (shift | int(Qt::ControlModifier)) << "mainWindow" << false;
        QTest::newRow("Shift+F9") << int(Qt::Key_F9) << shift << "mainWindow" << false;
    }

    void openingKey() {
        QFETCH(int, key);
        QFETCH(int, keys);
        QFETCH(QString, focused);
        QFETCH(bool, opens);
        Window window;
        window.mainWindow->show();
        window.mainWindow->activateWindow();
        // Keyboard focus is only given out in the active window, so setFocus() below relies on
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(window.mainWindow.get()));
        QWidget* element = focused == "mainWindow"
                               ? window.mainWindow.get()
                               : window.mainWindow->findChild<QWidget*>(focused);
        element->setFocus(Qt::TabFocusReason);
        // The key is sent to the focused element and not to the window, so the rows for "board"
        // and "doubles" show that such an element does not keep the key for itself.
        QTest::keyClick(element, Qt::Key(key), Qt::KeyboardModifiers(keys));
        QCOMPARE(window.mainWindow->inspector().isVisible(), opens);
        const std::vector<int> sleeps =
            opens ? std::vector<int>{4000, 1000, 3000} : std::vector<int>{};
        QCOMPARE(window.runtime.sleeps, sleeps);
        if (opens) {
            Inspector& inspector = window.mainWindow->inspector();
            QVERIFY(gridShown(inspector));
            // Activation is reported by the window system some time after it is requested, hence
            // the retrying comparison; the focus widget can be compared directly once the window
            // is active.
            QTRY_COMPARE(QApplication::activeWindow(), &inspector);
            QCOMPARE(QApplication::focusWidget(), inspector.findChild<QWidget*>(ratingName(0)));
        }
    }

    // The display plays once at a time and only from the shown game: a key or the gesture during
    // it, and the key once the game is closed, open nothing more.
    void opensOnceAndOnlyFromTheGame_data() {
        QTest::addColumn<QString>("then");
        QTest::newRow("Shift+F10 during the display") << "key";
        QTest::newRow("the gesture during the display") << "gesture";
        QTest::newRow("Shift+F10 after Ctrl+Q") << "closed";
    }

    void opensOnceAndOnlyFromTheGame() {
        QFETCH(QString, then);
        Window window;
        window.mainWindow->show();
        window.mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.mainWindow.get()));
        if (then == "closed") {
            QTest::keyClick(window.mainWindow.get(), Qt::Key_Q, Qt::ControlModifier);
            QVERIFY(!window.mainWindow->isVisible());
            QTest::keyClick(window.mainWindow.get(), Qt::Key_F10, Qt::ShiftModifier);
            QVERIFY(window.runtime.sleeps.empty());
            // Either state will do after closing: no inspector loaded at all, or one that is
            // loaded but not shown.
            QVERIFY(!window.mainWindow->loadedInspector() ||
                    !window.mainWindow->loadedInspector()->isVisible());
            return;
        }
        bool pressed = false;
        window.runtime.onYield = [&] {
            // The hook is called at each yield, but only the first call may try to open again.
            // Without this guard, a second display started from here would yield into the hook and
            // start a third, and so on without end.
            if (std::exchange(pressed, true))
                return;
            if (then == "key")
                QTest::keyClick(window.mainWindow.get(), Qt::Key_F10, Qt::ShiftModifier);
            else
                releaseOver(window.mainWindow.get());
        };
        QTest::keyClick(window.mainWindow.get(), Qt::Key_F10, Qt::ShiftModifier);
        // Proves that the attempt was really made; otherwise the three sleeps below would be met
        // by a display that nobody had disturbed.
        QVERIFY(pressed);
        QCOMPARE(window.runtime.sleeps, (std::vector<int>{4000, 1000, 3000}));
    }

    // The lines printed before a wait are told together as the display stops to wait, so they
    // have been told when the yield lets them appear; the empty line is not.
    void printedLinesAreTold() {
        Window window;
        window.mainWindow->show();
        Inspector& inspector = window.mainWindow->inspector();
        QStringList toldAtYields;
        window.runtime.onYield = [&] {
            toldAtYields << toldOfPrinted(inspector);
        };
        releaseOver(window.mainWindow.get());
        // The spoken form differs from the printed one: the leading space is gone, the two lines
        // are joined by one space, and the three closing dots have become one.
        const QString welcome = "Welcome to AI secret room!!! Please wait while logging on.";
        QCOMPARE(toldAtYields, (QStringList{welcome, "User confirmed.", "Password confirmed."}));
        auto* announcer = inspector.findChild<morvel::Announcer*>();
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(),
                 QAccessible::Notification);

        // Played again, the display tells its lines afresh.
        toldAtYields.clear();
        releaseOver(window.mainWindow.get());
        // value(0) gives an empty string when nothing was recorded, so a silent second display
        // fails the comparison and does not index past the end of the list.
        QCOMPARE(toldAtYields.value(0), welcome);
    }

    // The ratings are a table of three rows and three columns in the window, each cell named by
    // its row, its column and what its box shows; the focus is on the table once it shows, and
    // the arrows move it from cell to cell.
    void ratingsAreATable() {
        Window window;
        Inspector& inspector = openOverRatedBoard(window);
        inspector.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&inspector));
        QTRY_COMPARE(QApplication::activeWindow(), &inspector);

        QAccessibleInterface* table = ratingsOf(inspector);
        QVERIFY(table);
        // Having an interface is not enough: a screen reader walks down from the window, so the
        // table must also be reachable that way.
        QVERIFY(holds(QAccessible::queryAccessibleInterface(&inspector), table));
        QCOMPARE(table->role(), QAccessible::Table);
        QAccessibleTableInterface* grid = table->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(table->childCount(), 9);
        const QStringList names{"Row 1, column 1: -0.1",
                                "Row 1, column 2: -0.1",
                                "Row 1, column 3: -0.1",
                                "Row 2, column 1: 1",
                                "Row 2, column 2: the computer's stone",
                                "Row 2, column 3: the computer's stone",
                                "Row 3, column 1: your stone",
                                "Row 3, column 2: your stone",
                                "Row 3, column 3: 0.06"};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                QAccessibleInterface* cell = grid->cellAt(row, column);
                QVERIFY(cell);
                QCOMPARE(cell->role(), QAccessible::Cell);
                QCOMPARE(cell->text(QAccessible::Name), names[row * 3 + column]);
                QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
                QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
                QCOMPARE(cell->parent(), table);
                // Child index and table position have to agree in both directions; row 1, column 2
                // is child 1 * 3 + 2 = 5.
                QCOMPARE(table->indexOfChild(cell), row * 3 + column);
                QVERIFY(!cell->state().invisible);
            }
        }

        QCOMPARE(QApplication::focusWidget(), inspector.findChild<QWidget*>(ratingName(0)));
        // Returns a list and not a single name, so that two cells claiming the focus at once would
        // be noticed.
        const auto focusedCells = [&] {
            QStringList focused;
            for (int i = 0; i < 9; ++i) {
                if (table->child(i)->state().focused)
                    focused << table->child(i)->text(QAccessible::Name);
            }
            return focused;
        };
        QCOMPARE(focusedCells(), QStringList{names[0]});
        QCOMPARE(table->focusChild(), grid->cellAt(0, 0));
        const auto press = [](Qt::Key key) {
            // The focus widget is looked up anew for each key, because the arrows may have moved
            // the focus to another box since the last one.
            QTest::keyClick(QApplication::focusWidget(), key);
        };
        // From the first cell two steps right reach column 3, the third has no effect at the edge
        // and does not wrap, and Down leads to row 2, column 3, which is names[5].
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
            press(key);
        QCOMPARE(focusedCells(), QStringList{names[5]});
        QCOMPARE(table->focusChild(), grid->cellAt(1, 2));
        // End and Home act on the whole table and not on the row: End goes from cell 6 to cell 9,
        // and Home below goes from cell 5 to cell 1, not to cell 4.
        press(Qt::Key_End);
        QCOMPARE(focusedCells(), QStringList{names[8]});
        press(Qt::Key_Up);
        press(Qt::Key_Left);
        QCOMPARE(focusedCells(), QStringList{names[4]});
        press(Qt::Key_Home);
        QCOMPARE(focusedCells(), QStringList{names[0]});
        // Only the cell reports the focus; the table names it through focusChild() but does not
        // claim it as well.
        QVERIFY(!table->state().focused);

        // The focus shows nothing on the screen.
        const QImage focused = inspector.grab().toImage();
        // Compares the same window with and without the focus; a focus frame or a changed colour
        // would make the two pictures differ.
        QApplication::focusWidget()->clearFocus();
        QCOMPARE(inspector.grab().toImage(), focused);
    }

    // Before the first computer move the cells say that they hold no rating.
    void emptyRatingsAreNamed() {
        Window window;
        window.mainWindow->show();
        releaseOver(window.mainWindow.get());
        QAccessibleInterface* cell =
            ratingsOf(window.mainWindow->inspector())->tableInterface()->cellAt(1, 2);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Row 2, column 3: no rating"));
    }

    // Escape closes the inspector as its close button does: its texts are gone, and the next
    // opening plays the staged display again.
    void escapeClosesIt() {
        Window window;
        window.mainWindow->show();
        // Puts a rating into the inspector, so that the empty text found at the end shows it was
        // lost by closing and had not simply been missing from the start.
        window.clickCell(1);
        Inspector& inspector = window.mainWindow->inspector();
        releaseOver(window.mainWindow.get());
        inspector.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&inspector));
        QTRY_COMPARE(QApplication::activeWindow(), &inspector);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The main window has let go of the inspector here, so the reference taken above must not
        // be used any more; the last check asks for the inspector again.
        QVERIFY(!window.mainWindow->loadedInspector());
        QVERIFY(window.mainWindow->isVisible());
        // Drops the sleeps of the first opening, so that the comparison sees the second one alone.
        window.runtime.sleeps.clear();
        releaseOver(window.mainWindow.get());
        QCOMPARE(window.runtime.sleeps, (std::vector<int>{4000, 1000, 3000}));
        QCOMPARE(window.mainWindow->inspector().rating(1), QString());
    }

    // Box k - 1 shows cell k.
    void boxesFollowTheCells() {
        Window window;
        window.setBoard(ratedBoard);
        window.clickCell(ratedBoardMove);
        // The main window is never shown in this test: a move alone loads the inspector and fills
        // its boxes, and leaves it hidden.
        const Inspector* inspector = window.mainWindow->loadedInspector();
        QVERIFY(inspector);
        QVERIFY(!inspector->isVisible());
        for (int cell = 1; cell <= 9; ++cell)
            QCOMPARE(inspector->rating(cell), ratingsOfRatedBoard[cell - 1]);
    }

    // Once open, the box seen where a cell lies on the board shows that cell's rating, with
    // nothing above it, and is the table's cell at that row and column.
    void ratingsLieLikeTheirCells() {
        Window window;
        Inspector& inspector = openOverRatedBoard(window);

        QList<morvel::Label*> seen;
        for (morvel::Label* box : inspector.findChildren<morvel::Label*>()) {
            if (box->isVisible())
                seen << box;
        }
        // Exactly nine also means that no other label is showing in the open inspector.
        QCOMPARE(seen.size(), 9);
        const auto placeOf = [&](const QWidget* box) {
            // Positions are mapped to the inspector because geometry() is relative to a box's
            // direct parent, which need not be the window.
            return QRect(box->mapTo(&inspector, QPoint(0, 0)), box->size());
        };
        std::sort(seen.begin(), seen.end(), [&](const QWidget* a, const QWidget* b) {
            const QRect first = placeOf(a), second = placeOf(b);
            return std::pair(first.top(), first.left()) < std::pair(second.top(), second.left());
        });
        // The sort by top and then left yields rows only if the boxes of a row share one top edge.
        // Comparing the first and the third is enough, as the second lies between them in sorted
        // order.
        for (int row = 0; row < 3; ++row)
            QCOMPARE(placeOf(seen[row * 3]).top(), placeOf(seen[row * 3 + 2]).top());

        QAccessibleTableInterface* grid = ratingsOf(inspector)->tableInterface();
        for (int cell = 0; cell < 9; ++cell) {
            QCOMPARE(seen[cell]->caption(), ratingsOfRatedBoard[cell]);
            // childAt() returns the topmost widget at a point, so anything lying over the middle
            // of a box would be found in its place.
            QCOMPARE(inspector.childAt(placeOf(seen[cell]).center()), seen[cell]);
            QCOMPARE(grid->cellAt(cell / 3, cell % 3)->object(), seen[cell]);
        }
    }

    void closedInspectorIsReloadedByTheNextMove() {
        Window window;
        window.mainWindow->show();
        window.mainWindow->prepareToShow();
        releaseOver(window.mainWindow.get());
        window.mainWindow->inspector().close();
        QVERIFY(!window.mainWindow->loadedInspector());

        // No gesture is needed for this: the move itself loads a new inspector, hidden, with the
        // ratings of that move.
        window.clickCell(1);
        Inspector* reloaded = window.mainWindow->loadedInspector();
        QVERIFY(reloaded);
        QVERIFY(!reloaded->isVisible());
        QCOMPARE(reloaded->rating(1), QStringLiteral(">O<"));

        window.runtime.sleeps.clear();
        releaseOver(window.mainWindow.get());
        QCOMPARE(window.runtime.sleeps, (std::vector<int>{4000, 1000, 3000}));
        QVERIFY(gridShown(*reloaded));
        // Unlike an inspector reopened without a move in between, this one keeps its text through
        // the staged display.
        QCOMPARE(reloaded->rating(1), QStringLiteral(">O<"));
    }

    void inspectorClosedDuringTheDisplay() {
        Window window;
        window.mainWindow->show();
        // The first yield comes before the first sleep, so an empty sleep list shows that the
        // display looks again after yielding and stops there, without waiting on a closed window.
        window.runtime.onYield = [&] {
            window.mainWindow->inspector().close();
        };
        releaseOver(window.mainWindow.get());
        QVERIFY(window.runtime.sleeps.empty());
        QVERIFY(!window.mainWindow->loadedInspector());
        QVERIFY(window.mainWindow->isVisible());
    }

    void mainWindowClosedDuringTheDisplay() {
        Window window;
        window.mainWindow->show();
        // Closing the game from inside its own display must take the inspector along. The test's
        // Window still owns the main window object, so it can be questioned after it has closed.
        window.runtime.onYield = [&] {
            window.mainWindow->close();
        };
        releaseOver(window.mainWindow.get());
        QVERIFY(window.runtime.sleeps.empty());
        QVERIFY(!window.mainWindow->loadedInspector());
        QVERIFY(!window.mainWindow->isVisible());
    }
};

// Supplies main() with a QApplication, which widgets need. The include after it brings in the moc
// output, required because a class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(TestInspector)
#include "tst_inspector.moc"
