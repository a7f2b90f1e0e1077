// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A label: a caption, a plain one-pixel black border or none, fore and back colours.

#include "elements/colorvalue.h"

#include <QLabel>

#include <functional>

namespace morvel {

class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, QWidget* parent);

    // The caption as given, with carriage return and line feed for a line break.
    QString caption() const;
    void setCaption(const QString& caption);

    ColorValue foreColor() const;
    void setForeColor(ColorValue value);
    ColorValue backColor() const;
    void setBackColor(ColorValue value);

    bool bordered() const { return m_bordered; }
    void setBordered(bool bordered);

    // How a screen reader names the label while it shows a text, where its owner says; otherwise,
    // and while it shows none, it is named after its name of its own, or its text.
    using Speech = std::function<QString(const Label&)>;
    const Speech& speech() const { return m_speech; }
    void setSpeech(Speech speech) { m_speech = std::move(speech); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bordered = false;
    Speech m_speech;
};

} // namespace morvel
