// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The score box and the progress indicator.

#include "support/window.h"

#include <QtTest>

using morvel::Element;
using morvel::test::Window;

class TestStatusDisplays : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(morvel::test::noWindowLeft()); }

    // Before any game both counts are zero, and the box must still show them in full. The soak
    // test expects the same layout.
    void score() {
        Window window;
        window.mainWindow->showScore();
        QCOMPARE(window.label(Element::Score)->caption(),
                 QStringLiteral("  Score:\r\n\r\n   Me: 0\r\n   You: 0"));
    }

    void process_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<QString>("shown");
        // Each pair of backslashes in the source is one character, so every row has nine, one per
        // cell.
        QTest::newRow("nothing done") << 0 << "\\\\\\\\\\\\\\\\\\";
        QTest::newRow("first cell") << 1 << "|\\\\\\\\\\\\\\\\";
        // Cells before i show a slash, cell i a bar and later ones a backslash: 5 gives four
        // slashes, the bar and four backslashes.
        QTest::newRow("middle cell") << 5 << "////|\\\\\\\\";
        QTest::newRow("last cell") << 9 << "////////|";
        QTest::newRow("all done") << 10 << "/////////";
        // Numbers outside 1 to 9 show no bar: below, all cells are still to do; above, all are
        // done.
        QTest::newRow("negative") << -1 << "\\\\\\\\\\\\\\\\\\";
    }

    void process() {
        QFETCH(int, i);
        QFETCH(QString, shown);
        Window window;
        window.mainWindow->showProgress(i);
        QCOMPARE(window.label(Element::Progress)->caption(), shown);
    }
};

QTEST_MAIN(TestStatusDisplays)
#include "tst_statusdisplays.moc"
