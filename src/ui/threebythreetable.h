// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A table of three rows and three columns as a screen reader has it, cell k - 1 at row
// (k - 1) / 3 and column (k - 1) % 3, with no caption, no headers and nothing to select: what the
// board and the inspector's ratings share. The table gives its cells as its children.

#include <QAccessibleInterface>

namespace morvel {

class ThreeByThreeTable : public QAccessibleTableInterface {
public:
    // The table's cell `index`, 0 to 8.
    virtual QAccessibleInterface* cell(int index) const = 0;

    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row > 2 || column < 0 || column > 2)
            return nullptr;
        return cell(row * 3 + column);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override { return 3; }
    int rowCount() const override { return 3; }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

} // namespace morvel
