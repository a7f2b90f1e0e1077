// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fonts.h"

#include <QApplication>
#include <QStringList>

namespace morvel {

namespace {

void installSubstitutes() {
    static const bool installed = [] {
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
    Q_UNUSED(installed);
}

} // namespace

QFont designFont(const FontDesign& design) {
    installSubstitutes();
    QFont font = QApplication::font();
    if (design.face == Face::ComicSans)
        font.setFamilies({QStringLiteral("Comic Sans MS")});
    else if (design.face == Face::SmallFonts)
        font.setFamilies({QStringLiteral("Small Fonts")});
    font.setPointSizeF(design.points);
    font.setBold(design.weight == Weight::Bold);
    font.setItalic(design.slant == Slant::Italic);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace morvel
