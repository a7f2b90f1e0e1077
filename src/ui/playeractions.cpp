// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player does with the mouse, passed on to the game; and the refused close while the
// computer thinks.

#include "elements/enabledstatebatch.h"
#include "runtime/runtime.h"
#include "ui/mainwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace morvel {

// A screen reader hears of the elements enabled or disabled over the whole move only those that
// changed.
void MainWindow::playCell(int cell) {
    const EnabledStateBatch batch;
    m_game.play(cell);
}

void MainWindow::newGameClick() {
    m_game.newGame([this] {
        return m_runtime.messageBox(*this, QStringLiteral("Shall I start first?"),
                                    BoxStyle{BoxButtons::YesNo, BoxIcon::Question},
                                    QStringLiteral("First?")) == BoxAnswer::Yes;
    });
}

// While the computer thinks its search still needs the window. An accepted close ends the program
// even if another window is shown before the event loop comes round to it.
void MainWindow::closeEvent(QCloseEvent* event) {
    const bool allowed = m_game.canClose();
    event->setAccepted(allowed);
    unloadInspector();
    if (allowed)
        QCoreApplication::quit();
}

} // namespace morvel
