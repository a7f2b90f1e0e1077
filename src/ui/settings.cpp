// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's settings: the side, the thinking depth, and the flashing of "New Game" between
// games. The style needs no handler: the search reads the option buttons itself.

#include "elements/buttonlabel.h"
#include "elements/colorvalue.h"
#include "runtime/runtime.h"
#include "ui/form1.h"
#include "ui/sidechoice.h"

namespace morvel {

void Form1::playAsXClick() {
    m_sides->choose(true);
}

void Form1::playAsOClick() {
    m_sides->choose(false);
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
        m_label7[i]->announceChoice();
    announce(m_label1->caption());
}

void Form1::timerTick() {
    const int colour = m_label5->backColor();
    m_label5->setBackColor(colour == pureRed     ? pureGreen
                           : colour == pureGreen ? pureBlue
                                                 : pureRed);
}

} // namespace morvel
