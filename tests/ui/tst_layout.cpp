// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as designed: places, stacking, starting state, and the program's resources.

#include "elements/colorvalue.h"
#include "elements/frame.h"
#include "elements/rectangleshape.h"
#include "elements/twips.h"
#include "support/window.h"
#include "ui/resources.h"

#include <QFontInfo>
#include <QtTest>

#include <algorithm>

using namespace morvel;
using morvel::test::Window;

// Checks the main window's geometry, stacking order and starting state, and the picture and
// comment tables, through Qt Test slots. A test that looks at the window builds its own `Window`,
// reads widgets through its accessors and compares them in pixels, design values in twips being
// converted first; the last tests call `picture` and `comment` without a window. Slots whose names
// end in `_data` supply the rows for the slot of the same name, which then runs once per row. No
// state is kept in the class, so the tests do not depend on the order in which they run.
class TestLayout : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and after each data row. The `Window` is a local
    // of the test, so it has already been destroyed here, and a window that outlived it fails the
    // test that left it behind.
    void cleanup() { QVERIFY(test::noWindowLeft()); }

    // The nine cells cover the board picture in three rows and three columns, numbered in
    // reading order, none over another.
    void cellsLieOnTheBoardInReadingOrder() {
        Window window;
        const QRect board = window.board()->geometry();
        // Comparing cell i only with higher numbers covers each pair once. Reading order fixes
        // which side the later cell must be on, so the checks can be one-sided.
        for (int i = 1; i <= 9; ++i) {
            const QRect cell = window.cell(i)->geometry();
            // `geometry()` is relative to the parent, so the rectangles of cells and board can be
            // compared directly only while they have the same parent.
            QCOMPARE(window.cell(i)->parentWidget(), window.board()->parentWidget());
            QVERIFY2(board.contains(cell), qPrintable(QString::number(i)));
            // Numbers start at 1, rows and columns at 0: cell 6 gives row 5 / 3 = 1 and column 5 %
            // 3 = 2, the right end of the middle row.
            const int row = (i - 1) / 3, column = (i - 1) % 3;
            for (int j = i + 1; j <= 9; ++j) {
                const QRect later = window.cell(j)->geometry();
                const QString pair = QStringLiteral("cells %1 and %2").arg(i).arg(j);
                if ((j - 1) / 3 == row) { // further right in the same row
                    // `right()` is the last pixel column inside the rectangle, so cells that touch
                    // without sharing a pixel still pass.
                    QVERIFY2(later.left() > cell.right(), qPrintable(pair));
                    // The two must share some height, which makes them a row without demanding
                    // equal tops.
                    QVERIFY2(later.top() <= cell.bottom() && later.bottom() >= cell.top(),
                             qPrintable(pair));
                } else { // in a row below
                    QVERIFY2(later.top() > cell.bottom(), qPrintable(pair));
                }
                // Cells of one column must overlap in width. For cell 2 this applies to 5 and 8,
                // since 1, 4 and 7 all leave 1 when divided by 3.
                if ((j - 1) % 3 == column) {
                    QVERIFY2(later.left() <= cell.right() && later.right() >= cell.left(),
                             qPrintable(pair));
                }
            }
        }
    }

    // With a won game's draws at either end of their range, each stroke runs through its three
    // cells, in front of them and within the window.
    void strikeLinesCrossTheirCells_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<float>("r");
        // Position in this list is the strike line's number less one: rows, then columns, then
        // diagonals. `strikeLinesAtDesignPlaces` lists its coordinates in the same order.
        const QList<QPair<const char*, QList<int>>> lines{
            {"top row", {1, 2, 3}},
            {"middle row", {4, 5, 6}},
            {"bottom row", {7, 8, 9}},
            {"left column", {1, 4, 7}},
            {"middle column", {2, 5, 8}},
            {"right column", {3, 6, 9}},
            {"diagonal from the top left", {1, 5, 9}},
            {"diagonal from the top right", {3, 5, 7}}};
        for (int line = 1; line <= 8; ++line) {
            // Eight lines with two draw values give sixteen rows, named for instance "top row,
            // ends at draws of 0.999".
            for (float r : {0.0f, 0.999f}) {
                QTest::addRow("%s, ends at draws of %g", lines[line - 1].first, r)
                    << line << lines[line - 1].second << r;
            }
        }
    }

    void strikeLinesCrossTheirCells() {
        QFETCH(int, line);
        QFETCH(QList<int>, cells);
        QFETCH(float, r);
        Window window;
        // The queue is filled before the line is completed, so that the draws taken for it find
        // the value r. Holding the same number 32 times, it gives r whichever draw is used for
        // which end.
        window.runtime.draws = std::deque<float>(32, r);
        window.completeLines({line});
        const LineShape* stroke = window.strike(line);
        QCOMPARE(stroke->parentWidget(), window.board()->parentWidget());
        // The stroke's widget covers its whole parent, so a point in the stroke's own coordinates
        // is the same point in the parent's. The comparison with the cells' geometry below relies
        // on this, as no mapping is done.
        QCOMPARE(stroke->geometry(), stroke->parentWidget()->rect());
        const QPointF first = pixelPoint(stroke->x1(), stroke->y1());
        const QPointF second = pixelPoint(stroke->x2(), stroke->y2());
        QVERIFY(QRectF(stroke->rect()).contains(first));
        QVERIFY(QRectF(stroke->rect()).contains(second));
        // Qt keeps child widgets in stacking order, the rearmost first, so a higher index means
        // further in front.
        const QObjectList stacking = stroke->parentWidget()->children();
        for (int cell : cells) {
            const QRectF place = window.cell(cell)->geometry();
            // The stroke is sampled at up to 1001 evenly spaced points, both ends included, until
            // one falls inside the cell. In a window about 201 by 449 pixels the steps are under
            // half a pixel, far too short to jump over a cell.
            bool crossed = false;
            for (int step = 0; step <= 1000 && !crossed; ++step)
                crossed = place.contains(first + (second - first) * (step / 1000.0));
            QVERIFY2(crossed, qPrintable(QStringLiteral("cell %1").arg(cell)));
            QVERIFY(stacking.indexOf(stroke) > stacking.indexOf(window.cell(cell)));
        }
    }

    // Down the window: the board, then "New Game" over "About" with the score box beside them,
    // then the frame, then the two side labels side by side.
    void partsFollowOneAnotherDownTheWindow() {
        Window window;
        const QRect board = window.board()->geometry();
        const QRect newGame = window.label(Element::NewGame)->geometry();
        const QRect about = window.label(Element::About)->geometry();
        const QRect score = window.label(Element::Score)->geometry();
        const QRect frame = window.replyBox()->parentWidget()->geometry();
        const QRect playAsX = window.label(Element::PlayAsX)->geometry();
        const QRect playAsO = window.label(Element::PlayAsO)->geometry();
        QVERIFY(newGame.top() > board.bottom());
        QVERIFY(score.top() > board.bottom());
        QVERIFY(about.top() > newGame.top());
        // The score box stands beside both labels, so it must clear the wider reaching of the two.
        // In the same way the frame below must clear whichever of the two columns ends lower.
        QVERIFY(score.left() > qMax(newGame.right(), about.right()));
        QVERIFY(frame.top() > qMax(about.bottom(), score.bottom()));
        QVERIFY(playAsX.top() > frame.bottom());
        QCOMPARE(playAsO.top(), playAsX.top());
        QVERIFY(playAsO.left() > playAsX.right());
    }

    // The frame "AI" holds, from its top: the depth row in one outline, the reply box in the
    // other, then "Doubles" beside "Singles".
    void frameHoldsItsParts() {
        Window window;
        auto* frame = qobject_cast<Frame*>(window.replyBox()->parentWidget());
        // A failed `QVERIFY` returns from the test at once, so the null pointer of a failed cast
        // is not used on the next line.
        QVERIFY(frame);
        QCOMPARE(frame->caption(), QStringLiteral("AI"));
        QList<QWidget*> depthRow{window.label(Element::DepthCaption),
                                 window.label(Element::Progress)};
        for (int i = 1; i <= 8; ++i)
            depthRow << window.depthButton(i);
        QList<QWidget*> parts = depthRow;
        parts << window.replyBox() << window.option(Element::Doubles)
              << window.option(Element::Singles);
        // The parts must be direct children of the frame, as the outlines are, or their rectangles
        // would be measured from different origins when containment is tested below.
        for (QWidget* part : parts)
            QCOMPARE(part->parentWidget(), frame);

        // The search stops at direct children, so a rectangle nested inside some other part is not
        // counted as an outline.
        const QList<RectangleShape*> outlines =
            frame->findChildren<RectangleShape*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(outlines.size(), 2);
        // Returns the first outline that encloses every widget given, or null if none does. The
        // outlines are found by what they surround, so the order in which the frame created them
        // does not matter. `QVERIFY` cannot be used inside, because it returns without a value;
        // the callers check the result instead.
        const auto outlineHolding = [&](const QList<QWidget*>& held) -> RectangleShape* {
            for (RectangleShape* outline : outlines) {
                if (std::all_of(held.begin(), held.end(), [&](const QWidget* part) {
                        return outline->geometry().contains(part->geometry());
                    }))
                    return outline;
            }
            return nullptr;
        };
        RectangleShape* depthOutline = outlineHolding(depthRow);
        RectangleShape* replyOutline = outlineHolding({window.replyBox()});
        QVERIFY(depthOutline);
        QVERIFY(replyOutline);
        // A single outline around both the depth row and the reply box would satisfy both
        // searches, so they must also give different results.
        QVERIFY(depthOutline != replyOutline);

        const QRect doubles = window.option(Element::Doubles)->geometry();
        const QRect singles = window.option(Element::Singles)->geometry();
        // The outlines may share one row of pixels where their borders meet, hence "not above"
        // here but strictly below for the options.
        QVERIFY(replyOutline->geometry().top() >= depthOutline->geometry().bottom());
        QVERIFY(doubles.top() > replyOutline->geometry().bottom());
        QCOMPARE(singles.top(), doubles.top());
        QVERIFY(singles.left() > doubles.left());
    }

    // The depth buttons 1 to 8 lie left to right, each 240 twips on from the one before, below
    // the depth caption and clear of the progress indicator at the end of the row.
    void depthButtonsLieInARow() {
        Window window;
        const QRect caption = window.label(Element::DepthCaption)->geometry();
        const QRect progress = window.label(Element::Progress)->geometry();
        for (int i = 1; i <= 8; ++i) {
            const QRect button = window.depthButton(i)->geometry();
            // The caption's last pixel row may coincide with the buttons' first, as elsewhere in
            // this layout where borders meet.
            QVERIFY(button.top() >= caption.bottom());
            QCOMPARE(button.top(), progress.top());
            QVERIFY(button.right() < progress.left());
            if (i > 1) {
                const QRect before = window.depthButton(i - 1)->geometry();
                // At 15 twips to the pixel, 240 twips are exactly 16 pixels, so rounding cannot
                // make the gaps uneven and an exact comparison holds for each pair.
                QCOMPARE(button.left() - before.left(), pixels(240));
                QCOMPARE(button.top(), before.top());
                QCOMPARE(button.size(), before.size());
            }
        }
    }

    // The client area is as designed, and every element shown lies wholly inside its parent, so
    // none is cut off: in the window as it shows, when every element has been laid out.
    void nothingLiesOutsideItsParent() {
        Window window;
        window.mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.mainWindow.get()));
        QWidget* clientArea = window.board()->parentWidget();
        // 3012 and 6732 twips come to 200.8 and 448.8 pixels, which round to the 201 by 449 that
        // `window` expects of the main window.
        QCOMPARE(clientArea->size(), QSize(pixels(3012), pixels(6732)));
        QVERIFY(window.mainWindow->rect().contains(clientArea->geometry()));
        // The search goes down through all levels, so the frame's contents are included, each
        // measured against its own parent and not against the client area.
        for (const QWidget* element : clientArea->findChildren<QWidget*>()) {
            // Elements hidden on purpose, such as strike lines not yet completed, are passed over.
            // An element inside a hidden parent is passed over too.
            if (element->isVisibleTo(clientArea))
                QVERIFY2(element->parentWidget()->rect().contains(element->geometry()),
                         qPrintable(element->objectName()));
        }
    }

    // Neighbours share at most an edge of one pixel (15 twips) where their borders meet. Only
    // the cells lie over the board, and "Singles" over the end of "Doubles" that its words leave
    // free.
    void nothingHidesAnother() {
        Window window;
        // Order matters in both lists: the exceptions below expect the board before the cells and
        // "Doubles" before "Singles", because the earlier entry of a pair becomes `first`. The two
        // lists are kept apart because their widgets have different parents, so their rectangles
        // cannot be compared with one another.
        QWidgetList clientElements{window.board(),
                                   window.label(Element::NewGame),
                                   window.label(Element::About),
                                   window.label(Element::Score),
                                   window.label(Element::PlayAsX),
                                   window.label(Element::PlayAsO),
                                   window.replyBox()->parentWidget()};
        for (int i = 1; i <= 9; ++i)
            clientElements << window.cell(i);
        QWidgetList frameElements{window.label(Element::DepthCaption),
                                  window.label(Element::Progress), window.replyBox(),
                                  window.option(Element::Doubles), window.option(Element::Singles)};
        for (int i = 1; i <= 8; ++i)
            frameElements << window.depthButton(i);

        for (const QWidgetList& elements : {clientElements, frameElements}) {
            for (qsizetype i = 0; i < elements.size(); ++i) {
                for (qsizetype j = i + 1; j < elements.size(); ++j) {
                    const QWidget* first = elements[i];
                    const QWidget* second = elements[j];
                    // The intersection of the two rectangles, which is empty when they lie apart.
                    const QRect shared = first->geometry() & second->geometry();
                    const bool cellOnBoard =
                        first == window.board() && qobject_cast<const ImageBox*>(second);
                    // An overlap one pixel wide or high is a shared border, however long: 1 by 51
                    // passes, 2 by 2 does not.
                    if (shared.isEmpty() || qMin(shared.width(), shared.height()) <= 1 ||
                        cellOnBoard)
                        continue;
                    const bool singlesOverDoubles = first == window.option(Element::Doubles) &&
                                                    second == window.option(Element::Singles);
                    // Any pair that gets this far overlaps by more than a border, so it must be
                    // the one permitted pair.
                    QVERIFY2(singlesOverDoubles,
                             qPrintable(first->objectName() + " overlaps " + second->objectName()));
                    // The width "Doubles" needs for its contents is its size hint, which may be
                    // less than its actual width. Ending that width at or before the left edge of
                    // "Singles" keeps the words uncovered.
                    QVERIFY(first->x() + window.option(Element::Doubles)->sizeHint().width() <=
                            second->x());
                }
            }
        }
    }

    void strikeLinesAtDesignPlaces() {
        Window window;
        // Start and end points in twips, as x1, y1, x2, y2. The first runs from (240, 480) to
        // (2760, 480), which is (16, 32) to (184, 32) in pixels.
        const QList<QList<float>> ends{{240, 480, 2760, 480},   {240, 1560, 2760, 1560},
                                       {240, 2520, 2760, 2520}, {480, 240, 480, 2760},
                                       {1440, 240, 1440, 2760}, {2520, 240, 2520, 2760},
                                       {240, 240, 2760, 2760},  {240, 2760, 2760, 240}};
        for (int i = 1; i <= 8; ++i) {
            const LineShape* line = window.strike(i);
            // The extra parentheses keep the preprocessor from taking the commas inside the braces
            // as separators between macro arguments.
            QCOMPARE((QList<float>{line->x1(), line->y1(), line->x2(), line->y2()}), ends[i - 1]);
            QVERIFY(line->isHidden());
            QCOMPARE(line->lineWidth(), 3);
            // A stroke's widget covers the whole client area in front of the cells, so without
            // this attribute a visible stroke would catch clicks meant for them.
            QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
    }

    // Each name lies in front of every name after it in the same parent.
    void stackingOrder() {
        Window window;
        // The strike lines are not in the order of their numbers: the diagonals come first, then
        // the rows, then the columns. A new element needs its place here according to what it must
        // cover.
        const QList<test::DesignElement> formFrontToBack{
            test::DesignElement{Element::Frame},
            test::DesignElement{Element::PlayAsO},
            test::DesignElement{Element::PlayAsX},
            test::DesignElement{Element::About},
            test::DesignElement{Element::NewGame},
            test::DesignElement{Element::StrikeLine, 8},
            test::DesignElement{Element::StrikeLine, 7},
            test::DesignElement{Element::StrikeLine, 3},
            test::DesignElement{Element::StrikeLine, 2},
            test::DesignElement{Element::StrikeLine, 1},
            test::DesignElement{Element::StrikeLine, 6},
            test::DesignElement{Element::StrikeLine, 5},
            test::DesignElement{Element::StrikeLine, 4},
            test::DesignElement{Element::Cell, 9},
            test::DesignElement{Element::Cell, 8},
            test::DesignElement{Element::Cell, 7},
            test::DesignElement{Element::Cell, 6},
            test::DesignElement{Element::Cell, 5},
            test::DesignElement{Element::Cell, 4},
            test::DesignElement{Element::Cell, 3},
            test::DesignElement{Element::Cell, 2},
            test::DesignElement{Element::Cell, 1},
            test::DesignElement{Element::Score},
            test::DesignElement{Element::Board}};
        QList<test::DesignElement> frameFrontToBack{
            test::DesignElement{Element::Singles}, test::DesignElement{Element::Doubles},
            test::DesignElement{Element::Reply}, test::DesignElement{Element::ReplyOutline},
            test::DesignElement{Element::DepthOutline}};
        // Depth buttons stack like the cells, the higher number in front.
        for (int i = 8; i >= 1; --i)
            frameFrontToBack << test::DesignElement{Element::DepthButton, i};
        frameFrontToBack << test::DesignElement{Element::DepthCaption}
                         << test::DesignElement{Element::Progress};

        for (const QList<test::DesignElement>& order : {formFrontToBack, frameFrontToBack}) {
            QWidget* first = window.element(order.first());
            // The children of the first entry's parent serve for the whole list, so a list may
            // name only elements with one common parent.
            const QObjectList siblings = first->parentWidget()->children();
            // Comparing neighbours is enough, because being in front carries over: if A is in
            // front of B and B in front of C, A is in front of C.
            for (int i = 1; i < order.size(); ++i) {
                const auto* front = window.element(order[i - 1]);
                const auto* back = window.element(order[i]);
                QVERIFY2(
                    siblings.indexOf(front) > siblings.indexOf(back),
                    qPrintable(order[i - 1].name() + " should lie in front of " + order[i].name()));
            }
        }
    }

    void window() {
        Window window;
        QCOMPARE(window.mainWindow->windowTitle(), QStringLiteral("Morvel"));
        QCOMPARE(window.mainWindow->size(), QSize(201, 449));
        // Equal minimum and maximum sizes are what make the window impossible to resize.
        QCOMPARE(window.mainWindow->minimumSize(), window.mainWindow->maximumSize());
        const Qt::WindowFlags flags = window.mainWindow->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // 5808 and 708 twips are 387.2 and 47.2 pixels, so the window is placed at (387, 47). This
        // is read before the window is shown, while no window system has had a chance to move it.
        QCOMPARE(window.mainWindow->pos(), QPoint(pixels(5808), pixels(708)));
        QVERIFY(!window.mainWindow->windowIcon().isNull());
        QCOMPARE(ColorValue(window.mainWindow->palette().color(QPalette::Window)), white);

        window.mainWindow->show();
        // Leaving out the maximize button does not stop a maximized state set from elsewhere, so
        // the window has to leave that state by itself. The change may arrive through the event
        // loop, which is why the next line keeps trying for a while instead of checking once.
        window.mainWindow->setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(!(window.mainWindow->windowState() & Qt::WindowMaximized));
        QCOMPARE(window.mainWindow->size(), QSize(201, 449));
    }

    void startingState() {
        Window window;
        QCOMPARE(window.label(Element::NewGame)->caption(), QStringLiteral("New Game"));
        QCOMPARE(window.label(Element::About)->caption(), QStringLiteral("About"));
        QCOMPARE(window.label(Element::PlayAsX)->caption(), QStringLiteral("   Play as X"));
        QCOMPARE(window.label(Element::PlayAsO)->caption(), QStringLiteral("   Play as O"));
        // The caption text includes the starting depth, so a change of the default depth has to be
        // made here as well.
        QCOMPARE(window.label(Element::DepthCaption)->caption(),
                 QStringLiteral("Thinking Depth: 5 (OK)"));
        QCOMPARE(window.label(Element::Score)->caption(), QString());
        QCOMPARE(window.label(Element::Progress)->caption(), QString());
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(window.depthButton(i)->caption(), QString::number(i));
        // Replies end in carriage return and line feed even when there is only one line.
        QCOMPARE(window.reply(), QStringLiteral("Welcome!!!\r\n"));
        QCOMPARE(window.element<Frame>(Element::Frame)->caption(), QStringLiteral("AI"));

        QCOMPARE(window.label(Element::PlayAsX)->foreColor(), pureRed);
        QVERIFY(window.option(Element::Singles)->isChecked());
        QVERIFY(!window.option(Element::Doubles)->isChecked());
        // At the start the timer already has its interval of 500 milliseconds but is not running.
        QVERIFY(!test::flashTimer(*window.mainWindow)->isActive());
        QCOMPARE(test::flashTimer(*window.mainWindow)->interval(), 500);
        for (int i = 1; i <= 9; ++i) {
            // A full stop stands for an empty cell. The cell has no picture then, and it is
            // enabled.
            QCOMPARE(window.stone(i), QChar('.'));
            QVERIFY(window.cell(i)->picture().isNull());
            QVERIFY(window.cell(i)->isEnabled());
        }
        QVERIFY(window.board()->picture().isNull());

        QCOMPARE(window.option(Element::Doubles)->toolTip(),
                 QStringLiteral("The AI will preffer to make a double hit in the future rather "
                                "than a fast winning. It will also prefer to lose by a single hit "
                                "rather than a double hit."));
        QCOMPARE(window.option(Element::Singles)->toolTip(),
                 QStringLiteral("The AI will preffer a fast win rather than a double hit in the "
                                "future. It will also prefer to lose from a double hit in the "
                                "future in order to avoid losing in the next round."));
    }

    // Each element asks for the face it shows, the designed one or, where that is missing, a
    // look-alike; asked for a missing face, Qt would first sort every installed face for it.
    void fonts() {
        Window window;
        const QFont newGame = window.label(Element::NewGame)->font();
        // `QFontInfo` reports the face actually used, `family()` the one asked for. They agree
        // only when the requested face is installed, so this shows that no substitution took
        // place.
        QCOMPARE(QFontInfo(newGame).family(), newGame.family());
        QVERIFY2(
            QStringList({"Comic Sans MS", "Comic Neue", "DejaVu Sans"}).contains(newGame.family()),
            qPrintable(newGame.family()));
        // `QCOMPARE` allows a tiny relative difference between doubles, so 15.6 need not be stored
        // exactly.
        QCOMPARE(newGame.pointSizeF(), 15.6);
        QVERIFY(window.label(Element::About)->font().italic());
        QVERIFY(window.label(Element::PlayAsX)->font().bold());
        const QFont progress = window.label(Element::Progress)->font();
        QCOMPARE(QFontInfo(progress).family(), progress.family());
        QVERIFY2(QStringList({"Small Fonts", "DejaVu Sans Condensed", "DejaVu Sans"})
                     .contains(progress.family()),
                 qPrintable(progress.family()));
        QCOMPARE(window.replyBox()->font().pointSizeF(), 9.0);
    }

    // A line break is kept as carriage return and line feed but shown as a plain line break.
    void lineBreaksShowNoStrayGlyph() {
        Window window;
        // The score caption is empty in a new window, so it has to be filled before there is a
        // line break to look for.
        window.mainWindow->showScore();
        QVERIFY(window.label(Element::Score)->caption().contains("\r\n"));
        QVERIFY(!window.label(Element::Score)->text().contains('\r'));
        QVERIFY(!window.replyBox()->toPlainText().contains('\r'));
    }

    void pictures_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QSize>("size");
        // The size given is that of the plain bitmap. `pictures` expects the fine one to be four
        // times as large in both directions, so 51 by 51 becomes 204 by 204.
        for (int n : {1, 2, 3, 4, 5, 11, 12, 13, 14, 15})
            QTest::addRow("glyph %d", n) << n << QSize(51, 51);
        for (int n : {21, 22, 23, 24})
            QTest::addRow("grid %d", n) << n << QSize(166, 171);
        QTest::newRow("blank") << 100 << QSize(9, 8);
    }

    void pictures() {
        QFETCH(int, number);
        QFETCH(QSize, size);
        const Picture loaded = picture(number);
        QCOMPARE(loaded.number, number);
        QCOMPARE(loaded.bitmap.size(), size);
        QCOMPARE(loaded.fine.size(), size * 4);
        // Both sizes must keep to the same two colours, so a fine version smoothed with greys
        // would fail.
        for (const QPixmap& pixmap : {loaded.bitmap, loaded.fine}) {
            const QImage image = pixmap.toImage();
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); ++y) {
                // The mask drops the alpha byte, so that opaque black, 0xff000000, is counted as
                // 0x000000.
                for (int x = 0; x < image.width(); ++x)
                    colours.insert(image.pixel(x, y) & 0xffffff);
            }
            const QSet<QRgb> twoColours{0x000000, 0xffffff};
            // Taking black and white away must leave nothing. White has to be present in every
            // picture, and black in all but number 100, the blank one.
            QVERIFY((colours - twoColours).isEmpty());
            QVERIFY(colours.contains(0xffffff));
            QCOMPARE(colours.contains(0x000000), number != 100);
        }
    }

    void noOtherPictures() {
        // These numbers lie just outside the valid runs 1 to 5, 11 to 15, 21 to 24 and the single
        // 100, where an off-by-one in the lookup would show.
        for (int n : {0, 6, 10, 16, 20, 25, 99, 101})
            QVERIFY2(picture(n).isNull(), qPrintable(QString::number(n)));
    }

    // Comments 11 to 20 are not in the table, nor any past its two ends.
    void noOtherComments() {
        // 11, 15 and 20 are the first, a middle and the last number of the gap, while 0 and 31 lie
        // just beyond the two ends.
        for (int n : {0, 11, 15, 20, 31})
            QVERIFY2(comment(n).isEmpty(), qPrintable(QString::number(n)));
    }
};

// Supplies `main` with the application object that widgets need before they can be created. The
// include after it brings in the meta-object code for the class, which is required here because a
// `Q_OBJECT` class is defined in a source file and not in a header.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
