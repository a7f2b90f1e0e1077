// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keylist.h"

#include "runtime/runtime.h"
#include "ui/keytable.h"
#include "ui/mainwindow.h"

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
    table->setWordWrap(true);
    table->setTabKeyNavigation(false);
    for (int row = 0; row < int(keyTable.size()); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(keyTable[row].keys)));
        table->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(keyTable[row].what)));
    }
    table->setColumnWidth(0, 130);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setCurrentCell(0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    resize(620, 340);
    table->setFocus();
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
