// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A hollow rectangle outline, one pixel wide. It takes no mouse input.

#include <QWidget>

namespace morvel {

class RectangleShape : public QWidget {
    Q_OBJECT
public:
    explicit RectangleShape(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace morvel
