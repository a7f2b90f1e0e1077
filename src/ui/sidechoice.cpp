// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sidechoice.h"

#include "elements/buttonlabel.h"
#include "elements/colorvalue.h"

namespace morvel {

// The side has no field of its own: playsX() reads it from one label's colour. Both labels get
// their answer from that one reading, so exactly one of them counts as chosen.
SideChoice::SideChoice(ButtonLabel& playAsX, ButtonLabel& playAsO, QObject* parent)
    : QObject(parent)
    , m_playAsX(playAsX)
    , m_playAsO(playAsO) {
    setObjectName(QStringLiteral("SideChoice"));
    m_playAsX.setChoice([this] { return playsX(); });
    m_playAsO.setChoice([this] { return !playsX(); });
}

bool SideChoice::playsX() const {
    return m_playAsX.foreColor() == pureRed;
}

void SideChoice::choose(bool x) {
    ButtonLabel& chosen = x ? m_playAsX : m_playAsO;
    ButtonLabel& other = x ? m_playAsO : m_playAsX;
    // Taken before the repaint: afterwards playsX() would equal x and no change would ever be
    // announced.
    const bool changed = x != playsX();
    chosen.setForeColor(pureRed);
    other.setForeColor(black);
    if (changed) {
        // Both colours are set by now, so an answer read during either announcement is the new
        // side.
        chosen.announceChoice();
        other.announceChoice();
    }
}

void SideChoice::setEnabled(bool enabled) {
    m_playAsX.setEnabled(enabled);
    m_playAsO.setEnabled(enabled);
}

bool SideChoice::isEnabled() const {
    return m_playAsX.isEnabled();
}

} // namespace morvel
