// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up with its calendar events, and the three "About" boxes.

#include "startup/program.h"
#include "support/window.h"
#include "ui/resources.h"

#include <QMessageBox>
#include <QPainter>
#include <QtTest>

#include <cstdlib>

using namespace morvel;
using morvel::test::ScriptedRuntime;
using morvel::test::ShownBox;
using morvel::test::Window;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The game's window where it is shown, else null.
QWidget* shownGameWindow() {
    // Searches the application's windows, because a test that calls runProgram() is given no
    // pointer to the window made there.
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto shown = std::find_if(windows.begin(), windows.end(), [](const QWidget* window) {
        return qobject_cast<const MainWindow*>(window) && window->isVisible();
    });
    return shown == windows.end() ? nullptr : *shown;
}

bool anyFormShown() {
    return shownGameWindow() != nullptr;
}

// Notes the name of every window that is shown while it lives.
class ShowWatcher : public QObject {
public:
    // A filter on the application object sees the events of all its objects. Qt drops the filter
    // when the watcher is destroyed, so no call to remove it is needed.
    ShowWatcher() { qApp->installEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // Child widgets receive show events as well, so the list can hold more names than those of
        // the windows.
        if (event->type() == QEvent::Show)
            shown << object->objectName();
        // False passes the event on; true would keep it from its receiver and so alter the very
        // showing that is being watched.
        return false;
    }
};

// Runs start-up; true when it ended the program.
bool load(Window& window) {
    try {
        // The scripted runtime ends the program by throwing, so the exception leaves
        // prepareToShow() at the point where a real program would stop.
        window.mainWindow->prepareToShow();
    } catch (const test::ProgramEnded&) {
        return true;
    }
    return false;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    // This holds for the window made inside runProgram() too, whether that returned or was left by
    // an exception.
    void cleanup() { QVERIFY(test::noWindowLeft()); }

    void calendar_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("text");
        QTest::addColumn<BoxStyle>("style");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("ends");
        // A null text marks a day without a box; calendar() then ignores the style and the title.
        QTest::newRow("an ordinary day")
            << 3 << 15 << QString() << BoxStyle{} << QString() << false;
        QTest::newRow("1 April shows nothing at start-up")
            << 4 << 1 << QString() << BoxStyle{} << QString() << false;
        QTest::newRow("18 October")
            << 10 << 18 << "I'm sorry but today it's my day off... Come back tommorow."
            << BoxStyle{.icon = BoxIcon::Information} << "Oh it's Oct 18!!!" << true;
        QTest::newRow("28 July") << 7 << 28 << "HAPPY BIRTHDAY PELLARY!!!"
                                 << BoxStyle{.systemModal = true} << "" << false;
        QTest::newRow("24 June") << 6 << 24 << "HAPPY BIRTHDAY GORVANE!!!"
                                 << BoxStyle{.systemModal = true} << "" << false;
        // Neighbours in both directions: the day before and after in the same month, and the same
        // day in a month next to it. A test of the day alone or of the month alone in the program
        // would show a box on one of these. The row names put the day first, the values the month.
        for (const auto& [month, day] : {std::pair{10, 17},
                                         {10, 19},
                                         {9, 18},
                                         {11, 18},
                                         {7, 27},
                                         {7, 29},
                                         {6, 23},
                                         {6, 25},
                                         {8, 28},
                                         {5, 24}})
            QTest::addRow("%d/%d, a day near one of them", day, month)
                << month << day << QString() << BoxStyle{} << QString() << false;
    }

    void calendar() {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, text);
        QFETCH(BoxStyle, style);
        QFETCH(QString, title);
        QFETCH(bool, ends);
        Window window;
        window.runtime.date = {month, day};
        // The exception and the runtime's own flag are compared separately, so that an end of the
        // program has to show in both.
        QCOMPARE(load(window), ends);
        QCOMPARE(window.runtime.ended, ends);
        if (text.isNull()) {
            QVERIFY(window.runtime.boxes.empty());
            return;
        }
        // Must come before front(): QCOMPARE leaves the test on a mismatch, so an empty list is
        // never read.
        QCOMPARE(window.runtime.boxes.size(), 1u);
        const ShownBox& box = window.runtime.boxes.front();
        QCOMPARE(box.text, text);
        QCOMPARE(box.style, style);
        // A box may come without any title, which is a different case from a title with no text in
        // it.
        QVERIFY(box.title.has_value());
        QCOMPARE(*box.title, title);
    }

    void startupBeforeTheCalendar() {
        Window window;
        window.runtime.date = {10, 18};
        window.runtime.draws = {0.5f};
        QVERIFY(load(window));
        // The log gives the order: the board's picture is drawn first, then the box appears, then
        // the program ends. The lines below show that the inspector was loaded and the picture set
        // even though the program stops here.
        QCOMPARE(window.runtime.log, (QStringList{"draw", "box Oh it's Oct 18!!!", "end"}));
        QVERIFY(window.mainWindow->loadedInspector());
        QVERIFY(!window.mainWindow->loadedInspector()->isVisible());
        QCOMPARE(window.pictureOf(window.board()), 23);
        QVERIFY(!window.mainWindow->isVisible());
    }

    void boardPictureFromTheFirstDraw_data() {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("picture");
        // The rows fit 21 plus 3r rounded to the nearest whole number, halves going to the even
        // one: 0.3 gives 0.9 and so 22, 0.5 gives 1.5 and so 23, and 0.9999 gives nearly 3 and so
        // 24. The outer pictures, 21 and 24, thus each get half as much of the range as 22 and 23.
        QTest::newRow("0") << 0.0f << 21;
        QTest::newRow("1/6 rounds down to even") << 1.0f / 6 << 21;
        QTest::newRow("0.3") << 0.3f << 22;
        QTest::newRow("0.5 gives 1.5, rounded to even") << 0.5f << 23;
        QTest::newRow("0.7") << 0.7f << 23;
        QTest::newRow("just below 1") << 0.9999f << 24;
    }

    void boardPictureFromTheFirstDraw() {
        QFETCH(float, r);
        QFETCH(int, picture);
        Window window;
        window.runtime.draws = {r};
        QVERIFY(!load(window));
        QCOMPARE(window.pictureOf(window.board()), picture);
        // Start-up must use the draw as it comes, without seeding the generator again.
        QCOMPARE(window.runtime.reseedCount, 0);
        QCOMPARE(int(window.mainWindow->game().depth()), 5);
        QCOMPARE(window.label(Element::DepthCaption)->caption(),
                 QStringLiteral("Thinking Depth: 5 (OK)"));
    }

    // The program as main runs it: start-up, then the first show, then the event loop.
    void programShowsTheWindowAfterStartUp() {
        ScriptedRuntime runtime;
        // A day with a greeting that does not end the program, so one run has both the box and the
        // window after it.
        runtime.date = {7, 28};
        // Starts as true, the failing value, so the test cannot pass if the box never appears.
        bool shownDuringTheGreeting = true;
        runtime.onBox = [&](const ShownBox&) {
            shownDuringTheGreeting = anyFormShown();
        };
        bool shownInTheEventLoop = false;
        QIcon boxIcon;
        // Queued beforehand, because runProgram() does not return until its event loop ends. The
        // lambda runs inside that call, while the locals it refers to are still alive, and its
        // quit() is what lets the call return.
        QTimer::singleShot(0, [&] {
            shownInTheEventLoop = anyFormShown();
            // The icon's larger sizes come once the game's window is on the screen.
            QWidget* game = shownGameWindow();
            if (game && QTest::qWaitForWindowExposed(game))
                boxIcon = QMessageBox().windowIcon();
            QApplication::quit();
        });
        QCOMPARE(runProgram(runtime), 0);
        QCOMPARE(runtime.boxes.size(), 1u);
        QVERIFY(!shownDuringTheGreeting);
        QVERIFY(shownInTheEventLoop);
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(MORVEL_APP_ID));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Morvel"));
        // Every window bears the program's icon, a box too.
        QCOMPARE(boxIcon.availableSizes(), programIcon().availableSizes());
        // QIcon has no comparison of its own, so equal sizes and one equal rendering stand for
        // equal icons.
        QCOMPARE(boxIcon.pixmap(32).toImage(), programIcon().pixmap(32).toImage());
    }

    // Every size of the icon reads on a dark panel and on a light one: laid on black and on
    // white, a third of its square or more stands out from the ground, and it holds dark ink (its
    // X and O) on a light ground of its own.
    void iconReadsOnDarkAndLightPanels() {
        const QIcon icon = programIcon();
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(!sizes.isEmpty());
        for (const QSize& size : sizes) {
            const QImage image = icon.pixmap(size).toImage();
            for (const QColor panel : {QColor(Qt::black), QColor(Qt::white)}) {
                // An opaque image filled with the panel's colour: the icon's transparent parts let
                // it through, as on a real panel.
                QImage shown(image.size(), QImage::Format_RGB32);
                shown.fill(panel);
                // The temporary painter is destroyed at the end of the statement, so the drawing
                // is finished before pixels are read.
                QPainter(&shown).drawImage(0, 0, image);
                int standingOut = 0, dark = 0, light = 0;
                for (int y = 0; y < shown.height(); ++y) {
                    for (int x = 0; x < shown.width(); ++x) {
                        const int grey = qGray(shown.pixel(x, y));
                        // A pixel stands out if its grey is more than 64 away from the panel's:
                        // above 64 on black, below 191 on white.
                        standingOut += std::abs(grey - qGray(panel.rgb())) > 64;
                        dark += grey < 64;
                        light += grey > 192;
                    }
                }
                const int area = shown.width() * shown.height();
                // Multiplying avoids the rounding of a division: of the 256 pixels of a 16 by 16
                // picture, 86 are enough, as 258 is more than 256, and 85 are not.
                QVERIFY2(standingOut * 3 > area,
                         qPrintable(QStringLiteral("size %1 on %2: %3 of %4 pixels stand out")
                                        .arg(size.width())
                                        .arg(panel.name())
                                        .arg(standingOut)
                                        .arg(area)));
                // More than a tenth dark and more than a quarter light, on both panels.
                // Transparent pixels count as dark on black and as light on white, so the white
                // panel is the one that proves the ink and the black one that proves the light
                // ground.
                QVERIFY2(dark * 10 > area && light * 4 > area,
                         qPrintable(QStringLiteral("size %1 on %2: %3 dark, %4 light of %5")
                                        .arg(size.width())
                                        .arg(panel.name())
                                        .arg(dark)
                                        .arg(light)
                                        .arg(area)));
            }
        }
    }

    // A size the icon has no picture of is drawn from the smallest picture larger than it, made
    // smaller; beyond the largest, the largest is drawn as it is.
    void iconDrawsEachSizeFromTheNearestLargerPicture_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("drawn");
        // The columns are the size asked for, the picture it must come from and the size that
        // results.
        QTest::newRow("16, a picture's own") << 16 << 16 << 16;
        QTest::newRow("24, from 32") << 24 << 32 << 24;
        QTest::newRow("33, from 48") << 33 << 48 << 33;
        QTest::newRow("100, from 128") << 100 << 128 << 100;
        QTest::newRow("256, a picture's own") << 256 << 256 << 256;
        QTest::newRow("512, the largest as it is") << 512 << 256 << 256;
    }

    void iconDrawsEachSizeFromTheNearestLargerPicture() {
        QFETCH(int, asked);
        QFETCH(int, picture);
        QFETCH(int, drawn);
        // Reads the picture straight from the resources, so the expected image does not depend on
        // the icon under test.
        const QPixmap source(QStringLiteral(":/icons/morvel-%1.png").arg(picture));
        QVERIFY(!source.isNull());
        // The icon must match this smooth scaling pixel for pixel. For 512 the picture of 256 is
        // scaled to 256, which leaves it unchanged.
        const QImage expected =
            source.scaled(drawn, drawn, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage();
        const QIcon icon = programIcon();
        QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(drawn, drawn));
        QCOMPARE(icon.pixmap(asked).toImage(), expected);
    }

    void programOnItsDayOffNeverShowsTheWindow() {
        ScriptedRuntime runtime;
        runtime.date = {10, 18};
        // A window shown and destroyed again within runProgram() could not be found afterwards, so
        // the showing has to be noted as it happens. The watcher must exist before the program
        // starts.
        ShowWatcher watcher;
        QTimer::singleShot(0, [] { QApplication::quit(); }); // should the program not end
        QVERIFY_THROWS_EXCEPTION(test::ProgramEnded, runProgram(runtime));
        QVERIFY(runtime.ended);
        QCOMPARE(runtime.boxes.size(), 1u);
        QVERIFY(!watcher.shown.contains(QStringLiteral("mainWindow")));
    }

    void about() {
        Window window;
        window.click(window.label(Element::About));
        const std::vector<ShownBox>& boxes = window.runtime.boxes;
        // One click brings up all three boxes, recorded in the order they were shown; the indexes
        // below depend on this count.
        QCOMPARE(boxes.size(), 3u);

        const QString dedication =
            "This is my first AI prog and I think it's really GOOD!!!\r\n"
            "So I would like to dedicate it to my girfriend, Pellary... ;-)\r\n"
            "Smell ya buddies...\r\n" +
            QString(81, ' ') +
            "Gorvane\r\n"
            "\r\n"
            "PS: This is the second version. I managed to make it 253%\r\n"
            " faster than the first. It now uses numbers instead of strings\r\n"
            " to internally represent the table. Well I hope I can play\r\n"
            " at depth 8 on my old 486 now... ;-)";
        QCOMPARE(boxes[0].text, dedication);
        QCOMPARE(boxes[0].style, BoxStyle{.icon = BoxIcon::Information});
        QCOMPARE(boxes[0].title, std::optional<QString>("About"));

        // Only the fixed beginning is compared; the next line asks that something follows it.
        QVERIFY(boxes[1].text.startsWith("Visit my homepage for more freeware!!!  "));
        QVERIFY(boxes[1].text.size() > QString("Visit my homepage for more freeware!!!  ").size());
        QCOMPARE(boxes[1].style, BoxStyle{});
        // This box passes no title at all, unlike the other two.
        QVERIFY(!boxes[1].title.has_value());

        QCOMPARE(boxes[2].text,
                 QStringLiteral("AND IF I WRITE THIS CODE ONCE MORE, I'M GONNA COMMIT SUICIDE!!!"));
        QCOMPARE(boxes[2].style, BoxStyle{.icon = BoxIcon::Critical});
        QCOMPARE(boxes[2].title, std::optional<QString>("AAAAAAAARGH!!!"));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
