// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A label that acts as a button: a click on the left button while it is enabled, Space or Return
// while it has the keyboard focus. One of a choice is checked while its owner says it is chosen;
// the choice itself lives where the window keeps it.

#include "elements/label.h"

#include <functional>

namespace morvel {

class Clicks;

class ButtonLabel : public Label {
    Q_OBJECT
public:
    ButtonLabel(const QString& caption, QWidget* parent);

    // What a click does, for the keyboard and for screen readers.
    void press();

    void setChoice(std::function<bool()> chosen) { m_chosen = std::move(chosen); }
    bool isCheckable() const { return bool(m_chosen); }
    bool isChecked() const { return m_chosen && m_chosen(); }
    // Tells a screen reader that it may have been checked or unchecked.
    void announceChoice();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Clicks* m_clicks;
    std::function<bool()> m_chosen;
};

} // namespace morvel
