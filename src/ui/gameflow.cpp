// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game from "New Game" to its end: the player's move, the computer's answer, the endings,
// the locking of the window while the computer thinks, and the refused close meanwhile.

#include "elements/buttonlabel.h"
#include "elements/colorvalue.h"
#include "elements/enabledstatebatch.h"
#include "elements/imagebox.h"
#include "elements/textbox.h"
#include "engine/numbers.h"
#include "inspector/form2.h"
#include "runtime/runtime.h"
#include "ui/boardlayout.h"
#include "ui/form1.h"
#include "ui/resources.h"
#include "ui/sidechoice.h"
#include "ui/spokentext.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

namespace morvel {

// A screen reader hears the whole move at its end, once: both stones, the comment and, at the
// end of a game, its words, the winning line and the score; and of the elements enabled or
// disabled only those that changed over the whole move.
void Form1::cellClick(int index) {
    const EnabledStateBatch batch;
    moveCursor(index);
    enter(Phase::Thinking);
    ImageBox* cell = m_image1[index];
    cell->setTag(QStringLiteral("-1"));
    cell->setPicture(picture(stonePicture(playerPlaysX(), m_runtime.random())));
    QStringList heard{stoneInWords(QStringLiteral("You play"), playerPlaysX(), index)};

    Table table{};
    gettable(table);
    if (finishIfOver(table, -1, QStringLiteral("You won!!! Let's play again!"), m_yourscore)) {
        tell(heard << m_text1->text() << winningLinesInWords(table, -1) << scoreInWords());
        return;
    }

    const std::int16_t answer = computerMove(table);
    gettable(table);
    chat(m_reply);
    heard << stoneInWords(QStringLiteral("Computer plays"), !playerPlaysX(), answer);
    if (!finishIfOver(table, 1, QStringLiteral("I won!!! Wanna play again?"), m_myscore)) {
        enter(Phase::PlayersTurn);
        tell(heard << m_reply);
        return;
    }
    // A stone that fills the board without a line is rated 0, and the comment on that asks the
    // player to move: the reply box shows it a moment, but a screen reader is not told it.
    if (win(table) == 1)
        heard << m_reply;
    tell(heard << m_text1->text() << winningLinesInWords(table, 1) << scoreInWords());
}

// Where the window passes from one phase of a game to the next, in the order its states change.
// The focus is decided here too: it never falls to an element the player did not choose. Where
// the player uses the keyboard, it goes to the board before anything is disabled, so it stays
// there while the computer thinks, when it has answered and at the end of a game, where the
// player can read the final board at once; "New Game" brings it there too, for after its question.
void Form1::enter(Phase phase) {
    if (QWidget* focused = focusWidget(); focused && focused != this && focused != m_clientArea)
        m_image2->setFocus(Qt::OtherFocusReason);
    switch (phase) {
    case Phase::Ready: // the window's design state, which no transition enters
        break;
    case Phase::Thinking:
        lockit(-1);
        m_sides->setEnabled(false);
        break;
    case Phase::PlayersTurn:
        lockit(0);
        break;
    case Phase::GameOver:
        lockit(-1);
        score();
        m_label5->setEnabled(true);
        for (int i = 1; i <= 8; ++i)
            m_label7[i]->setEnabled(true);
        m_timer1->start();
        m_sides->setEnabled(true);
        break;
    }
}

QString Form1::stoneInWords(const QString& who, bool x, int cell) {
    return who + (x ? QStringLiteral(" X in ") : QStringLiteral(" O in ")) +
           cellPlaceInWords(cell) + QLatin1Char('.');
}

QString Form1::scoreInWords() const {
    return QStringLiteral("Score: Me %1, You %2.").arg(m_myscore).arg(m_yourscore);
}

void Form1::showwin() {
    Table table{};
    gettable(table);
    m_strikeLines.strike(table, m_runtime);
}

// Ends the game when `side` has just completed a line (its words, one more win) or filled the
// board. The line is tested first: a ninth stone that completes one is a win, not a draw.
bool Form1::finishIfOver(const Table& table, std::int16_t side, const QString& winWords,
                         std::int16_t& wins) {
    if (win(table) == side) {
        showwin();
        chat(winWords);
        ++wins;
    } else if (!notfull(table)) {
        chat(QStringLiteral("Draw..."));
    } else {
        return false;
    }
    enter(Phase::GameOver);
    return true;
}

void Form1::newGameClick() {
    m_runtime.reseed();
    m_sides->setEnabled(false);
    m_timer1->stop();
    m_label5->setBackColor(white);
    for (int cell = 1; cell <= 9; ++cell) {
        m_image1[cell]->setTag(QString());
        m_image1[cell]->setPicture(picture(100));
    }
    m_strikeLines.hideAll();
    m_image2->setPicture(picture(21 + wholeRandom(m_runtime.random(), 3)));
    enter(Phase::PlayersTurn);

    const int answer =
        m_runtime.messageBox(*this, QStringLiteral("Shall I start first?"),
                             boxstyle::yesNo | boxstyle::question, QStringLiteral("First?"));
    QStringList heard{QStringLiteral("Let's start...")};
    if (answer == boxanswer::yes) {
        const auto opening = static_cast<std::int16_t>(1 + wholeRandom(m_runtime.random(), 8));
        ImageBox* cell = m_image1[opening];
        cell->setTag(QStringLiteral("1"));
        cell->setEnabled(false);
        cell->setPicture(picture(stonePicture(!playerPlaysX(), m_runtime.random())));
        heard << stoneInWords(QStringLiteral("Computer plays"), !playerPlaysX(), opening);
    }
    chat(QStringLiteral("Let's start..."));
    tell(heard << QStringLiteral("Your turn."));
}

// What the game's last announcement said is kept, for the player to hear again.
void Form1::tell(QStringList sentences) {
    sentences.removeAll(QString());
    m_toldOfTheGame = sentences.join(QLatin1Char(' '));
    announce(m_toldOfTheGame);
}

// The last move or new game again, with the score; while the computer thinks, that it does.
void Form1::repeatTold() {
    QString told = phase() == Phase::Thinking || m_toldOfTheGame.isEmpty()
                       ? m_text1->text().simplified()
                       : m_toldOfTheGame;
    if (!told.endsWith(scoreInWords()))
        told += QLatin1Char(' ') + scoreInWords();
    announce(told);
}

// A cell played from the keyboard. Once the game is over the cells take no move, and the player
// is told how to start the next game.
void Form1::playByKey(int cell) {
    if (phase() == Phase::GameOver)
        announce(gameOverInWords());
    else
        m_image1[cell]->press();
}

// While the computer thinks its search still needs the window. An accepted close ends the program
// even if another window is shown before the event loop comes round to it.
void Form1::closeEvent(QCloseEvent* event) {
    const bool allowed = phase() != Phase::Thinking;
    event->setAccepted(allowed);
    unloadInspector();
    if (allowed)
        QCoreApplication::quit();
}

void Form1::lockit(std::int16_t flag) {
    const bool enabled = static_cast<std::int16_t>(~flag) != 0;
    for (int cell = 1; cell <= 9; ++cell) {
        m_image1[cell]->setEnabled(enabled);
        if (!m_image1[cell]->tag().isEmpty())
            m_image1[cell]->setEnabled(false);
    }
    m_label5->setEnabled(enabled);
    for (int i = 1; i <= 8; ++i)
        m_label7[i]->setEnabled(enabled);
}

// The elements hold the state; this names it, as the window's state table does. "New Game" is
// disabled exactly while a click on a cell is being handled; "Play as X" is enabled before the
// first move and after a game.
Form1::Phase Form1::phase() const {
    if (!m_label5->isEnabled())
        return Phase::Thinking;
    if (m_timer1->isActive())
        return Phase::GameOver;
    return m_sides->isEnabled() ? Phase::Ready : Phase::PlayersTurn;
}

} // namespace morvel
