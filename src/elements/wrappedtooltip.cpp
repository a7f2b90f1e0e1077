// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/wrappedtooltip.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>
#include <QWidget>

namespace morvel {

namespace {

constexpr int readableCharacters = 45; // a line's width, in average characters of the font

} // namespace

WrappedToolTip::WrappedToolTip(QWidget& element)
    : QObject(&element)
    , m_element(element) {
    // Tool tip events now reach eventFilter before the element handles them. As the element's
    // child, this object is deleted along with it.
    element.installEventFilter(this);
}

QString WrappedToolTip::shown(const QString& toolTip, const QFontMetrics& metrics) {
    const int readable = readableCharacters * metrics.averageCharWidth();
    QStringList lines;
    QString line;
    for (const QString& word : toolTip.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A word wider than the limit gets a line of its own; without the empty-line test, such a
        // word at the start would leave a blank line above it.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > readable) {
            // Escaped only after measuring, so that a character such as an ampersand counts at the
            // width it is shown with.
            lines << line.toHtmlEscaped();
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line.toHtmlEscaped();
    return QStringLiteral("<p style=\"white-space:pre\">") + lines.join(QLatin1String("<br>")) +
           QStringLiteral("</p>");
}

bool WrappedToolTip::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::ToolTip || m_element.toolTip().isEmpty())
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(),
                       shown(m_element.toolTip(), QFontMetrics(QToolTip::font())), &m_element);
    // Stops the event here; otherwise the element would go on to show the plain tool tip itself.
    return true;
}

} // namespace morvel
