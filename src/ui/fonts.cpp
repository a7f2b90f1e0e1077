// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace morvel {

namespace {

// The design's face where it is installed, else the first of its look-alikes that is. Asked for
// a family it does not have, Qt has fontconfig sort every installed face for the name, once for
// each style of the face: some 4 ms for the first with a desktop's fonts, before the window
// shows. Where none is installed, the design's name is kept and Qt finds what it can. A family
// that several foundries make is listed with its foundry, and has its styles all the same.
QString installedFace(const QStringList& faceAndLookAlikes) {
    for (const QString& family : faceAndLookAlikes) {
        if (!QFontDatabase::styles(family).isEmpty())
            return family;
    }
    return faceAndLookAlikes.first();
}

} // namespace

QFont designFont(const FontDesign& design) {
    // Where the face and its look-alike are both missing, a plain sans-serif face rather than
    // whatever the system would pick for the name, a script face on some.
    static const QString comicSans =
        installedFace({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"),
                       QStringLiteral("DejaVu Sans")});
    static const QString smallFonts =
        installedFace({QStringLiteral("Small Fonts"), QStringLiteral("DejaVu Sans Condensed"),
                       QStringLiteral("DejaVu Sans")});
    QFont font = QApplication::font();
    if (design.face == Face::ComicSans)
        font.setFamilies({comicSans});
    else if (design.face == Face::SmallFonts)
        font.setFamilies({smallFonts});
    font.setPointSizeF(design.points);
    font.setBold(design.weight == Weight::Bold);
    font.setItalic(design.slant == Slant::Italic);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace morvel
