// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Playing with the keys: 1 to 9, shifted or not, and the keypad's digits press the cells, Ctrl+N
// "New Game", Space and Return the focused element, under the same rules as clicks.

#include "support/window.h"

#include <QtTest>

using namespace morvel;
using morvel::test::Window;

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QVERIFY(test::noWindowLeft()); }

    void digitsPlayTheCells_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("cell");
        QTest::newRow("1") << int(Qt::Key_1) << 0 << 1;
        QTest::newRow("5") << int(Qt::Key_5) << 0 << 5;
        QTest::newRow("9") << int(Qt::Key_9) << 0 << 9;
        QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << 7;
        QTest::newRow("shifted 3, as AZERTY gives it")
            << int(Qt::Key_3) << int(Qt::ShiftModifier) << 3;
    }

    void digitsPlayTheCells() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, cell);
        Window window;
        QTest::keyClick(window.form.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(window.cell(cell)->tag(), QStringLiteral("-1"));
        QCOMPARE(window.tags().count('X'), 1);
        QCOMPARE(window.state(), QStringLiteral("player's turn"));
    }

    void keyOnADisabledCellDoesNothing() {
        Window window;
        QTest::keyClick(window.form.get(), Qt::Key_5);
        const QString before = window.tags();
        const int computerCell = before.indexOf('X') + 1;
        QTest::keyClick(window.form.get(), Qt::Key(Qt::Key_0 + computerCell));
        QTest::keyClick(window.form.get(), Qt::Key_5);
        QCOMPARE(window.tags(), before);
    }

    void keysDuringTheSearchDoNothing() {
        Window window;
        bool pressed = false;
        window.runtime.onYield = [&] {
            if (!std::exchange(pressed, true)) {
                QTest::keyClick(window.form.get(), Qt::Key_9);
                QTest::keyClick(window.form.get(), Qt::Key_N, Qt::ControlModifier);
            }
        };
        QTest::keyClick(window.form.get(), Qt::Key_1);
        QCOMPARE(window.tags().count('O'), 1);
        QVERIFY(window.runtime.boxes.empty());
    }

    void controlNStartsANewGame() {
        Window window;
        QTest::keyClick(window.form.get(), Qt::Key_5);
        QTest::keyClick(window.form.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(window.runtime.boxes.size(), 1u);
        QCOMPARE(window.tags(), QStringLiteral("........."));
        QCOMPARE(window.reply(), QStringLiteral("Let's start..."));
    }

    void spaceAndReturnPressTheFocusedElement_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void spaceAndReturnPressTheFocusedElement() {
        QFETCH(int, key);
        Window window;
        QTest::keyClick(window.cell(4), Qt::Key(key));
        QCOMPARE(window.cell(4)->tag(), QStringLiteral("-1"));
        QTest::keyClick(window.depthButton(2), Qt::Key(key));
        QCOMPARE(int(window.form->maxdepth()), 2);
        QTest::keyClick(window.depthButton(3), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(int(window.form->maxdepth()), 2);
    }

    // A click gives no element the focus, so a mouse player never sees a focus frame.
    void clicksGiveNoFocus() {
        Window window;
        window.form->show();
        QApplication::setActiveWindow(window.form.get());
        QTRY_VERIFY(window.form->isActiveWindow());
        for (QWidget* element :
             {static_cast<QWidget*>(window.depthButton(3)),
              static_cast<QWidget*>(window.label("Label4")),
              static_cast<QWidget*>(window.option(1)), static_cast<QWidget*>(window.cell(2))})
            window.click(element);
        QCOMPARE(QApplication::focusWidget(), window.form.get());
        QTest::keyClick(window.form.get(), Qt::Key_Tab);
        const int firstEmpty = window.tags().indexOf('.') + 1; // the computer answered on one
        QCOMPARE(QApplication::focusWidget(), window.cell(firstEmpty));
    }

    void otherKeysDoNothing() {
        Window window;
        for (Qt::Key key : {Qt::Key_0, Qt::Key_A, Qt::Key_N})
            QTest::keyClick(window.form.get(), key);
        QTest::keyClick(window.form.get(), Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(window.tags(), QStringLiteral("........."));
        QVERIFY(window.runtime.boxes.empty());
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
