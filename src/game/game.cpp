// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/game.h"

#include "engine/movechoice.h"
#include "engine/numbers.h"
#include "game/calendar.h"
#include "game/gameservices.h"
#include "game/gamewords.h"

#include <QStringList>

namespace morvel {

// The computer's search as the game has it: the settings it reads at every node, and what it
// tells as it goes: what the computer says, how far it has come, each cell's rating, and the
// moments the window's events run.
class Game::Search : public SearchSettings, public MoveObserver {
public:
    explicit Search(Game& game)
        : m_game(game) {}

    std::int16_t depthLimit() const override { return m_game.m_depth; }
    SearchStyle style() const override { return m_game.m_style; }

    void thinking() override { m_game.setReply(QStringLiteral("I'm thinking...")); }
    void considering(std::int16_t cell) override { emit m_game.progressChanged(cell); }
    void searching(std::int16_t) override { m_game.m_services.yieldToEvents(); }
    void rated(std::int16_t cell, double rating) override {
        emit m_game.cellRated(cell, ratingInWords(cell, rating));
        emit m_game.progressChanged(cell);
    }

private:
    // The inspector marks the computer's stones ">X<" and the player's ">O<", whichever symbol
    // the board shows.
    QString ratingInWords(int cell, double rating) const {
        if (rating == occupiedRating)
            return m_game.m_stones[cell] == Stone::Player ? QStringLiteral(">O<")
                                                          : QStringLiteral(">X<");
        return QString::fromStdString(decimalText(rating));
    }

    Game& m_game;
};

Game::Game(GameServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services) {}

Board Game::board() const {
    Board board{};
    for (int cell = 1; cell <= 9; ++cell)
        board[cell] = static_cast<std::int16_t>(m_stones[cell] == Stone::Computer ? 1
                                                : m_stones[cell] == Stone::Player ? -1
                                                                                  : 0);
    return board;
}

bool Game::canPlay(int cell) const {
    return isPlayersTurn() && m_stones.at(cell) == Stone::None;
}

QString Game::boardInWords() const {
    return morvel::boardInWords(m_symbols);
}

QString Game::welcomeInWords() const {
    return m_reply.simplified() + QLatin1Char(' ') + depthInWords() + QStringLiteral(". ") +
           sideInWords();
}

QString Game::sideInWords() const {
    return m_playerPlaysX ? QStringLiteral("You play X.") : QStringLiteral("You play O.");
}

QString Game::depthInWords() const {
    return QStringLiteral("Thinking Depth: %1%2").arg(m_depth).arg(m_depthWord);
}

QString Game::lastAnnouncement() const {
    QString words = m_phase == Phase::Thinking || m_lastAnnouncement.isEmpty()
                        ? m_reply.simplified()
                        : m_lastAnnouncement;
    const QString score = scoreInWords(m_computerScore, m_playerScore);
    if (!words.endsWith(score))
        words += QLatin1Char(' ') + score;
    return words;
}

void Game::newGame(const std::function<bool()>& computerOpens) {
    if (!canStartNewGame())
        return;
    m_services.reseed();
    m_stones.fill(Stone::None);
    m_symbols.fill(Symbol::None);
    emit newGameStarted();
    enter(Phase::PlayersTurn);

    QStringList heard{QStringLiteral("Let's start...")};
    if (computerOpens()) {
        const int opening = 1 + wholeRandom(m_services.draw(), 8);
        placeStone(opening, Stone::Computer, stonePicture(!m_playerPlaysX, m_services.draw()));
        heard << moveInWords(QStringLiteral("Me"), opening) + QLatin1Char('.');
    }
    setReply(QStringLiteral("Let's start..."));
    announce(heard << QStringLiteral("Your turn."));
}

// A move is told once, at its end: both stones, the comment and, at the end of a game, its
// words, the winning line and the score.
void Game::play(int cell) {
    if (m_phase == Phase::GameOver) {
        // Not kept as the last announcement: R still tells how the game ended.
        emit announced(gameOverInWords());
        return;
    }
    if (isPlayersTurn() && m_stones.at(cell) != Stone::None) {
        emit announced(takenInWords(cell));
        return;
    }
    if (!canPlay(cell))
        return;
    enter(Phase::Thinking);
    placeStone(cell, Stone::Player, stonePicture(m_playerPlaysX, m_services.draw()));
    const QString playersMove = moveInWords(QStringLiteral("You"), cell);
    if (finishIfOver(Stone::Player, QStringLiteral("You won!!! Let's play again!"),
                     m_playerScore)) {
        announce(QStringList{playersMove + QLatin1Char('.')}
                 << m_reply << winningLinesInWords(m_completedLines)
                 << scoreInWords(m_computerScore, m_playerScore));
        return;
    }

    Search search(*this);
    const ChosenMove answer =
        chooseComputerMove(board(), {search, !m_playerPlaysX, search, m_services, m_services});
    emit progressChanged(10);
    placeStone(answer.cell, Stone::Computer, answer.picture);
    const QString comment = QString::fromStdString(answer.comment);
    setReply(comment);
    // The computer's cell first: the player knows the cell just played.
    QStringList heard{moveInWords(QStringLiteral("Me"), answer.cell) + QLatin1Char(' ') +
                      moveInWords(QStringLiteral("after your"), cell) + QLatin1Char('.')};
    if (!finishIfOver(Stone::Computer, QStringLiteral("I won!!! Wanna play again?"),
                      m_computerScore)) {
        enter(Phase::PlayersTurn);
        announce(heard << comment);
        return;
    }
    // A stone that fills the board without a line is rated 0, and the comment on that asks the
    // player to move: the reply box shows it a moment, but a screen reader is not told it.
    if (!m_completedLines.isEmpty())
        heard << comment;
    announce(heard << m_reply << winningLinesInWords(m_completedLines)
                   << scoreInWords(m_computerScore, m_playerScore));
}

void Game::chooseDepth(int depth) {
    if (!canChooseDepth())
        return;
    if (isToday(Occasion::FoolsDay, m_services)) {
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
    if (style == m_style)
        return;
    m_style = style;
    emit styleChanged();
}

void Game::chooseSide(bool playsX) {
    if (!canChooseSide() || playsX == m_playerPlaysX)
        return;
    m_playerPlaysX = playsX;
    emit sideChanged();
}

void Game::takeUp(const Board& board, Phase phase) {
    for (int cell = 1; cell <= 9; ++cell) {
        const Stone stone = board[cell] == 1    ? Stone::Computer
                            : board[cell] == -1 ? Stone::Player
                                                : Stone::None;
        m_stones[cell] = stone;
        m_symbols[cell] = symbolOf(stone);
    }
    enter(phase);
}

Symbol Game::symbolOf(Stone stone) const {
    if (stone == Stone::None)
        return Symbol::None;
    return (stone == Stone::Player) == m_playerPlaysX ? Symbol::X : Symbol::O;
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
    m_symbols.at(cell) = symbolOf(stone);
    emit stonePlaced(cell, picture);
}

// Ends the game when `side` has just completed a line (its words, one more win) or filled the
// board. The line is tested first: a ninth stone that completes one is a win, not a draw.
bool Game::finishIfOver(Stone side, const QString& winWords, int& wins) {
    const Board now = board();
    const std::int16_t sideOnBoard = side == Stone::Computer ? 1 : -1;
    m_completedLines.clear();
    if (winner(now) == sideOnBoard) {
        for (const int line : completedLines(now, sideOnBoard))
            m_completedLines << line;
        emit linesCompleted(m_completedLines);
        setReply(winWords);
        ++wins;
    } else if (!hasEmptyCell(now)) {
        setReply(QStringLiteral("Draw..."));
    } else {
        return false;
    }
    enter(Phase::GameOver);
    return true;
}

// What the game's last announcement said is kept, for the player to hear again.
void Game::announce(QStringList sentences) {
    sentences.removeAll(QString());
    m_lastAnnouncement = sentences.join(QLatin1Char(' '));
    emit announced(m_lastAnnouncement);
}

} // namespace morvel
