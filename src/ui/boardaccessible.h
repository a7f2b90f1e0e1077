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

// A cell, 1 to 9 row by row, in the board's table. What a screen reader reads of it is its shown
// text: Orca reads the whole row as the cursor enters it, and there the cursor's cell says its
// name, which tells its place, and the others their stones alone. The shown text is the cell's
// text and the name of its one child: Orca 48 keeps a text it read for two seconds, whatever the
// cell tells of a change, but reads a cell by its child's name where it has a child, and asks for
// names anew as the focus moves or the focused cell is renamed. A change of stone is told as a
// change of text too: Orca 43 takes no notice of a cell's new name and refreshes the focused
// cell's braille line only on a change of its text.
class CellAccessible : public ElementAccessible,
                       public QAccessibleTableCellInterface,
                       public QAccessibleTextInterface {
public:
    CellAccessible(BoardCell* cell, Description description);
    ~CellAccessible() override;

    // Tells a screen reader that the cell's shown text may have changed: the cursor came or went,
    // or the stone changed.
    void announceShownText() const;

    QAccessibleInterface* parent() const override;
    // Never reported disabled: a taken cell says so by its name, and when it is played; Orca 48
    // would say "grayed" after every cell the player plays.
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    using ElementAccessible::text;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return int(shownText().size()); }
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

    QString shownText() const;

private:
    QAccessibleInterface* shownTextChild() const;

    int m_index;
    mutable QAccessible::Id m_shownTextChild = 0;
};

// The cell's one child, named by its shown text. It has no object of its own.
class CellTextAccessible : public QAccessibleInterface {
public:
    explicit CellTextAccessible(const CellAccessible& cell)
        : m_cell(cell) {}

    bool isValid() const override { return m_cell.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_cell.window(); }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return m_cell.rect(); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return {}; }

private:
    const CellAccessible& m_cell;
};

// The choices of one kind in a frame, the thinking depths or the styles, which a screen reader
// takes for a group of their own: it counts a choice's place among the choices of its group, and
// it reads a group's name at every choice, so a group has none. It has no widget; the frame holds
// it, made when first asked for.
class ChoiceGroup : public QObject {
public:
    enum class Kind { Depth, Style };

    // The group `element` belongs to, or null for an element of none.
    static ChoiceGroup* of(QWidget* element);

    QList<QWidget*> members() const;

private:
    ChoiceGroup(Kind kind, QWidget* frame);

    Kind m_kind;
};

class ChoiceGroupAccessible : public QAccessibleObject {
public:
    explicit ChoiceGroupAccessible(ChoiceGroup* group)
        : QAccessibleObject(group) {}

    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override;
    QAccessibleInterface* parent() const override;
    int childCount() const override { return int(members().size()); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> members() const { return static_cast<ChoiceGroup*>(object())->members(); }
};

// A window, the area that holds its elements, or a frame: its elements less the cells, which the
// board holds, less decoration, and with a frame's choices in their groups.
class ContainerAccessible : public ElementAccessible {
public:
    using ElementAccessible::ElementAccessible;

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QObject*> shownChildren() const;
};

} // namespace morvel
