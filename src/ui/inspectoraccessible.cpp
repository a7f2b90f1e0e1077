// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/inspectoraccessible.h"

#include "elements/label.h"
#include "inspector/ratingstable.h"
#include "ui/threebythreetable.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace morvel {

namespace {

// Shows the ratings table and its nine boxes to a screen reader as a table with nine cells. The
// function at the end chooses the wrapper by the kind of object. Neither wrapper stores a rating
// or a position; both ask the RatingsTable each time. What ties them together is a box's index in
// the table, 0 to 8, counted row by row. Table and cells reach each other through QAccessible's
// lookup, so neither owns the other.
class RatingsTableAccessible : public QAccessibleWidget, public ThreeByThreeTable {
public:
    explicit RatingsTableAccessible(RatingsTable* table)
        : QAccessibleWidget(table, QAccessible::Table) {}

    // The cast holds because the constructor takes nothing but a RatingsTable.
    RatingsTable* table() const { return static_cast<RatingsTable*>(widget()); }

    QAccessibleInterface* focusChild() const override {
        const int focused = table()->indexOf(table()->focusWidget());
        // focusWidget() still names the last focused box when the window is inactive, so
        // hasFocus() decides. The index is tested first, so the widget is used only once it is
        // known to be a box.
        return focused >= 0 && table()->focusWidget()->hasFocus() ? child(focused) : nullptr;
    }

    int childCount() const override { return 9; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= 9)
            return nullptr;
        return QAccessible::queryAccessibleInterface(table()->box(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? table()->indexOf(qobject_cast<const QWidget*>(child->object())) : -1;
    }
    // The result is a bare void pointer, and each base class lies at its own address in the
    // object, so the cast to the exact interface asked for must come first.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* cell(int index) const override { return child(index); }
};

class RatingCellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    RatingCellAccessible(Label* box, RatingsTable* table)
        : QAccessibleWidget(box, QAccessible::Cell)
        , m_table(table) {}

    // The queued call captures the box, not this interface, and Qt drops it if the box is
    // destroyed first.
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (index() >= 0)
            return m_table->cellName(index());
        // Asked while the inspector is still being built, as the box is named: a screen reader
        // keeps the name it hears then, so it hears it again once the table knows the box.
        QMetaObject::invokeMethod(
            widget(),
            [box = widget()] {
                QAccessibleEvent named(box, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&named);
            },
            Qt::QueuedConnection);
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true; // from the arrows, not from Tab
        return state;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_table);
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    bool isSelected() const override { return false; }
    // No header cells are offered, as the cell's own name places it in the table.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Index 5 gives column 2 and row 1. An index of -1 is raised to 0, since -1 % 3 would give
    // column -1.
    int columnIndex() const override { return std::max(index(), 0) % 3; }
    int rowIndex() const override { return std::max(index(), 0) / 3; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // -1 while the inspector is still being built
    int index() const { return m_table->indexOf(widget()); }

    RatingsTable* m_table;
};

} // namespace

// Each call makes a new interface, which passes to the caller. A box is known by its parent alone,
// so it gets its cell interface even before the table can give its index; a Label with another
// parent gets null.
QAccessibleInterface* inspectorAccessible(QObject* object) {
    if (auto* table = qobject_cast<RatingsTable*>(object))
        return new RatingsTableAccessible(table);
    auto* box = qobject_cast<Label*>(object);
    auto* table = box ? qobject_cast<RatingsTable*>(box->parentWidget()) : nullptr;
    if (table)
        return new RatingCellAccessible(box, table);
    return nullptr;
}

} // namespace morvel
