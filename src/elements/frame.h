// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A flat frame: a plain outline with its caption set into the top edge. Its children are
// placed from its own top-left corner.

#include <QWidget>

namespace morvel {

class Frame : public QWidget {
    Q_OBJECT
public:
    Frame(const QString& caption, QWidget* parent);

    QString caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};

} // namespace morvel
