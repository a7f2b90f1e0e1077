// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A label that acts as a button: a click on the left button while it is enabled, Space or Return
// while it has the keyboard focus. A checkable one is one of a choice, and is checked or not.

#include "elements/label.h"

namespace morvel {

class Clicks;

class ButtonLabel : public Label {
    Q_OBJECT
public:
    ButtonLabel(const QString& caption, QWidget* parent);

    // What a click does, for the keyboard and for screen readers.
    void press();

    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool checkable) { m_checkable = checkable; }
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Clicks* m_clicks;
    bool m_checkable = false;
    bool m_checked = false;
};

} // namespace morvel
