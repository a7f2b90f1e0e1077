// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A label that can act as a button: a caption, a plain one-pixel border or none, fore and back
// colours, and a click on the left button while it is enabled.

#include "elements/clickable.h"

#include <QLabel>

namespace morvel {

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, QWidget* parent);

    // The caption as given, with carriage return and line feed for a line break.
    QString caption() const;
    void setCaption(const QString& caption);

    int foreColor() const;
    void setForeColor(int value);
    int backColor() const;
    void setBackColor(int value);

    bool bordered() const { return m_bordered; }
    void setBordered(bool bordered);

    // What a click does, for the keyboard and for screen readers.
    void press();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Clicks* m_clicks;
    bool m_bordered = false;
};

} // namespace morvel
