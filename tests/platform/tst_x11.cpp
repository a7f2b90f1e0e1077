// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real runtime on a real X server: what the window manager reads of a box's title, and what
// reaches the screen of a window just shown, before the program blocks.

#include "inspector/inspector.h"
#include "runtime/qtruntime.h"
#include "support/elements.h"
#include "ui/mainwindow.h"

#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#include <algorithm>

using namespace morvel;

namespace {

// A property of a window as the window manager reads it: the text between the quotes.
QString windowProperty(const QWidget& window, const char* name) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window.winId()), QLatin1String(name)});
    if (!xprop.waitForFinished(5000))
        return QStringLiteral("(xprop did not answer)");
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const qsizetype equals = line.indexOf(QLatin1String(" ="));
    if (equals < 0)
        return QStringLiteral("(no value: %1)").arg(line);
    QString value = line.mid(equals + 2).trimmed();
    if (value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return value;
}

// The icons of a window as the window manager reads them from _NET_WM_ICON: each size's width and
// height, then its pixels row by row.
QList<QImage> windowIcons(const QWidget& window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-len"), QStringLiteral("10000000"), QStringLiteral("-notype"),
                 QStringLiteral("-f"), QStringLiteral("_NET_WM_ICON"), QStringLiteral("32c"),
                 QStringLiteral("-id"), QString::number(window.winId()),
                 QStringLiteral("_NET_WM_ICON")});
    if (!xprop.waitForFinished(5000))
        return {};
    const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const QStringList numbers = line.mid(line.indexOf(QLatin1String(" = ")) + 3).split(", ");
    QList<QImage> icons;
    for (qsizetype at = 0; at + 1 < numbers.size();) {
        QImage icon(numbers[at].toInt(), numbers[at + 1].toInt(), QImage::Format_ARGB32);
        at += 2;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width() && at < numbers.size(); ++x)
                icon.setPixel(x, y, numbers[at++].toUInt());
        }
        icons << icon;
    }
    return icons;
}

// Takes what the screen shows of a window instead of sleeping.
class ScreenWatchingRuntime : public QtRuntime {
public:
    QWidget* watched = nullptr;
    QList<QImage> shownAtSleeps;

    void sleep(int) override {
        const QRect area(watched->mapToGlobal(QPoint(0, 0)), watched->size());
        shownAtSleeps << QGuiApplication::primaryScreen()
                             ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                             .toImage();
    }
};

// Rows of `image` between `top` and `bottom` that hold dark ink on a light ground.
bool showsTextBetween(const QImage& image, int top, int bottom) {
    int light = 0, dark = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            light += grey > 160;
            dark += grey < 96;
        }
    }
    const int all = (bottom - top) * image.width();
    return light > all / 2 && dark > 10;
}

} // namespace

class TestX11 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void boxTitleAsTheWindowManagerReadsIt_data() {
        QTest::addColumn<std::optional<QString>>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a title") << std::optional<QString>(QStringLiteral("First?")) << "First?";
        QTest::newRow("no title") << std::optional<QString>() << "Morvel";
        QTest::newRow("the empty title") << std::optional<QString>(QString()) << "";
    }

    void boxTitleAsTheWindowManagerReadsIt() {
        QFETCH(std::optional<QString>, title);
        QFETCH(QString, shown);
        QApplication::setApplicationName(QStringLiteral("Morvel"));
        QtRuntime runtime;
        QString netWmName, wmName;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box)
                return; // the names stay empty, and the comparisons below fail
            netWmName = windowProperty(*box, "_NET_WM_NAME");
            wmName = windowProperty(*box, "WM_NAME");
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QWidget game;
        runtime.messageBox(game, QStringLiteral("HAPPY BIRTHDAY"), BoxStyle{.systemModal = true},
                           title);
        QCOMPARE(netWmName, shown);
        QCOMPARE(wmName, shown);
    }

    // Panels and task switchers take the size they show from the game window's icons, each as
    // drawn for its size.
    void iconsAsTheWindowManagerReadsThem_data() {
        QTest::addColumn<int>("side");
        for (int side : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%d pixels", side) << side;
    }

    void iconsAsTheWindowManagerReadsThem() {
        QFETCH(int, side);
        QtRuntime runtime;
        MainWindow window(runtime);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage drawn = QImage(QStringLiteral(":/icons/morvel-%1.png").arg(side))
                                 .convertToFormat(QImage::Format_ARGB32);
        const QList<QImage> icons = windowIcons(window);
        QCOMPARE(std::count(icons.begin(), icons.end(), drawn), 1);
    }

    // On X the window manager draws the title bars.
    void titleBarsAreTheWindowManagers() {
        QtRuntime runtime;
        QVERIFY(!runtime.ownTitleBars());
    }

    // The window system exposes a new window a little later, and not always as late: each case
    // runs a few fresh windows.
    void shownWindowIsExposedAndPainted() {
        QtRuntime runtime;
        for (int fresh = 0; fresh < 5; ++fresh) {
            int paints = 0;
            struct Counting : QWidget {
                int* paints;
                void paintEvent(QPaintEvent*) override { ++*paints; }
            } window;
            window.paints = &paints;
            window.resize(200, 100);
            runtime.show(window);
            QVERIFY(window.windowHandle()->isExposed());
            QVERIFY(paints > 0);
        }
    }

    // While it waits for the exposure the window's own events run; one of them may delete it.
    void showSurvivesTheWindowDeletedMeanwhile() {
        QtRuntime runtime;
        auto* window = new QWidget;
        window->resize(200, 100);
        QPointer<QWidget> alive(window);
        QTimer::singleShot(0, window, [window] { delete window; });
        runtime.show(*window);
        QVERIFY(!alive);
    }

    // A style's tool tip as the pointer rests on it, on a screen wide enough for either text in
    // one line: its words as they are, in lines of a readable width.
    void toolTipsWrapped_data() {
        QTest::addColumn<test::DesignElement>("option");
        QTest::newRow("Doubles") << test::DesignElement{Element::Doubles};
        QTest::newRow("Singles") << test::DesignElement{Element::Singles};
    }

    void toolTipsWrapped() {
        QFETCH(test::DesignElement, option);
        QtRuntime runtime;
        MainWindow form(runtime);
        runtime.show(form);
        auto* element = test::element<QWidget>(form, option);
        QVERIFY(element);
        const QPoint at = element->rect().center();
        QHelpEvent rest(QEvent::ToolTip, at, element->mapToGlobal(at));
        QApplication::sendEvent(element, &rest);
        QLabel* tip = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
                tip = qobject_cast<QLabel*>(widget);
        }
        QVERIFY(tip);
        QTextDocument shown;
        shown.setHtml(tip->text());
        QCOMPARE(shown.toPlainText().simplified(), element->toolTip());
        const QFontMetrics metrics(tip->font());
        const int lines = tip->height() / metrics.lineSpacing();
        const int characters = tip->width() / metrics.averageCharWidth();
        QVERIFY2(lines >= 2 && characters <= 60,
                 qPrintable(QStringLiteral("%1 x %2 pixels: %3 lines of %4 characters")
                                .arg(tip->width())
                                .arg(tip->height())
                                .arg(lines)
                                .arg(characters)));
        QToolTip::hideText();
        form.unloadInspector();
    }

    // The three first lines are on the screen during the first wait, each later line during
    // the wait after it.
    void stagedDisplayReachesTheScreen_data() {
        QTest::addColumn<int>("fresh");
        for (int fresh = 1; fresh <= 3; ++fresh)
            QTest::addRow("window %d", fresh) << fresh;
    }

    void stagedDisplayReachesTheScreen() {
        ScreenWatchingRuntime runtime;
        auto* inspector = new Inspector(runtime);
        runtime.watched = inspector;
        inspector->openWithLogOnDisplay();
        QCOMPARE(runtime.shownAtSleeps.size(), 3);
        const int line = inspector->fontMetrics().height();
        QVERIFY2(showsTextBetween(runtime.shownAtSleeps[0], 0, line), "the welcome line");
        QVERIFY2(showsTextBetween(runtime.shownAtSleeps[0], 2 * line, 3 * line), "please wait");
        QVERIFY(!showsTextBetween(runtime.shownAtSleeps[0], 3 * line, 4 * line));
        QVERIFY2(showsTextBetween(runtime.shownAtSleeps[1], 3 * line, 4 * line), "user confirmed");
        QVERIFY2(showsTextBetween(runtime.shownAtSleeps[2], 4 * line, 5 * line),
                 "password confirmed");
        inspector->unload();
    }
};

QTEST_MAIN(TestX11)
#include "tst_x11.moc"
