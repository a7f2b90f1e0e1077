// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real runtime: random numbers, the message boxes and their answers, yielding, sleeping and
// the date.

#include "runtime/messagebox.h"
#include "runtime/qtruntime.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>

using namespace morvel;

// Exercises the Qt-backed runtime and its message-box helpers against real widgets, timers and the
// clock. A call that opens a box blocks until the box is closed, so those tests first queue a
// zero-delay timer; its callback runs while the box is open, finds it as the active modal widget,
// acts on it and so lets the call return. What the callback saw is stored in locals and checked
// afterwards. A function ending in _data fills the table whose rows the test of the same name
// fetches, one run for each row.
class TestRuntime : public QObject {
    Q_OBJECT
private slots:
    void randomIsNeverOne() {
        QCOMPARE(uniformFromBits(0), 0.0f);
        // The largest input is the critical one: 0xffffffff divided by 2^32 in float rounds up to
        // 1.0. The expected value, 1 - 2^-24, is the largest float below 1.
        QCOMPARE(uniformFromBits(0xffffffffu), 1.0f - 1.0f / 16777216.0f);
        QVERIFY(uniformFromBits(0xffffffffu) < 1.0f);
        QtRuntime runtime;
        for (int i = 0; i < 10000; ++i) {
            const float r = runtime.random();
            QVERIFY(r >= 0.0f && r < 1.0f);
        }
    }

    // The time of day alone would repeat within one clock tick; two reseeds in a row still give
    // different sequences.
    void reseedsInOneTickDiffer() {
        QtRuntime runtime;
        runtime.reseed();
        const QList<float> first{runtime.random(), runtime.random(), runtime.random()};
        runtime.reseed();
        const QList<float> second{runtime.random(), runtime.random(), runtime.random()};
        // The lists are equal only if all three draws match, so a single number that happens to
        // repeat does not fail the test.
        QVERIFY(first != second);
    }

    void messageBoxMapping_data() {
        QTest::addColumn<BoxStyle>("style");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("onTop");
        const int ok = QMessageBox::Ok;
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        // An empty style means OK alone, no icon and not system-modal, so most rows name just the
        // members they change.
        QTest::newRow("OK alone") << BoxStyle{} << ok << int(QMessageBox::NoIcon) << false;
        QTest::newRow("Yes and No")
            << BoxStyle{.buttons = BoxButtons::YesNo} << yesNo << int(QMessageBox::NoIcon) << false;
        QTest::newRow("error") << BoxStyle{.icon = BoxIcon::Critical} << ok
                               << int(QMessageBox::Critical) << false;
        QTest::newRow("question, Yes and No") << BoxStyle{BoxButtons::YesNo, BoxIcon::Question}
                                              << yesNo << int(QMessageBox::Question) << false;
        QTest::newRow("information") << BoxStyle{.icon = BoxIcon::Information} << ok
                                     << int(QMessageBox::Information) << false;
        QTest::newRow("system-modal")
            << BoxStyle{.systemModal = true} << ok << int(QMessageBox::NoIcon) << true;
        QTest::newRow("information, system-modal")
            << BoxStyle{.icon = BoxIcon::Information, .systemModal = true} << ok
            << int(QMessageBox::Information) << true;
    }

    void messageBoxMapping() {
        QFETCH(BoxStyle, style);
        QFETCH(int, buttons);
        QFETCH(int, icon);
        QFETCH(bool, onTop);
        QMessageBox box;
        configureMessageBox(box, "text", style, QStringLiteral("title"));
        QCOMPARE(int(box.standardButtons()), buttons);
        QCOMPARE(int(box.icon()), icon);
        // The box is application-modal in every row, system-modal or not; systemModal adds only
        // the stay-on-top flag checked next.
        QCOMPARE(box.windowModality(), Qt::ApplicationModal);
        QCOMPARE(bool(box.windowFlags() & Qt::WindowStaysOnTopHint), onTop);
        QCOMPARE(box.text(), QStringLiteral("text"));
        QCOMPARE(box.windowTitle(), QStringLiteral("title"));
    }

    // A title left out differs from an empty one: std::nullopt falls back to "Morvel", while an
    // empty QString leaves the title bar blank.
    void messageBoxTitles() {
        QMessageBox untitled;
        configureMessageBox(untitled, "text", {}, std::nullopt);
        QCOMPARE(untitled.windowTitle(), QStringLiteral("Morvel"));
        QMessageBox emptyTitle;
        configureMessageBox(emptyTitle, "text", {}, QString());
        QCOMPARE(emptyTitle.windowTitle(), QString());
    }

    void yieldRunsPendingEvents() {
        QtRuntime runtime;
        bool timerRan = false, postedRan = false;
        // A timer that is due and a posted call reach the event loop by different ways, and one
        // yield has to run both.
        QTimer::singleShot(0, [&] { timerRan = true; });
        const auto post = [&] {
            postedRan = true;
        };
        QMetaObject::invokeMethod(qApp, post, Qt::QueuedConnection);
        runtime.yield();
        QVERIFY(timerRan);
        QVERIFY(postedRan);
    }

    // A lower bound only: a loaded machine may sleep longer.
    void sleepWaits() {
        QtRuntime runtime;
        QElapsedTimer clock;
        clock.start();
        runtime.sleep(120);
        QVERIFY(clock.elapsed() >= 120);
    }

    // While it sleeps the program takes no key and runs no timer and no repaint; they wait for
    // the next yield.
    void sleepTakesNoInput() {
        QtRuntime runtime;
        QWidget window;
        int keys = 0;
        bool timerRan = false;
        // Counts the key presses that are delivered to the window it watches. Returning false lets
        // each event go on to the window as usual.
        struct KeyCounter : QObject {
            explicit KeyCounter(int& keys)
                : keys(keys) {}
            bool eventFilter(QObject*, QEvent* event) override {
                keys += event->type() == QEvent::KeyPress;
                return false;
            }
            int& keys;
        } counter(keys);
        window.installEventFilter(&counter);
        // A posted event waits in the queue, which owns it from here on; sendEvent would deliver
        // it at once and prove nothing about sleep().
        QCoreApplication::postEvent(&window,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier));
        // Due after 1 ms, the timer is long overdue when the 50 ms sleep ends, so a sleep that ran
        // events would have fired it.
        QTimer::singleShot(1, [&] { timerRan = true; });
        runtime.sleep(50);
        QCOMPARE(keys, 0);
        QVERIFY(!timerRan);
        runtime.yield();
        QCOMPARE(keys, 1);
        QVERIFY(timerRan);
    }

    void todayIsTheLocalMonthAndDay() {
        const QDate before = QDate::currentDate();
        const MonthDay today = QtRuntime().today();
        // The date is read on both sides of the call because midnight may fall between: with 31
        // December before and 1 January after, either answer is right.
        const QDate after = QDate::currentDate();
        QVERIFY((today.month == before.month() && today.day == before.day()) ||
                (today.month == after.month() && today.day == after.day()));
    }

    // The question's default button is Yes; Escape and the close button answer No.
    void questionAnswers_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<BoxAnswer>("answer");
        QTest::newRow("Return") << "Return" << BoxAnswer::Yes;
        QTest::newRow("Escape") << "Escape" << BoxAnswer::No;
        QTest::newRow("close button") << "close" << BoxAnswer::No;
        QTest::newRow("No button") << "No" << BoxAnswer::No;
    }

    void questionAnswers() {
        QFETCH(QString, how);
        QFETCH(BoxAnswer, answer);
        QtRuntime runtime;
        QWidget game;
        bool shown = false;
        QTimer::singleShot(0, [how, &shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Records that a box really was open. Without this a call that returned No without
            // showing anything would pass the rows that expect No.
            shown = box != nullptr;
            if (!box)
                return;
            // The keys go to the box itself and not to a button, so Return answers Yes only if Yes
            // is the default button.
            if (how == "Return")
                QTest::keyClick(box, Qt::Key_Return);
            else if (how == "Escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (how == "close")
                box->close();
            else
                box->button(QMessageBox::No)->click();
        });
        QCOMPARE(runtime.messageBox(game, QStringLiteral("Shall I start first?"),
                                    BoxStyle{BoxButtons::YesNo, BoxIcon::Question},
                                    QStringLiteral("First?")),
                 answer);
        QVERIFY(shown);
    }

    // A box belongs to the window that asks, whichever window is active: between two boxes none
    // is.
    void boxBelongsToItsOwner_data() {
        QTest::addColumn<bool>("ownerActive");
        QTest::newRow("the owner active") << true;
        QTest::newRow("no window active") << false;
    }

    void boxBelongsToItsOwner() {
        QFETCH(bool, ownerActive);
        QWidget game;
        game.resize(200, 400);
        game.show();
        QWidget other;
        QWidget& active = ownerActive ? game : other;
        active.show();
        active.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&active));
        // Activating the other window and then hiding it leaves the asking window visible but not
        // active. The platform reports this later, hence the wait.
        if (!ownerActive) {
            other.hide();
            QTRY_VERIFY(!QApplication::activeWindow());
        }
        QtRuntime runtime;
        QWindow* owner = nullptr;
        QTimer::singleShot(0, [&owner] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return;
            // The transient parent is the native window the box is attached to. It is read before
            // the box closes, and stays null if the box has no native window.
            owner = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
            box->close();
        });
        runtime.messageBox(game, QStringLiteral("About"), BoxStyle{.icon = BoxIcon::Information},
                           QStringLiteral("About"));
        // The asking window has been shown, so its handle is not null and a box without an owner
        // fails here.
        QCOMPARE(owner, game.windowHandle());
    }

    // However narrow the screen, a box shows each line of its text whole, on one line, with its
    // blanks: a name placed at the right by blanks keeps its place. The suite runs this also on
    // a 640x480 screen at the scale of 2.
    void boxKeepsItsLinesWhole() {
        // The second line is wide mostly through its leading blanks, which would be lost if they
        // were collapsed; the empty line must still count as a line of its own.
        const QStringList lines{
            QStringLiteral("A first line of some length that a narrow box would wrap somewhere"),
            QString(81, QLatin1Char(' ')) + QStringLiteral("Signed"),
            QString(),
            QStringLiteral("PS: and a second sentence that runs on past half of a small screen"),
        };
        QWidget game;
        game.resize(200, 400);
        game.show();
        QtRuntime runtime;
        QRect shown;
        QFont font;
        QTimer::singleShot(0, [&shown, &font] {
            QWidget* box = QApplication::activeModalWidget();
            // The label's size is settled only once the box is on screen, so the measuring waits
            // for that.
            if (!box || !QTest::qWaitForWindowExposed(box))
                return;
            // This is the object name Qt itself gives to the label with the box's text.
            if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                shown = label->contentsRect();
                font = label->font();
            }
            box->close();
        });
        runtime.messageBox(game, lines.join(QLatin1String("\r\n")),
                           BoxStyle{.icon = BoxIcon::Information}, QStringLiteral("About"));
        // A default-constructed QRect is invalid, so this fails when the label was never found or
        // measured.
        QVERIFY(shown.isValid());
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        QVERIFY2(
            shown.width() >= widest,
            qPrintable(
                QStringLiteral("%1 pixels wide for a line of %2").arg(shown.width()).arg(widest)));
        // One wrapped line is enough to fail. With a line spacing of 20 the four lines take about
        // 80 pixels and the limit is 100, which a fifth line would reach.
        QVERIFY2(shown.height() < (lines.size() + 1) * metrics.lineSpacing(),
                 qPrintable(QStringLiteral("%1 pixels tall for %2 lines of %3")
                                .arg(shown.height())
                                .arg(lines.size())
                                .arg(metrics.lineSpacing())));
    }

    void answers() {
        QCOMPARE(answerOf(QMessageBox::Yes), BoxAnswer::Yes);
        QCOMPARE(answerOf(QMessageBox::No), BoxAnswer::No);
        QCOMPARE(answerOf(QMessageBox::Ok), BoxAnswer::Ok);
    }
};

// The macro creates the QApplication that the widgets and qApp need. The include after it brings
// in the meta-object code, required because the class is declared in a source file.
QTEST_MAIN(TestRuntime)
#include "tst_runtime.moc"
