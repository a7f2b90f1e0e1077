// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"

#include "engine/numbers.h"
#include "game/gameservices.h"
#include "game/gamewords.h"

#include <QStringList>

namespace morvel {

// The computer's search as the game shows it: what it says, how far it has come, each cell's
// rating, and the moments the window's events run.
class Game::Search : public MoveView {
public:
    explicit Search(Game& game)
        : m_game(game) {}

    void showText(const std::string& text) override {
        m_game.setReply(QString::fromStdString(text));
    }
    void advanceProgress(std::int16_t cell) override { emit m_game.progressChanged(cell); }
    void yieldToEvents() override { m_game.m_services.yieldToEvents(); }
    void writeInspector(int box, const std::string& text) override {
        emit m_game.cellRated(box + 1, QString::fromStdString(text));
    }

private:
    Game& m_game;
};

Game::Game(GameServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services) {}

Table Game::table() const {
    Table table{};
    for (int cell = 1; cell <= 9; ++cell)
        table[cell] = m_stones[cell] == Stone::Computer ? 1
                      : m_stones[cell] == Stone::Player ? -1
                                                        : 0;
    return table;
}

bool Game::isOpen(int cell) const {
    return (m_phase == Phase::Ready || m_phase == Phase::PlayersTurn) &&
           m_stones.at(cell) == Stone::None;
}

QString Game::depthInWords() const {
    return QStringLiteral("Thinking Depth: %1%2").arg(m_depth).arg(m_depthWord);
}

QString Game::toldAgain() const {
    QString told = m_phase == Phase::Thinking || m_told.isEmpty() ? m_reply.simplified() : m_told;
    const QString score = scoreInWords(m_computerScore, m_playerScore);
    if (!told.endsWith(score))
        told += QLatin1Char(' ') + score;
    return told;
}

void Game::newGame(const std::function<bool()>& computerOpens) {
    if (m_phase == Phase::Thinking)
        return;
    m_services.reseed();
    m_stones.fill(Stone::None);
    emit newGameStarted();
    enter(Phase::PlayersTurn);

    QStringList heard{QStringLiteral("Let's start...")};
    if (computerOpens()) {
        const int opening = 1 + wholeRandom(m_services.draw(), 8);
        placeStone(opening, Stone::Computer, stonePicture(!m_playerPlaysX, m_services.draw()));
        heard << stoneInWords(QStringLiteral("Computer plays"), !m_playerPlaysX, opening);
    }
    setReply(QStringLiteral("Let's start..."));
    tell(heard << QStringLiteral("Your turn."));
}

// A move is told once, at its end: both stones, the comment and, at the end of a game, its
// words, the winning line and the score.
void Game::play(int cell) {
    if (!isOpen(cell))
        return;
    enter(Phase::Thinking);
    placeStone(cell, Stone::Player, stonePicture(m_playerPlaysX, m_services.draw()));
    QStringList heard{stoneInWords(QStringLiteral("You play"), m_playerPlaysX, cell)};
    if (finishIfOver(Stone::Player, QStringLiteral("You won!!! Let's play again!"),
                     m_playerScore)) {
        tell(heard << m_reply << winningLinesInWords(table(), -1)
                   << scoreInWords(m_computerScore, m_playerScore));
        return;
    }

    Search search(*this);
    const ChosenMove answer = majormove(table(), {*this, search, m_services, m_services});
    placeStone(answer.cell, Stone::Computer, answer.picture);
    const QString comment = QString::fromStdString(answer.comment);
    setReply(comment);
    heard << stoneInWords(QStringLiteral("Computer plays"), !m_playerPlaysX, answer.cell);
    if (!finishIfOver(Stone::Computer, QStringLiteral("I won!!! Wanna play again?"),
                      m_computerScore)) {
        enter(Phase::PlayersTurn);
        tell(heard << comment);
        return;
    }
    // A stone that fills the board without a line is rated 0, and the comment on that asks the
    // player to move: the reply box shows it a moment, but a screen reader is not told it.
    if (win(table()) == 1)
        heard << comment;
    tell(heard << m_reply << winningLinesInWords(table(), 1)
               << scoreInWords(m_computerScore, m_playerScore));
}

void Game::chooseDepth(int depth) {
    if (m_phase == Phase::Thinking)
        return;
    if (m_services.isToday(4, 1)) {
        depth = 1;
        m_depthWord = QStringLiteral(" (Fool!)");
    } else {
        static const char* const words[] = {"",        " (LOL!!!)", " (Stupid)", " (Very Easy)",
                                            " (Easy)", " (Normal)"};
        m_depthWord = QLatin1String(depth <= 5 ? words[depth] : " (Invincible)");
    }
    m_depth = static_cast<std::int16_t>(depth);
    emit depthChanged();
}

void Game::chooseStyle(SearchStyle style) {
    m_style = style;
}

void Game::chooseSide(bool playsX) {
    if (!canChooseSide() || playsX == m_playerPlaysX)
        return;
    m_playerPlaysX = playsX;
    emit sideChanged();
}

void Game::takeUp(const Table& table, Phase phase) {
    for (int cell = 1; cell <= 9; ++cell)
        m_stones[cell] = table[cell] == 1    ? Stone::Computer
                         : table[cell] == -1 ? Stone::Player
                                             : Stone::None;
    enter(phase);
}

void Game::enter(Phase phase) {
    m_phase = phase;
    emit phaseChanged(phase);
}

void Game::setReply(const QString& reply) {
    m_reply = reply;
    emit replyChanged(reply);
}

void Game::placeStone(int cell, Stone stone, int picture) {
    m_stones.at(cell) = stone;
    emit stonePlaced(cell, picture);
}

// Ends the game when `side` has just completed a line (its words, one more win) or filled the
// board. The line is tested first: a ninth stone that completes one is a win, not a draw.
bool Game::finishIfOver(Stone side, const QString& winWords, int& wins) {
    const Table board = table();
    if (win(board) == (side == Stone::Computer ? 1 : -1)) {
        emit linesCompleted();
        setReply(winWords);
        ++wins;
    } else if (!notfull(board)) {
        setReply(QStringLiteral("Draw..."));
    } else {
        return false;
    }
    enter(Phase::GameOver);
    return true;
}

// What the game's last announcement said is kept, for the player to hear again.
void Game::tell(QStringList sentences) {
    sentences.removeAll(QString());
    m_told = sentences.join(QLatin1Char(' '));
    emit told(m_told);
}

} // namespace morvel
