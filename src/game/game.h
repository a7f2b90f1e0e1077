// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A game of noughts and crosses against the computer, apart from any window: the stones, the
// phase, the player's side, the thinking depth and the search style, the score, and what the
// computer says. The operations are what a player does; the signals say what changed, in the
// order it changes, for a window to show and a screen reader to tell.
//
// A game passes through the phases in this order:
//   Ready         as the program starts: the player may move or choose a side
//   PlayersTurn   after "New Game" or the computer's answer: the player moves
//   Thinking      from the player's stone to the computer's answer, or to the end
//   GameOver      after a line or a full board: the player may choose a side
// and "New Game" leads from any phase but Thinking to PlayersTurn.

#include "engine/board.h"
#include "engine/search.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

namespace morvel {

class GameServices;

enum class Phase { Ready, PlayersTurn, Thinking, GameOver };

// Whose stone lies on a cell, and the symbol it shows.
enum class Stone { None, Computer, Player };
enum class Symbol { None, X, O };

// How a game starts: the player plays X, at depth 5, and the computer rates single threats.
struct StartingSettings {
    bool playerPlaysX = true;
    std::int16_t depth = 5;
    const char* depthWord = " (OK)";
    SearchStyle style = SearchStyle::Singles;
};
inline constexpr StartingSettings startingSettings;

class Game : public QObject {
    Q_OBJECT
public:
    explicit Game(GameServices& services, QObject* parent = nullptr);

    Phase phase() const { return m_phase; }
    Stone stoneAt(int cell) const { return m_stones.at(cell); }
    Symbol symbolAt(int cell) const { return m_symbols.at(cell); }
    // The board in the engine's frame: the computer 1, the player -1.
    Board board() const;

    // What the player may do now. A cell takes a stone while the player is to move and it is
    // empty; the side is chosen before the first move and between games; nothing else waits for
    // the end of a game, but while the computer thinks only the style may change.
    bool canPlay(int cell) const;
    bool canChooseSide() const { return m_phase == Phase::Ready || m_phase == Phase::GameOver; }
    bool canStartNewGame() const { return m_phase != Phase::Thinking; }
    bool canChooseDepth() const { return m_phase != Phase::Thinking; }
    bool canClose() const { return m_phase != Phase::Thinking; }

    bool playerPlaysX() const { return m_playerPlaysX; }
    std::int16_t depth() const { return m_depth; }
    SearchStyle style() const { return m_style; }
    // "Thinking Depth: 3 (Very Easy)"; "Thinking Depth: 5 (OK)" until a depth is chosen.
    QString depthInWords() const;
    // What a sighted player sees of the game before any move: the reply, the depth and the side.
    QString welcomeInWords() const;
    // "You play X."
    QString sideInWords() const;

    int computerScore() const { return m_computerScore; }
    int playerScore() const { return m_playerScore; }
    // What the computer says in its reply box.
    QString reply() const { return m_reply; }
    // The last move or new game as it was announced, with the score; while the computer thinks,
    // what it says.
    QString lastAnnouncement() const;

    // A new game: the board is cleared, then `computerOpens` is asked who plays first.
    void newGame(const std::function<bool()>& computerOpens);
    // The player's stone on `cell`, and the computer's answer unless that ends the game. On an
    // occupied cell the player is told it is taken; once the game is over, how to start the next
    // one.
    void play(int cell);
    // The whole board in words, for the player to hear at once.
    QString boardInWords() const;
    // On 1 April every depth is 1.
    void chooseDepth(int depth);
    // Takes effect at once, also for the cells the computer has still to rate.
    void chooseStyle(SearchStyle style);
    void chooseSide(bool playsX);

    // Takes a game up where it stood: the stones on the board, none of them played or told, and
    // the phase.
    void takeUp(const Board& board, Phase phase);

signals:
    void newGameStarted(); // the board is empty, no line struck through
    void phaseChanged(Phase phase);
    void stonePlaced(int cell, int picture);
    void replyChanged(const QString& reply);
    void progressChanged(int cell); // the computer rates `cell`; 10 once every cell is rated
    void cellRated(int cell, const QString& rating);
    // The last stone completed these lines, 1 to 8 in the engine's order: one, or two at once.
    void linesCompleted(const QList<int>& lines);
    void depthChanged();
    void styleChanged();
    void sideChanged();
    // Words for a screen reader: all that happened in a move or a new game, or why a key did
    // nothing.
    void announced(const QString& words);

private:
    class Search;

    bool isPlayersTurn() const { return m_phase == Phase::Ready || m_phase == Phase::PlayersTurn; }

    void enter(Phase phase);
    void setReply(const QString& reply);
    void placeStone(int cell, Stone stone, int picture);
    bool finishIfOver(Stone side, const QString& winWords, int& wins);
    void announce(QStringList sentences);
    Symbol symbolOf(Stone stone) const;

    GameServices& m_services;
    Phase m_phase = Phase::Ready;
    std::array<Stone, 10> m_stones{};   // cells 1 to 9 row by row; index 0 unused
    std::array<Symbol, 10> m_symbols{}; // the same
    bool m_playerPlaysX = startingSettings.playerPlaysX;
    std::int16_t m_depth = startingSettings.depth;
    QString m_depthWord = QLatin1String(startingSettings.depthWord);
    SearchStyle m_style = startingSettings.style;
    int m_computerScore = 0;
    int m_playerScore = 0;
    QString m_reply = QStringLiteral("Welcome!!!\r\n");
    QString m_lastAnnouncement;
    QList<int> m_completedLines; // by the last stone
};

} // namespace morvel
