// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real runtime, both windows and a message box under a Wayland compositor that leaves the
// title bars to the programs: each bears the program's own title bar, and Qt draws none of its
// own, which would offer to maximise it.

#include "platform/titlebar.h"
#include "runtime/qtruntime.h"
#include "support/titlebarbuttons.h"
#include "ui/mainwindow.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

using namespace morvel;
using morvel::test::titleBarButtons;

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QGuiApplication::platformName().startsWith("wayland")); }

    void titleBarsAreTheProgramsOwn() {
        QtRuntime runtime;
        QVERIFY(runtime.ownTitleBars());
        MainWindow form(runtime);
        runtime.show(form);
        Inspector& inspector = form.inspector();
        runtime.show(inspector);
        for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&inspector)}) {
            const QString name = window->objectName();
            QVERIFY2(window->windowHandle()->isExposed(), qPrintable(name));
            // Qt's own title bar and borders would lie in these margins.
            QCOMPARE(window->windowHandle()->frameMargins(), QMargins());
            QVERIFY2(window->findChild<TitleBar*>(), qPrintable(name));
            QVERIFY2(!titleBarButtons(*window).contains("Maximise"), qPrintable(name));
        }
        QCOMPARE(titleBarButtons(form), (QStringList{"Close", "Minimise"}));
        QCOMPARE(titleBarButtons(inspector), QStringList{"Close"});
        form.unloadInspector();
    }

    // A box's own title bar spans the box as laid out, above its text; its close button answers
    // No, as the platform's does.
    void messageBoxesBearTheProgramsTitleBar() {
        QtRuntime runtime;
        QMargins frame{-1, -1, -1, -1};
        QStringList buttons;
        QRect bar, text;
        int boxWidth = 0;
        bool exposed = false;
        QTimer::singleShot(0, [&] {
            // No assert in here: a failure would leave the box open and the test waiting.
            QWidget* box = QApplication::activeModalWidget();
            exposed = box && QTest::qWaitFor([box] {
                          return box->windowHandle() && box->windowHandle()->isExposed();
                      });
            if (!box)
                return;
            frame = box->windowHandle()->frameMargins();
            boxWidth = box->width();
            buttons = titleBarButtons(*box);
            auto* titleBar = box->findChild<TitleBar*>();
            if (titleBar)
                bar = titleBar->geometry();
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                if (label->text() == QLatin1String("Shall I start first?"))
                    text = label->geometry();
            }
            if (titleBar)
                titleBar->findChild<QToolButton*>()->click();
            else
                box->close();
        });
        QWidget game;
        const BoxAnswer answer = runtime.messageBox(game, QStringLiteral("Shall I start first?"),
                                                    BoxStyle{BoxButtons::YesNo, BoxIcon::Question});
        QVERIFY(exposed);
        QVERIFY(text.isValid());
        QCOMPARE(frame, QMargins());
        QCOMPARE(buttons, QStringList{"Close"});
        QVERIFY(bar.isValid());
        QCOMPARE(bar.topLeft(), QPoint(TitleBar::edge, TitleBar::edge));
        QCOMPARE(bar.width(), boxWidth - 2 * TitleBar::edge);
        QVERIFY2(text.top() >= bar.bottom(),
                 qPrintable(QStringLiteral("text at %1").arg(text.top())));
        QCOMPARE(answer, BoxAnswer::No);
    }
};

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
