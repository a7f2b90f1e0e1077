// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as the window shows it: each change of the game on the elements, as it happens, and
// what a screen reader is told of it.

#include "elements/announcer.h"
#include "elements/buttonlabel.h"
#include "elements/colorvalue.h"
#include "elements/label.h"
#include "elements/textbox.h"
#include "ui/boardview.h"
#include "ui/mainwindow.h"
#include "ui/sidechoice.h"

#include <QRadioButton>
#include <QTimer>

namespace morvel {

void MainWindow::showGame() {
    m_replyBox->setText(m_game.reply());
    m_depthCaption->setCaption(m_game.depthInWords());
    connect(&m_game, &Game::newGameStarted, this, &MainWindow::showNewGame);
    connect(&m_game, &Game::phaseChanged, this, &MainWindow::showPhase);
    connect(&m_game, &Game::replyChanged, m_replyBox, &TextBox::setText);
    connect(&m_game, &Game::progressChanged, this, &MainWindow::showProgress);
    connect(&m_game, &Game::cellRated, this,
            [this](int cell, const QString& rating) { inspector().showRating(cell, rating); });
    connect(&m_game, &Game::depthChanged, this, &MainWindow::showDepth);
    connect(&m_game, &Game::styleChanged, this, [this] {
        m_styleOptions.at(static_cast<std::size_t>(m_game.style()))->setChecked(true);
    });
    connect(&m_game, &Game::sideChanged, m_sides, &SideChoice::show);
    connect(&m_game, &Game::announced, this, &MainWindow::announce);
}

// The focus never falls to an element the player did not choose. Where the player uses the
// keyboard, it goes to the board before anything is disabled, so it stays there while the
// computer thinks, when it has answered and at the end of a game, where the player can read the
// final board at once; "New Game" brings it there too, for after its question.
void MainWindow::showPhase(Phase phase) {
    if (QWidget* focused = focusWidget(); focused && focused != this && focused != m_clientArea)
        m_board->focusStop().setFocus(Qt::OtherFocusReason);
    m_board->showPlayableCells();
    if (phase == Phase::GameOver)
        showScore();
    m_newGame->setEnabled(m_game.canStartNewGame());
    for (int i = 1; i <= 8; ++i)
        m_depthButtons[i]->setEnabled(m_game.canChooseDepth());
    if (phase == Phase::GameOver)
        m_flashTimer->start();
    m_sides->setEnabled(m_game.canChooseSide());
}

// The side stays as it is for the whole game: its labels are disabled before the board clears.
void MainWindow::showNewGame() {
    m_sides->setEnabled(false);
    m_flashTimer->stop();
    m_newGame->setBackColor(white);
    m_board->clear();
}

void MainWindow::showDepth() {
    m_depthCaption->setCaption(m_game.depthInWords());
    for (int i = 1; i <= 8; ++i)
        m_depthButtons[i]->announceChoice();
    announce(m_depthCaption->caption());
}

void MainWindow::showScore() {
    m_scoreBox->setCaption(QStringLiteral("  Score:\r\n\r\n   Me: %1\r\n   You: %2")
                               .arg(m_game.computerScore())
                               .arg(m_game.playerScore()));
}

// Slashes for the cells rated, a bar for the one being rated, backslashes for those to come.
void MainWindow::showProgress(int cell) {
    QString progress;
    for (int j = 1; j <= 9; ++j)
        progress += j < cell ? QLatin1Char('/') : j == cell ? QLatin1Char('|') : QLatin1Char('\\');
    m_progress->setCaption(progress);
}

void MainWindow::flashNewGame() {
    const ColorValue colour = m_newGame->backColor();
    m_newGame->setBackColor(colour == pureRed     ? pureGreen
                            : colour == pureGreen ? pureBlue
                                                  : pureRed);
}

void MainWindow::announce(const QString& sentence) {
    m_announcer->announce(sentence);
}

QString MainWindow::lastAnnouncement() const {
    return m_announcer->text();
}

} // namespace morvel
