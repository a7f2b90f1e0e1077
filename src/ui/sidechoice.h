// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The side the player plays, chosen with the two labels "Play as X" and "Play as O". The side
// is kept in their colours, as the window shows it: the chosen label is pure red, the other black.
// A screen reader hears the chosen one as checked, and of a change of side.

#include <QObject>

namespace morvel {

class ButtonLabel;

class SideChoice : public QObject {
    Q_OBJECT
public:
    SideChoice(ButtonLabel& playAsX, ButtonLabel& playAsO, QObject* parent);

    bool playsX() const;
    void choose(bool x);

    // Enables or disables "Play as X", then "Play as O".
    void setEnabled(bool enabled);
    bool isEnabled() const;

private:
    ButtonLabel& m_playAsX;
    ButtonLabel& m_playAsO;
};

} // namespace morvel
