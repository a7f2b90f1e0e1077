// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fonts.h"

#include <QApplication>
#include <QStringList>

namespace morvel {

namespace {

QFont designFont(const QString& family, double points) {
    static const bool substitutesInstalled = [] {
        // Where the face and its look-alike are both missing, a plain sans-serif face rather
        // than whatever the system would pick for the name, a script face on some.
        QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                                   QStringList() << QStringLiteral("Comic Neue")
                                                 << QStringLiteral("DejaVu Sans"));
        QFont::insertSubstitutions(QStringLiteral("Small Fonts"),
                                   QStringList() << QStringLiteral("DejaVu Sans Condensed")
                                                 << QStringLiteral("DejaVu Sans"));
        return true;
    }();
    Q_UNUSED(substitutesInstalled);
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

} // namespace

QFont comicSans(double points, bool bold, bool italic) {
    QFont font = designFont(QStringLiteral("Comic Sans MS"), points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont smallFonts(double points) {
    return designFont(QStringLiteral("Small Fonts"), points);
}

QFont defaultFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(8);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace morvel
