// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows that bear a title bar of the program's own: what the bar offers, that everything below
// it looks as in a window with the platform's title bar, and what its buttons do.

#include "platform/titlebar.h"
#include "support/titlebarbuttons.h"
#include "support/window.h"

#include <QMessageBox>
#include <QToolButton>
#include <QtTest>

using morvel::Inspector;
using morvel::TitleBar;
using morvel::test::titleBarButtons;
using morvel::test::TitleBars;
using morvel::test::Window;

namespace {

QWidget& windowNamed(Window& window, const QString& name) {
    if (name == QLatin1String("inspector"))
        return window.mainWindow->inspector();
    return *window.mainWindow;
}

QToolButton* button(const QWidget& window, const QString& name) {
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        if (button->accessibleName() == name)
            return button;
    }
    return nullptr;
}

// The window as painted inside its edge below its title bar, or whole when it has none.
QImage belowTitleBar(QWidget& window) {
    if (!window.findChild<TitleBar*>())
        return window.grab().toImage();
    const int edge = TitleBar::edge;
    return window
        .grab(QRect(edge, edge + TitleBar::barHeight, window.width() - 2 * edge,
                    window.height() - TitleBar::barHeight - 2 * edge))
        .toImage();
}

} // namespace

class TestTitleBar : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(morvel::test::noWindowLeft()); }

    void design_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("designed");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("main window")
            << "mainWindow" << QSize(201, 449) << QStringList{"Close", "Minimise"};
        QTest::newRow("inspector") << "inspector" << QSize(231, 213) << QStringList{"Close"};
    }

    void design() {
        QFETCH(QString, name);
        QFETCH(QSize, designed);
        QFETCH(QStringList, buttons);

        Window plain;
        QWidget& platforms = windowNamed(plain, name);
        QVERIFY(!platforms.findChild<TitleBar*>());
        QVERIFY(!(platforms.windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(platforms.size(), designed);

        Window own(TitleBars::Own);
        QWidget& window = windowNamed(own, name);
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        const int edge = TitleBar::edge;
        QCOMPARE(window.minimumSize(), designed + QSize(2 * edge, TitleBar::barHeight + 2 * edge));
        QCOMPARE(window.maximumSize(), window.minimumSize());
        auto* bar = window.findChild<TitleBar*>();
        QVERIFY(bar);
        QCOMPARE(bar->geometry(), QRect(edge, edge, designed.width(), TitleBar::barHeight));
        QCOMPARE(titleBarButtons(window), buttons);
        for (const QToolButton* button : window.findChildren<QToolButton*>())
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }

    // Below its own title bar a window looks exactly as it does with the platform's.
    void looks_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("main window") << "mainWindow";
        QTest::newRow("inspector, logging on") << "inspector";
    }

    void looks() {
        QFETCH(QString, name);
        QList<QImage> seen;
        for (TitleBars titleBars : {TitleBars::Platform, TitleBars::Own}) {
            Window window(titleBars);
            QWidget& shown = windowNamed(window, name);
            if (name == QLatin1String("inspector")) {
                // The staged display's first lines, as the first wait begins.
                window.runtime.onYield = [&] {
                    if (seen.size() < (titleBars == TitleBars::Own ? 2 : 1))
                        seen << belowTitleBar(shown);
                };
                window.mainWindow->inspector().openWithLogOnDisplay();
            } else {
                window.mainWindow->show();
                window.mainWindow->prepareToShow();
                seen << belowTitleBar(shown);
            }
        }
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[1], seen[0]);
    }

    // The bar looks like one: the desktop's window colour a shade darker, apart from the game's
    // white and from a box's body, a bold title, and buttons that show the pointer over them.
    void barLooksLikeOne() {
        Window window(TitleBars::Own);
        auto* bar = window.mainWindow->findChild<TitleBar*>();
        const QImage image = bar->grab().toImage();
        QCOMPARE(image.pixelColor(2, 2).rgb(), bar->ground().rgb());
        QVERIFY(bar->ground() != QColor(Qt::white));
        QVERIFY(bar->ground() != QApplication::palette().color(QPalette::Window));
        QVERIFY(bar->font().bold());
        QToolButton* close = button(*window.mainWindow, "Close");
        const QImage plain = close->grab().toImage();
        close->setAttribute(Qt::WA_UnderMouse, true);
        const QImage hovered = close->grab().toImage();
        close->setAttribute(Qt::WA_UnderMouse, false);
        QVERIFY(hovered != plain);
    }

    // With no compositor's frame around it, a window draws a one-pixel edge all round itself, in
    // the desktop's colours, around the bar and the designed contents.
    void windowHasAnEdge_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("main window") << "mainWindow";
        QTest::newRow("inspector") << "inspector";
    }

    void windowHasAnEdge() {
        QFETCH(QString, name);
        Window window(TitleBars::Own);
        QWidget& shown = windowNamed(window, name);
        const QImage image = shown.grab().toImage();
        const QColor edge = QApplication::palette().color(QPalette::Dark);
        const int w = image.width(), h = image.height();
        for (const QPoint at : {QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 1, h / 2),
                                QPoint(w / 2, h - 1), QPoint(0, 0), QPoint(w - 1, h - 1)})
            QCOMPARE(image.pixelColor(at).rgb(), edge.rgb());
        QVERIFY(image.pixelColor(1, h / 2).rgb() != edge.rgb()); // one pixel, no more
    }

    // The title, centred; it is not painted where there is none.
    void title() {
        Window window(TitleBars::Own);
        auto* bar = window.mainWindow->findChild<TitleBar*>();
        const QImage titled = bar->grab().toImage();
        window.mainWindow->setWindowTitle(QString());
        const QImage untitled = bar->grab().toImage();
        QRect differs;
        for (int y = 0; y < titled.height(); ++y) {
            for (int x = 0; x < titled.width(); ++x) {
                if (titled.pixel(x, y) != untitled.pixel(x, y))
                    differs |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!differs.isEmpty());
        QVERIFY2(qAbs(differs.center().x() - bar->width() / 2) <= 2,
                 qPrintable(QStringLiteral("title ink from x %1 to %2")
                                .arg(differs.left())
                                .arg(differs.right())));
    }

    void closeButton() {
        Window window(TitleBars::Own);
        window.mainWindow->show();
        window.mainWindow->prepareToShow();
        Inspector& inspector = window.mainWindow->inspector();
        inspector.show();
        QTest::mouseClick(button(inspector, "Close"), Qt::LeftButton);
        QVERIFY(!window.mainWindow->loadedInspector());
        QVERIFY(window.mainWindow->isVisible());
        QTest::mouseClick(button(*window.mainWindow, "Close"), Qt::LeftButton);
        QVERIFY(!window.mainWindow->isVisible());
    }

    void minimiseButton() {
        Window window(TitleBars::Own);
        window.mainWindow->show();
        window.mainWindow->prepareToShow();
        QTest::mouseClick(button(*window.mainWindow, "Minimise"), Qt::LeftButton);
        QVERIFY(window.mainWindow->windowState() & Qt::WindowMinimized);
        QVERIFY(window.mainWindow->isVisible());
    }

    // While a box is open, pressing a button of the bar (as a screen reader does, past the
    // modal box that stops a click) leaves the window as it is; the box's own bar still acts.
    void buttonsWaitForAnOpenBox_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Close") << "Close";
        QTest::newRow("Minimise") << "Minimise";
    }

    void buttonsWaitForAnOpenBox() {
        QFETCH(QString, name);
        Window window(TitleBars::Own);
        window.mainWindow->show();
        window.mainWindow->prepareToShow();
        QMessageBox box(window.mainWindow.get());
        morvel::decorate(box, true);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QCOMPARE(QApplication::activeModalWidget(), &box);
        button(*window.mainWindow, name)->click();
        QVERIFY(window.mainWindow->isVisible());
        QVERIFY(!(window.mainWindow->windowState() & Qt::WindowMinimized));
        button(box, "Close")->click();
        QVERIFY(!box.isVisible());
        button(*window.mainWindow, name)->click();
        QVERIFY(name == "Close" ? !window.mainWindow->isVisible()
                                : bool(window.mainWindow->windowState() & Qt::WindowMinimized));
    }
};

QTEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
