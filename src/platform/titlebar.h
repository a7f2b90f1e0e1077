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

// Where the elements of a window of fixed size lie.
class ClientArea : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Decorates a window never shown, with a title bar of the program's own in place of the
// platform's frame where `ownTitleBar`, and a one-pixel edge round the bar and the contents. A box,
// whose layout places its contents, makes room for the bar in its margins and is itself where its
// contents lie. A window of fixed size gets a client area, bar or none, where its elements lie:
// the whole window without a bar; with one, an area of the window's former size below the bar,
// as the window grows by the bar and the edge.
QWidget& decorate(QWidget& window, bool ownTitleBar);

} // namespace morvel
