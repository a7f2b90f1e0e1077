// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/defaultface.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <future>

namespace morvel {

namespace {

// The family of the face fontconfig matches best for `name`; empty where it matches none.
QString bestMatchingFamily(const QString& name) {
    FcPattern* pattern = FcPatternCreate();
    const QByteArray utf8 = name.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(utf8.constData()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString family;
    FcChar8* matched = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
        family = QString::fromUtf8(reinterpret_cast<const char*>(matched));
    if (match)
        FcPatternDestroy(match);
    return family;
}

} // namespace

void nameDefaultFaceByItsFamily() {
    QFont font = QApplication::font();
    // With many fonts both the match and Qt's first list of the families take long; they are
    // made side by side.
    std::future<QString> matching =
        std::async(std::launch::async, bestMatchingFamily, font.family());
    const QStringList families = QFontDatabase::families();
    const QString family = matching.get();
    if (family.isEmpty() || family.compare(font.family(), Qt::CaseInsensitive) == 0 ||
        !families.contains(family, Qt::CaseInsensitive))
        return;
    font.setFamily(family);
    QApplication::setFont(font);
}

} // namespace morvel
