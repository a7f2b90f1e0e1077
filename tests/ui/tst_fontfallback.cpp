// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the designed face is missing, every caption still resolves to a readable sans-serif
// face, never to what fontconfig would pick for the name. The suite runs with a fontconfig file
// of its own that hides Comic Neue.

#include "support/window.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

using morvel::test::Window;

class TestFontFallback : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Comic Neue")));
    }

    void captions_data() {
        QTest::addColumn<QString>("element");
        for (const char* element :
             {"Label5", "Label6", "Label2", "Label4", "Label1", "Label7(3)", "Text1", "Frame1"})
            QTest::newRow(element) << element;
    }

    void captions() {
        QFETCH(QString, element);
        Window window;
        const QWidget* widget = window.form->findChild<QWidget*>(element);
        QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("DejaVu Sans"));
    }
};

QTEST_MAIN(TestFontFallback)
#include "tst_fontfallback.moc"
