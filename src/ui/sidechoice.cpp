// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sidechoice.h"

#include "elements/buttonlabel.h"
#include "elements/colorvalue.h"

namespace morvel {

SideChoice::SideChoice(ButtonLabel& playAsX, ButtonLabel& playAsO, QObject* parent)
    : QObject(parent)
    , m_playAsX(playAsX)
    , m_playAsO(playAsO) {
    setObjectName(QStringLiteral("SideChoice"));
    for (ButtonLabel* label : {&m_playAsX, &m_playAsO})
        label->setCheckable(true);
    m_playAsX.setChecked(playsX());
    m_playAsO.setChecked(!playsX());
}

bool SideChoice::playsX() const {
    return m_playAsX.foreColor() == pureRed;
}

void SideChoice::choose(bool x) {
    ButtonLabel& chosen = x ? m_playAsX : m_playAsO;
    ButtonLabel& other = x ? m_playAsO : m_playAsX;
    chosen.setForeColor(pureRed);
    other.setForeColor(black);
    chosen.setChecked(true);
    other.setChecked(false);
}

void SideChoice::setEnabled(bool enabled) {
    m_playAsX.setEnabled(enabled);
    m_playAsO.setEnabled(enabled);
}

bool SideChoice::isEnabled() const {
    return m_playAsX.isEnabled();
}

} // namespace morvel
