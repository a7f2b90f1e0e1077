// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board as a screen reader has it: a table of three rows and three columns whose cells are
// the nine cells, although on the screen the cells lie beside the board picture, not in it. The
// window therefore lists the board in place of the cells; it leaves out decoration too.

#include "ui/elementaccessible.h"
#include "ui/threebythreetable.h"

#include <array>

namespace morvel {

class BoardCell;
class ImageBox;

// The board picture, holding the cells.
class BoardAccessible : public ElementAccessible, public ThreeByThreeTable {
public:
    BoardAccessible(ImageBox* board, Description description);

    int childCount() const override { return 9; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* cell(int index) const override { return child(index); }

private:
    std::array<ImageBox*, 9> cells() const;
};

// A cell, 1 to 9 row by row, in the board's table. It offers a text, an empty one, so that it
// can tell of a change of stone as a change of text: Orca 43 takes no notice of a cell's new
// name and refreshes the focused cell's braille line only on a change of its text. With no text
// of its own, a cell is read by its name.
class CellAccessible : public ElementAccessible,
                       public QAccessibleTableCellInterface,
                       public QAccessibleTextInterface {
public:
    CellAccessible(BoardCell* cell, Description description);

    QAccessibleInterface* parent() const override;
    // Never reported disabled: a taken cell says so by its name, and when it is played; Orca 48
    // would say "grayed" after every cell the player plays.
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    using ElementAccessible::text;
    QString text(int, int) const override { return {}; }
    int characterCount() const override { return 0; }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return (m_index - 1) % 3; }
    int rowIndex() const override { return (m_index - 1) / 3; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    int m_index;
};

// A window or the area that holds its elements: its elements less the cells, which the board
// holds, and less decoration.
class ContainerAccessible : public ElementAccessible {
public:
    using ElementAccessible::ElementAccessible;

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> shownChildren() const;
};

} // namespace morvel
