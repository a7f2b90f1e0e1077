// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rounding half to even, whole random numbers, and the decimal texts of ratings, which read the
// same in every locale.

#include "engine/numbers.h"

#include <QtTest>

#include <clocale>
#include <cstdio>

using namespace morvel;

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { std::setlocale(LC_NUMERIC, "C"); }

    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("1.5") << 1.5 << 2.0;
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("-0.5") << -0.5 << 0.0;
        QTest::newRow("-1.5") << -1.5 << -2.0;
        QTest::newRow("2.4999") << 2.4999 << 2.0;
        QTest::newRow("2.5001") << 2.5001 << 3.0;
    }

    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(morvel::roundHalfEven(value), rounded);
    }

    // With r uniform, the end values come out half as often as each value between them. On an
    // even grid of draws the halves 0.5, 1.5, 2.5 and 3.5 go to the even neighbours 0, 2, 2, 4.
    void wholeRandomEndsAreHalfAsLikely() {
        QList<int> counts(5);
        const int s = 1 << 16;
        for (int k = 0; k < s; ++k)
            ++counts[wholeRandom(float(k) / s, 4)];
        QCOMPARE(counts, (QList<int>{s / 8 + 1, s / 4 - 1, s / 4 + 1, s / 4 - 1, s / 8}));
    }

    // Every value in the C locale and in two that write a decimal comma; the C library's own
    // text shows that the locale is in force.
    void decimalText_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QByteArray>("libraryText");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        const QList<std::pair<QByteArray, QByteArray>> locales{
            {"C", "0.5"}, {"fr_FR.UTF-8", "0,5"}, {"de_DE.UTF-8", "0,5"}};
        const QList<std::tuple<const char*, double, QString>> values{
            {"one", 1.0, "1"},
            {"a half", 1.5, "1.5"},
            {"negative", -0.5, "-0.5"},
            {"singles threat", 3 * (0.2 / 10), "0.06"},
            {"tiny", 1.5e-7, "1.5E-07"},
            {"occupied cell", -1e24, "-1E+24"},
            {"negative zero", -0.0, "0"},
        };
        for (const auto& [locale, libraryText] : locales) {
            for (const auto& [name, value, text] : values)
                QTest::addRow("%s, %s", locale.constData(), name)
                    << locale << libraryText << value << text;
        }
    }

    void decimalText() {
        QFETCH(QByteArray, locale);
        QFETCH(QByteArray, libraryText);
        QFETCH(double, value);
        QFETCH(QString, text);
        QVERIFY2(std::setlocale(LC_NUMERIC, locale.constData()), locale.constData());
        char written[8];
        std::snprintf(written, sizeof written, "%.1f", 0.5);
        QCOMPARE(QByteArray(written), libraryText);
        QCOMPARE(QString::fromStdString(morvel::decimalText(value)), text);
    }
};

QTEST_MAIN(TestNumbers)
#include "tst_numbers.moc"
