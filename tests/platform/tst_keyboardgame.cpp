// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game from the keyboard alone, with real key presses on a real X server whose keyboard
// is French (AZERTY: the top row gives digits only with Shift). The question box is the real one.

#include "elements/colorvalue.h"
#include "elements/imagebox.h"
#include "elements/label.h"
#include "runtime/qtruntime.h"
#include "support/elements.h"
#include "ui/mainwindow.h"

#include <QMessageBox>
#include <QProcess>
#include <QtTest>

using namespace morvel;

namespace {

// Presses keys as the user would, on the window that has the X input focus.
void xdotool(const QStringList& arguments) {
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

void key(const QString& keys) {
    xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20"), keys});
}

QString focused() {
    const QWidget* widget = QApplication::focusWidget();
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

// Whether the dotted focus frame is drawn: dark pixels on the ring two pixels inside the edge.
bool showsFocusFrame(QWidget* element) {
    const QImage image = element->grab().toImage();
    int dark = 0;
    for (int x = 3; x < image.width() - 3; ++x)
        dark += qGray(image.pixel(x, 2)) < 128;
    return dark > image.width() / 4;
}

// Shows the window and gives it the X input focus, as a player's click on it would.
bool showWithTheKeyboard(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    if (QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                           QString::number(window.winId())}) != 0)
        return false;
    return QTest::qWaitFor([&] { return window.isActiveWindow(); });
}

} // namespace

class TestKeyboardGame : public QObject {
    Q_OBJECT
private slots:
    void wholeGame() {
        QtRuntime runtime;
        MainWindow form(runtime);
        QVERIFY(showWithTheKeyboard(form));
        QCOMPARE(focused(), QStringLiteral("mainWindow")); // no element shows a focus frame yet

        QStringList order{"board", "newGame", "about"};
        for (int i = 1; i <= 8; ++i)
            order << QStringLiteral("depthButton%1").arg(i);
        order << "doubles"
              << "singles"
              << "playAsX"
              << "playAsO";
        for (const QString& next : order) {
            key(QStringLiteral("Tab"));
            QTRY_COMPARE(focused(), next);
        }
        auto* playAsO = test::element<Label>(form, Element::PlayAsO);
        QVERIFY(showsFocusFrame(playAsO));
        QVERIFY(!showsFocusFrame(test::element<Label>(form, Element::PlayAsX)));
        key(QStringLiteral("space"));
        QTRY_COMPARE(playAsO->foreColor(), pureRed);

        for (const char* previous : {"playAsX", "singles", "doubles", "depthButton8"}) {
            key(QStringLiteral("shift+Tab"));
            QTRY_COMPARE(focused(), QLatin1String(previous));
        }
        key(QStringLiteral("Return"));
        auto* caption = test::element<Label>(form, Element::DepthCaption);
        QTRY_COMPARE(caption->caption(), QStringLiteral("Thinking Depth: 8 (Invincible)"));

        // The box answers Return with its default button, Yes: the computer opens.
        bool answered = false;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || answered || !box->windowHandle() || !box->windowHandle()->isExposed())
                return;
            answered = true;
            xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                     QString::number(box->winId())});
            key(QStringLiteral("Return"));
        });
        answer.start(50);
        key(QStringLiteral("ctrl+n"));
        const auto stones = [&](Stone owner) {
            int count = 0;
            for (int cell = 1; cell <= 9; ++cell)
                count += form.game().stoneAt(cell) == owner;
            return count;
        };
        QTRY_COMPARE(stones(Stone::Computer), 1);
        QVERIFY(answered);
        answer.stop();
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                 QString::number(form.winId())});
        QTRY_VERIFY(form.isActiveWindow());

        // Back from the box the focus is on the board, whose cursor the arrows move.
        QTRY_COMPARE(focused(), QStringLiteral("board"));
        const auto cell = [&](int index) {
            return test::element<ImageBox>(form, Element::Cell, index);
        };
        key(QStringLiteral("End"));
        QTRY_COMPARE(form.cursorCell(), 9);
        QTRY_VERIFY(showsFocusFrame(cell(9)));
        key(QStringLiteral("Up"));
        key(QStringLiteral("Left"));
        QTRY_COMPARE(form.cursorCell(), 5);
        QTRY_VERIFY(showsFocusFrame(cell(5)));
        QVERIFY(!showsFocusFrame(cell(9)));
        key(QStringLiteral("Home"));
        QTRY_COMPARE(form.cursorCell(), 1);

        // The digits: with Shift as AZERTY gives them, and the top row's own symbols unshifted.
        const QStringList unshifted{"ampersand", "eacute", "quotedbl",   "apostrophe", "parenleft",
                                    "minus",     "egrave", "underscore", "ccedilla"};
        auto* newGame = test::element<Label>(form, Element::NewGame);
        for (int move = 0;
             newGame->isEnabled() && test::flashTimer(form) && !test::flashTimer(form)->isActive();
             ++move) {
            int cell = 1;
            while (!test::element<ImageBox>(form, Element::Cell, cell)->isEnabled())
                ++cell;
            const int before = stones(Stone::Player);
            key(move % 2 == 0 ? QString::number(cell) : unshifted[cell - 1]);
            QTRY_COMPARE(stones(Stone::Player), before + 1);
            QCOMPARE(form.game().stoneAt(cell), Stone::Player);
            QVERIFY(move < 5);
        }
        QVERIFY(test::flashTimer(form)->isActive()); // the game is over
        QVERIFY(stones(Stone::Player) >= 2);
        QCOMPARE(focused(), QStringLiteral("board"));
    }

    // Each key of the top row, unshifted where AZERTY gives no digit, plays its own cell as the
    // first move of a new game.
    void topRowKeyPlaysItsCell_data() {
        QTest::addColumn<QString>("keyName");
        QTest::addColumn<int>("cell");
        const QStringList unshifted{"ampersand", "eacute", "quotedbl",   "apostrophe", "parenleft",
                                    "minus",     "egrave", "underscore", "ccedilla"};
        for (int cell = 1; cell <= 9; ++cell)
            QTest::newRow(qPrintable(unshifted[cell - 1])) << unshifted[cell - 1] << cell;
    }

    void topRowKeyPlaysItsCell() {
        QFETCH(QString, keyName);
        QFETCH(int, cell);
        QtRuntime runtime;
        MainWindow form(runtime);
        QVERIFY(showWithTheKeyboard(form));
        key(keyName);
        QTRY_COMPARE(form.game().stoneAt(cell), Stone::Player);
    }
};

QTEST_MAIN(TestKeyboardGame)
#include "tst_keyboardgame.moc"
