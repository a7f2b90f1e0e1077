// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The side the player plays, shown on the two labels "Play as X" and "Play as O": the chosen label
// is pure red, the other black. A screen reader hears the chosen one as checked, and of a change
// of side.

#include <QObject>

namespace morvel {

class ButtonLabel;
class Game;

class SideChoice : public QObject {
    Q_OBJECT
public:
    SideChoice(ButtonLabel& playAsX, ButtonLabel& playAsO, const Game& game, QObject* parent);

    // The game's side, after a change.
    void show();

    // Enables or disables "Play as X", then "Play as O".
    void setEnabled(bool enabled);

private:
    ButtonLabel& m_playAsX;
    ButtonLabel& m_playAsO;
    const Game& m_game;
};

} // namespace morvel
