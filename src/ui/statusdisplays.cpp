// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the board from the cells, and the reply box, the score box and the progress indicator;
// and what a screen reader is told of a change.

#include "elements/announcer.h"
#include "elements/imagebox.h"
#include "elements/label.h"
#include "elements/textbox.h"
#include "ui/form1.h"

namespace morvel {

void Form1::gettable(Table& table) const {
    for (int cell = 1; cell <= 9; ++cell) {
        const QString tag = m_image1[cell]->tag();
        table[cell] = tag.isEmpty() ? 0 : tag.toShort();
    }
}

void Form1::chat(const QString& text) {
    m_text1->setText(text);
}

void Form1::score() {
    m_label3->setCaption(
        QStringLiteral("  Score:\r\n\r\n   Me: %1\r\n   You: %2").arg(m_myscore).arg(m_yourscore));
}

void Form1::process(std::int16_t i) {
    QString progress;
    for (int j = 1; j <= 9; ++j)
        progress += j < i ? QLatin1Char('/') : j == i ? QLatin1Char('|') : QLatin1Char('\\');
    m_label8->setCaption(progress);
}

void Form1::announce(const QStringList& sentences) {
    m_announcer->announce(sentences.join(QLatin1Char(' ')));
}

QString Form1::announced() const {
    return m_announcer->text();
}

} // namespace morvel
