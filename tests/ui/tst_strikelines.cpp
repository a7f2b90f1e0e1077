// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Striking through the completed lines of a won game.

#include "support/window.h"

#include <QtTest>

using morvel::test::Window;

class TestStrikeLines : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(morvel::test::noWindowLeft()); }

    // Each end lies in a 200 x 200 twips square: base + 200 x r, drawn in the order
    // X1, X2, Y1, Y2 for strokes 1 to 8, after one reseed.
    void endPoints() {
        Window window;
        for (int i = 0; i < 32; ++i)
            window.runtime.draws.push_back(i % 2 ? 0.0f : 0.999f);
        window.completeLines({1});
        QCOMPARE(window.runtime.log.first(), QStringLiteral("reseed"));
        QCOMPARE(window.runtime.log.count("draw"), 32);
        QCOMPARE(window.runtime.log.size(), 33);

        const QList<QList<float>> bases{{230, 2750, 470, 470},   {230, 2750, 1550, 1550},
                                        {230, 2750, 2510, 2510}, {470, 470, 230, 2750},
                                        {1430, 1430, 230, 2750}, {2510, 2510, 230, 2750},
                                        {230, 2750, 230, 2750},  {230, 2750, 2750, 230}};
        for (int line = 1; line <= 8; ++line) {
            const morvel::LineShape* stroke = window.strike(line);
            const QList<float>& base = bases[line - 1];
            QCOMPARE(stroke->x1(), base[0] + 200 * 0.999f);
            QCOMPARE(stroke->x2(), base[1]);
            QCOMPARE(stroke->y1(), base[2] + 200 * 0.999f);
            QCOMPARE(stroke->y2(), base[3]);
        }
    }

    // The game says which lines the last stone completed; exactly those are struck through.
    void strokesShown_data() {
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("top row") << QList<int>{1};
        QTest::newRow("left column") << QList<int>{4};
        QTest::newRow("last stone completes two lines") << QList<int>{2, 7};
        QTest::newRow("right column and the diagonal from the top right") << QList<int>{6, 8};
    }

    void strokesShown() {
        QFETCH(QList<int>, lines);
        Window window;
        window.completeLines(lines);
        for (int line = 1; line <= 8; ++line)
            QCOMPARE(!window.strike(line)->isHidden(), lines.contains(line));
    }

    // Only a new game hides a stroke.
    void neverHidesAStroke() {
        Window window;
        window.completeLines({1});
        window.completeLines({4});
        QVERIFY(!window.strike(1)->isHidden());
        window.runtime.answers.push_back(morvel::BoxAnswer::No);
        window.click(window.label(morvel::Element::NewGame));
        QVERIFY(window.strike(1)->isHidden());
    }

    void twoWinsPlaceTheStrokeAnew() {
        Window window;
        window.completeLines({1});
        const float firstX1 = window.strike(1)->x1();
        window.completeLines({1});
        QVERIFY(window.strike(1)->x1() != firstX1);
    }
};

QTEST_MAIN(TestStrikeLines)
#include "tst_strikelines.moc"
