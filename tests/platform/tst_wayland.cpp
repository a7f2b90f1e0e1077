// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real runtime and both windows under a Wayland compositor that leaves the title bars to the
// programs: each window bears the program's own title bar, and Qt draws none of its own, which
// would offer to maximise it.

#include "elements/titlebar.h"
#include "runtime/qtruntime.h"
#include "ui/form1.h"

#include <QToolButton>
#include <QWindow>
#include <QtTest>

using namespace morvel;

namespace {

QStringList buttonNames(const QWidget& window) {
    QStringList names;
    for (const QToolButton* button : window.findChildren<QToolButton*>())
        names << button->accessibleName();
    names.sort();
    return names;
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QGuiApplication::platformName().startsWith("wayland")); }

    void titleBarsAreTheProgramsOwn() {
        QtRuntime runtime;
        QVERIFY(runtime.ownTitleBars());
        Form1 form(runtime);
        runtime.show(form);
        Form2& inspector = form.inspector();
        runtime.show(inspector);
        for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&inspector)}) {
            const QString name = window->objectName();
            QVERIFY2(window->windowHandle()->isExposed(), qPrintable(name));
            // Qt's own title bar and borders would lie in these margins.
            QCOMPARE(window->windowHandle()->frameMargins(), QMargins());
            QVERIFY2(window->findChild<TitleBar*>(), qPrintable(name));
            QVERIFY2(!buttonNames(*window).contains("Maximise"), qPrintable(name));
        }
        QCOMPARE(buttonNames(form), (QStringList{"Close", "Minimise"}));
        QCOMPARE(buttonNames(inspector), QStringList{"Close"});
        form.unloadInspector();
    }
};

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
