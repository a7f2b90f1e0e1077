// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keylist.h"

#include "runtime/runtime.h"
#include "ui/keytable.h"
#include "ui/mainwindow.h"

#include <QAccessible>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace morvel {

KeyList::KeyList(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("KeyList"));
    setWindowTitle(QStringLiteral("Keys"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* table = new QTableWidget(int(keyTable.size()), 2, this);
    table->setObjectName(QStringLiteral("KeyTable"));
    table->setAccessibleName(QStringLiteral("Keys"));
    table->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("What it does")});
    table->verticalHeader()->hide();
    // Each row as tall as its words, wrapped at the columns' widths as the window lays them out.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The whole row is chosen: Orca 48 says "not selected" of a cell left out of the choice.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(true);
    table->setTabKeyNavigation(false);
    for (int row = 0; row < int(keyTable.size()); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(keyTable[row].keys)));
        table->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(keyTable[row].what)));
    }
    table->setColumnWidth(0, 130);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setCurrentCell(0, 0);
    table->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    resize(620, 340);
    table->setFocus();
}

// Qt tells a screen reader of the table's focus after the current row's, so that Orca 43 reads
// the table alone and takes Down for the first move; the current row is told again after it.
bool KeyList::eventFilter(QObject* watched, QEvent* event) {
    auto* table = qobject_cast<QTableWidget*>(watched);
    if (table && event->type() == QEvent::FocusIn) {
        QMetaObject::invokeMethod(
            table,
            [table] {
                if (!QAccessible::isActive() || !table->hasFocus())
                    return;
                QAccessibleInterface* current =
                    QAccessible::queryAccessibleInterface(table)->tableInterface()->cellAt(
                        table->currentRow(), table->currentColumn());
                if (!current)
                    return;
                QAccessibleEvent focus(current, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            },
            Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

// One list at a time: asked for again, the one open comes to the front.
void MainWindow::showKeyList() {
    KeyList* list = findChild<KeyList*>(QString(), Qt::FindDirectChildrenOnly);
    if (!list) {
        list = new KeyList(this);
        m_runtime.decorate(*list);
    }
    list->show();
    list->raise();
    list->activateWindow();
}

} // namespace morvel
