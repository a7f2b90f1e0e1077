// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A title bar of the program's own, for where the platform's would offer to maximise windows that
// keep their size: the window's icon and title, a minimise button when the window has one, and a
// close button. Dragging the bar moves the window.

#include <QWidget>

namespace morvel {

class TitleBar : public QWidget {
    Q_OBJECT
public:
    explicit TitleBar(QWidget& window);

    static constexpr int barHeight = 28; // in logical pixels
    static constexpr int edge = 1;       // the window's edge around the bar and the contents

    // The bar's colour behind its icon, title and buttons.
    QColor ground() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
};

// The widget a window's elements go in. With a title bar of its own the window loses the
// platform's, grows by the bar and a one-pixel edge all round, and its elements lie in an area of
// its former size below the bar; otherwise they lie in the window itself. For a window that has its
// fixed size and was never shown.
QWidget& clientArea(QWidget& window, bool ownTitleBar);

// Gives a window whose layout places its contents a title bar of the program's own above them,
// and the edge round both, in place of the platform's frame. For a window never shown.
void addTitleBar(QWidget& window);

} // namespace morvel
