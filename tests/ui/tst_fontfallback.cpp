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

using namespace morvel;
using morvel::test::Window;

class TestFontFallback : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Comic Neue")));
    }

    void captions_data() {
        QTest::addColumn<test::DesignElement>("element");
        for (const test::DesignElement element :
             {test::DesignElement{Element::NewGame}, test::DesignElement{Element::About},
              test::DesignElement{Element::PlayAsX}, test::DesignElement{Element::PlayAsO},
              test::DesignElement{Element::DepthCaption},
              test::DesignElement{Element::DepthButton, 3}, test::DesignElement{Element::Reply},
              test::DesignElement{Element::Frame}})
            QTest::newRow(qPrintable(element.name())) << element;
    }

    void captions() {
        QFETCH(test::DesignElement, element);
        Window window;
        const QWidget* widget = window.element<QWidget>(element);
        QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("DejaVu Sans"));
    }
};

QTEST_MAIN(TestFontFallback)
#include "tst_fontfallback.moc"
