// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sidechoice.h"

#include "elements/buttonlabel.h"
#include "elements/colorvalue.h"
#include "game/game.h"

namespace morvel {

// Ties two labels to the side held by the game, keeping no copy of its own. The constructor gives
// each label a function that reads the game when called, so the two answers are always opposite.
// Colours are not derived that way: show() sets them, so it has to follow each change of side.
SideChoice::SideChoice(ButtonLabel& playAsX, ButtonLabel& playAsO, const Game& game,
                       QObject* parent)
    : QObject(parent)
    , m_playAsX(playAsX)
    , m_playAsO(playAsO)
    , m_game(game) {
    setObjectName(QStringLiteral("SideChoice"));
    m_playAsX.setChoice([this] { return m_game.playerPlaysX(); });
    m_playAsO.setChoice([this] { return !m_game.playerPlaysX(); });
}

void SideChoice::show() {
    const bool x = m_game.playerPlaysX();
    ButtonLabel& chosen = x ? m_playAsX : m_playAsO;
    ButtonLabel& other = x ? m_playAsO : m_playAsX;
    chosen.setForeColor(pureRed);
    other.setForeColor(black);
    // Both labels announce, since a change of side alters the answer of each.
    chosen.announceChoice();
    other.announceChoice();
}

void SideChoice::setEnabled(bool enabled) {
    m_playAsX.setEnabled(enabled);
    m_playAsO.setEnabled(enabled);
}

} // namespace morvel
