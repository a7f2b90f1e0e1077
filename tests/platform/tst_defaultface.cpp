// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The default face named by its family on a real X server, where no desktop theme names it: the
// face a player sees is the one Qt picks for the name given, whether that is a generic name, a
// family of its own or a name no installed face has.

#include "platform/defaultface.h"

#include <QApplication>
#include <QFontInfo>
#include <QtTest>

using namespace morvel;

class TestDefaultFace : public QObject {
    Q_OBJECT
private slots:
    void theFaceQtPicksForTheName_data() {
        QTest::addColumn<QString>("given");
        for (const char* name :
             {"Sans Serif", "Serif", "Monospace", "DejaVu Sans", "Comic Neue", "No Such Face"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void theFaceQtPicksForTheName() {
        QFETCH(QString, given);
        const QFont font(given, 9);
        const QFontInfo picked(font);
        QApplication::setFont(font);
        nameDefaultFaceByItsFamily();
        const QFontInfo shown(QApplication::font());
        QCOMPARE(shown.family(), picked.family());
        QCOMPARE(shown.styleName(), picked.styleName());
        QCOMPARE(shown.fixedPitch(), picked.fixedPitch());
        QCOMPARE(QApplication::font().pointSizeF(), 9.0);
    }
};

QTEST_MAIN(TestDefaultFace)
#include "tst_defaultface.moc"
