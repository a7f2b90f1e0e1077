// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole game from the keyboard alone, with real key presses on a real X server whose keyboard
// is French (AZERTY: the top row gives digits only with Shift). The question box is the real one.

#include "elements/colorvalue.h"
#include "elements/imagebox.h"
#include "elements/label.h"
#include "runtime/qtruntime.h"
#include "ui/form1.h"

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

} // namespace

class TestKeyboardGame : public QObject {
    Q_OBJECT
private slots:
    void wholeGame() {
        QtRuntime runtime;
        Form1 form(runtime);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                 QString::number(form.winId())});
        QTRY_VERIFY(form.isActiveWindow());
        QCOMPARE(focused(), QStringLiteral("Form1")); // no element shows a focus frame yet

        QStringList order{"Image2", "Label5", "Label6"};
        for (int i = 1; i <= 8; ++i)
            order << QStringLiteral("Label7(%1)").arg(i);
        order << "Option1"
              << "Option2"
              << "Label2"
              << "Label4";
        for (const QString& next : order) {
            key(QStringLiteral("Tab"));
            QTRY_COMPARE(focused(), next);
        }
        auto* playAsO = form.findChild<Label*>(QStringLiteral("Label4"));
        QVERIFY(showsFocusFrame(playAsO));
        QVERIFY(!showsFocusFrame(form.findChild<Label*>(QStringLiteral("Label2"))));
        key(QStringLiteral("space"));
        QTRY_COMPARE(playAsO->foreColor(), pureRed);

        for (const char* previous : {"Label2", "Option2", "Option1", "Label7(8)"}) {
            key(QStringLiteral("shift+Tab"));
            QTRY_COMPARE(focused(), QLatin1String(previous));
        }
        key(QStringLiteral("Return"));
        auto* caption = form.findChild<Label*>(QStringLiteral("Label1"));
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
        QTRY_COMPARE(focused(), QStringLiteral("Image2"));
        const auto cell = [&](int index) {
            return form.findChild<ImageBox*>(QStringLiteral("Image1(%1)").arg(index));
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
        auto* newGame = form.findChild<Label*>(QStringLiteral("Label5"));
        for (int move = 0; newGame->isEnabled() && form.findChild<QTimer*>("Timer1") &&
                           !form.findChild<QTimer*>("Timer1")->isActive();
             ++move) {
            int cell = 1;
            while (!form.findChild<ImageBox*>(QStringLiteral("Image1(%1)").arg(cell))->isEnabled())
                ++cell;
            const int before = stones(Stone::Player);
            key(move % 2 == 0 ? QString::number(cell) : unshifted[cell - 1]);
            QTRY_COMPARE(stones(Stone::Player), before + 1);
            QCOMPARE(form.game().stoneAt(cell), Stone::Player);
            QVERIFY(move < 5);
        }
        QVERIFY(form.findChild<QTimer*>("Timer1")->isActive()); // the game is over
        QVERIFY(stones(Stone::Player) >= 2);
        QCOMPARE(focused(), QStringLiteral("Image2"));
    }
};

QTEST_MAIN(TestKeyboardGame)
#include "tst_keyboardgame.moc"
