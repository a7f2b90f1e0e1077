// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The inspector's nine rating boxes as a table of three rows and three columns, laid out like the
// board, whose boxes the arrows move the focus over. It lies over the window's printed lines and
// paints nothing itself, and a box with the focus looks as it does without, so the window looks
// as it would without the table. The focus is on a box, never on the table itself, so that a
// screen reader hears of the box alone.

#include <QWidget>

#include <array>

namespace morvel {

class Label;

class RatingsTable : public QWidget {
    Q_OBJECT
public:
    explicit RatingsTable(QWidget* parent);

    // Box k - 1 stands for cell k; the boxes are the table's children.
    void setBoxes(const std::array<Label*, 9>& boxes) { m_boxes = boxes; }
    Label* box(int index) const { return m_boxes[index]; }
    int indexOf(const QWidget* box) const;

    // Gives the focus to the box it was last on, the first at the start.
    void focusCurrent();

    // "Row 1, column 3: 0.06", "Row 2, column 2: the computer's stone".
    QString cellName(int index) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveTo(int index);

    std::array<Label*, 9> m_boxes{};
    int m_current = 0;
};

} // namespace morvel
