// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window.h"

#include "support/phases.h"

#include <QTimer>

namespace morvel::test {

// Builds the main window on the scripted runtime, works it by mouse clicks and sums up its state
// as text. The title-bar choice is set on the runtime before the window is built, so that it is in
// place during construction. The state is derived from which elements are enabled and then
// compared with the phase the game holds.
Window::Window(TitleBars titleBars) {
    runtime.titleBars = titleBars == TitleBars::Own;
    mainWindow = std::make_unique<MainWindow>(runtime);
}

Window::~Window() {
    mainWindow.reset();
}

QString Window::stones() const {
    return QString::fromStdString(boardText(mainWindow->game().board()));
}

QString Window::enabledCells() const {
    QStringList enabled;
    for (int i = 1; i <= 9; ++i) {
        if (cell(i)->isEnabled())
            enabled << QString::number(i);
    }
    return enabled.join(' ');
}

int Window::pictureOf(const ImageBox* image) const {
    return image->picture().number;
}

QString Window::state() const {
    const QString shown = shownState();
    const QString held = phaseName(mainWindow->game().phase());
    // Catches a window that matches one row while the game is in another phase, such as "ready"
    // during thinking. A text starting with "cells " already describes a mismatch and passes
    // unchanged.
    if (shown != held && !shown.startsWith(QLatin1String("cells ")))
        return QStringLiteral("the window shows %1 while the game is in %2").arg(shown, held);
    return shown;
}

QString Window::shownState() const {
    // Each button clears one of the two flags, so both end up false when some buttons are enabled
    // and others not, which is reported as "mixed".
    bool depthOn = true, depthOff = true;
    for (int i = 1; i <= 8; ++i) {
        depthOn = depthOn && depthButton(i)->isEnabled();
        depthOff = depthOff && !depthButton(i)->isEnabled();
    }
    const bool newGame = label(Element::NewGame)->isEnabled();
    const bool playAsX = label(Element::PlayAsX)->isEnabled();
    const bool playAsO = label(Element::PlayAsO)->isEnabled();
    const bool sides = playAsX && playAsO;
    const bool noSides = !playAsX && !playAsO;
    const bool timer = flashTimer()->isActive();
    QString emptyCells;
    for (int i = 1; i <= 9; ++i) {
        // Written in the same form as enabledCells(), for example "1 2 5", so that the two can be
        // compared as strings.
        if (mainWindow->game().stoneAt(i) == Stone::None)
            emptyCells += (emptyCells.isEmpty() ? "" : " ") + QString::number(i);
    }
    const QString enabled = enabledCells();

    if (enabled == "1 2 3 4 5 6 7 8 9" && emptyCells == enabled && newGame && depthOn && sides &&
        !timer)
        return QStringLiteral("ready");
    // On an empty board only the side labels tell this row from "ready": they are both disabled
    // here and both enabled there.
    if (enabled == emptyCells && !enabled.isEmpty() && newGame && depthOn && noSides && !timer)
        return QStringLiteral("player's turn");
    if (enabled.isEmpty() && !newGame && depthOff && noSides && !timer)
        return QStringLiteral("thinking");
    if (enabled.isEmpty() && newGame && depthOn && sides && timer)
        return QStringLiteral("game over");
    return QStringLiteral("cells %1 enabled, %2 empty; new game %3, depth %4, sides %5, timer %6")
        .arg(enabled, emptyCells)
        .arg(newGame)
        .arg(depthOn    ? "on"
             : depthOff ? "off"
                        : "mixed")
        .arg(sides     ? "on"
             : noSides ? "off"
                       : "mixed")
        .arg(timer);
}

void Window::click(QWidget* element) const {
    QTest::mouseClick(element, Qt::LeftButton);
}

void Window::setBoard(const QString& cells, Phase phase) const {
    mainWindow->game().takeUp(test::board(cells.toStdString()), phase);
}

bool noWindowLeft() {
    // Deletions asked for with deleteLater() wait for the event loop, so they are carried out here
    // before the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::topLevelWidgets().isEmpty();
}

} // namespace morvel::test
