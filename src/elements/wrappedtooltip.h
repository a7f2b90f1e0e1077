// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shows an element's tool tip in lines of a readable width, as desktops show long tool tips,
// where Qt shows a plain text on one line as wide as the screen allows. The tool tip itself stays
// the plain text, for what reads it.

#include <QObject>

class QFontMetrics;
class QWidget;

namespace morvel {

class WrappedToolTip : public QObject {
    Q_OBJECT
public:
    explicit WrappedToolTip(QWidget& element);

    // The tool tip as shown: its words, broken into lines no wider than a readable width where a
    // word allows, as rich text that keeps those lines.
    static QString shown(const QString& toolTip, const QFontMetrics& metrics);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_element;
};

} // namespace morvel
