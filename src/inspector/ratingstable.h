// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The inspector's nine rating boxes as one keyboard stop: a table of three rows and three
// columns, laid out like the board, with a cursor the arrows move. It lies over the window's
// printed lines and paints nothing itself, so the window looks as it would without it.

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

    // The box under the cursor, 0 to 8.
    int current() const { return m_current; }

    // "Row 1, column 3: 0.06", "Row 2, column 2: the computer's stone".
    QString cellName(int index) const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveTo(int index);
    void tellCurrent();

    std::array<Label*, 9> m_boxes{};
    int m_current = 0;
};

} // namespace morvel
