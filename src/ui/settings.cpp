// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's settings: the side, the thinking depth, and the flashing of "New Game" between
// games. The style needs no handler: the search reads the option buttons itself.

#include "elements/clickable.h"
#include "elements/colorvalue.h"
#include "elements/label.h"
#include "runtime/runtime.h"
#include "ui/form1.h"

namespace morvel {

void Form1::enableSides(bool enabled) {
    m_label2->setEnabled(enabled);
    m_label4->setEnabled(enabled);
}

void Form1::playAsXClick() {
    m_label2->setForeColor(pureRed);
    m_label4->setForeColor(black);
}

void Form1::playAsOClick() {
    m_label4->setForeColor(pureRed);
    m_label2->setForeColor(black);
}

void Form1::depthClick(int index) {
    QString word;
    if (isToday(m_runtime, 4, 1)) {
        index = 1;
        word = QStringLiteral(" (Fool!)");
    } else {
        static const char* const words[] = {"",        " (LOL!!!)", " (Stupid)", " (Very Easy)",
                                            " (Easy)", " (Normal)"};
        word = QLatin1String(index <= 5 ? words[index] : " (Invincible)");
    }
    m_maxdepth = static_cast<std::int16_t>(index);
    m_label1->setCaption(QStringLiteral("Thinking Depth: %1%2").arg(index).arg(word));
    for (int i = 1; i <= 8; ++i)
        announceCheckedChange(*m_label7[i]);
    announce(m_label1->caption());
}

void Form1::timerTick() {
    const int colour = m_label5->backColor();
    m_label5->setBackColor(colour == pureRed     ? pureGreen
                           : colour == pureGreen ? pureBlue
                                                 : pureRed);
}

} // namespace morvel
