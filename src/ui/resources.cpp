// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/resources.h"

#include "elements/fileicon.h"

#include <QFile>
#include <QHash>

namespace morvel {

namespace {

// Finds pictures, comment texts and icons in the program's Qt resources, by paths built from a
// number or a size. The comments share one table, each row a number, a tab and the text, which the
// first call of comment() reads and keeps for later calls.
QHash<int, QString> loadComments() {
    QHash<int, QString> comments;
    QFile file(QStringLiteral(":/comments.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("the comment table is missing from the program's resources");
    const QStringList rows = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& row : rows) {
        const qsizetype tab = row.indexOf(QLatin1Char('\t'));
        // Passes over rows with no tab or nothing before it, such as the empty piece after a final
        // line break.
        if (tab > 0)
            comments.insert(row.left(tab).toInt(), row.mid(tab + 1));
    }
    return comments;
}

QIcon iconOfSides(std::initializer_list<int> sides) {
    QMap<int, QString> files;
    for (int side : sides)
        files.insert(side, QStringLiteral(":/icons/morvel-%1.png").arg(side));
    return iconReadWhenAsked(files);
}

} // namespace

// The bitmap is read at once, the fine drawing when a screen first needs it.
Picture picture(int number) {
    const Drawing bitmap(QStringLiteral(":/pictures/%1.png").arg(number));
    if (bitmap.isNull())
        return {};
    return {number, bitmap, Drawing(QStringLiteral(":/pictures/fine/%1.png").arg(number))};
}

QString comment(int number) {
    static const QHash<int, QString> comments = loadComments();
    // An unknown number gives a null string.
    return comments.value(number);
}

// Every window of the run shares one icon, read once.
QIcon programIcon() {
    static const QIcon icon = iconOfSides({16, 32, 48, 64, 128, 256});
    return icon;
}

QIcon programTitleIcon() {
    static const QIcon icon = iconOfSides({16, 32});
    return icon;
}

} // namespace morvel
