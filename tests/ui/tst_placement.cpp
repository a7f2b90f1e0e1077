// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the main window goes: its designed place where the screen has room for it, else a place
// where all of it can be seen. The suite runs on a large screen and on a small one.

#include "elements/twips.h"
#include "support/window.h"
#include "ui/placement.h"

#include <QScreen>
#include <QtTest>

using namespace morvel;

class TestPlacement : public QObject {
    Q_OBJECT
private slots:
    void placeOnScreen_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("placed");
        const QRect window(387, 47, 200, 448);
        QTest::newRow("fits") << window << QRect(0, 0, 1280, 1024) << QPoint(387, 47);
        QTest::newRow("fits exactly") << window << QRect(0, 0, 587, 495) << QPoint(387, 47);
        QTest::newRow("too far right") << window << QRect(0, 0, 500, 800) << QPoint(300, 47);
        QTest::newRow("too far down") << window << QRect(0, 0, 800, 480) << QPoint(387, 32);
        QTest::newRow("left of a panel") << window << QRect(400, 0, 800, 600) << QPoint(400, 47);
        QTest::newRow("above a panel") << window << QRect(0, 100, 800, 600) << QPoint(387, 100);
        QTest::newRow("narrower than the window")
            << window << QRect(10, 0, 150, 800) << QPoint(10, 47);
        QTest::newRow("lower than the window")
            << window << QRect(0, 20, 800, 300) << QPoint(387, 20);
    }

    void placeOnScreen() {
        QFETCH(QRect, window);
        QFETCH(QRect, available);
        QFETCH(QPoint, placed);
        QCOMPARE(morvel::placeOnScreen(window, available), placed);
    }

    void mainWindowCanBeSeen() {
        test::Window window;
        const QRect available = window.mainWindow->screen()->availableGeometry();
        const QRect designed(QPoint(pixels(5808), pixels(708)), window.mainWindow->size());
        QVERIFY(available.contains(window.mainWindow->geometry()));
        QCOMPARE(window.mainWindow->geometry() == designed, available.contains(designed));
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
