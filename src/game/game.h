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
#include "engine/movechoice.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

namespace morvel {

class GameServices;

enum class Phase { Ready, PlayersTurn, Thinking, GameOver };

// Whose stone lies on a cell.
enum class Stone { None, Computer, Player };

// How the computer rates a threat: a single open line, or two at once.
enum class SearchStyle { Singles, Doubles };

inline constexpr int startDepth = 5;

class Game : public QObject, public MoveSettings {
    Q_OBJECT
public:
    explicit Game(GameServices& services, QObject* parent = nullptr);

    Phase phase() const { return m_phase; }
    Stone stoneAt(int cell) const { return m_stones.at(cell); }
    // The board in the engine's frame: the computer 1, the player -1.
    Table table() const;
    // Whether the player may put a stone on the cell now.
    bool isOpen(int cell) const;
    // Whether the player may choose a side now: before the first move, and between games.
    bool canChooseSide() const { return m_phase == Phase::Ready || m_phase == Phase::GameOver; }

    bool playerPlaysX() const override { return m_playerPlaysX; }
    std::int16_t maxdepth() const override { return m_depth; }
    bool doubles() const override { return m_style == SearchStyle::Doubles; }
    SearchStyle style() const { return m_style; }
    // "Thinking Depth: 3 (Very Easy)"; "Thinking Depth: 5 (OK)" until a depth is chosen.
    QString depthInWords() const;

    int computerScore() const { return m_computerScore; }
    int playerScore() const { return m_playerScore; }
    // What the computer says in its reply box.
    QString reply() const { return m_reply; }
    // The last move or new game as it was told, with the score; while the computer thinks,
    // what it says.
    QString toldAgain() const;

    // A new game: the board is cleared, then `computerOpens` is asked who plays first.
    void newGame(const std::function<bool()>& computerOpens);
    // The player's stone on `cell`, and the computer's answer unless that ends the game.
    void play(int cell);
    // On 1 April every depth is 1.
    void chooseDepth(int depth);
    // Takes effect at once, also for the cells the computer has still to rate.
    void chooseStyle(SearchStyle style);
    void chooseSide(bool playsX);

    // Takes a game up where it stood: the stones on the board, none of them played or told, and
    // the phase.
    void takeUp(const Table& table, Phase phase);

signals:
    void newGameStarted(); // the board is empty, no line struck through
    void phaseChanged(Phase phase);
    void stonePlaced(int cell, int picture);
    void replyChanged(const QString& reply);
    void progressChanged(int cell); // the computer rates `cell`; 10 once every cell is rated
    void cellRated(int cell, const QString& rating);
    void linesCompleted(); // the last stone completed one line or two
    void depthChanged();
    void sideChanged();
    void told(const QString& words); // all that happened in a move or a new game, in words

private:
    class Search;

    void enter(Phase phase);
    void setReply(const QString& reply);
    void placeStone(int cell, Stone stone, int picture);
    bool finishIfOver(Stone side, const QString& winWords, int& wins);
    void tell(QStringList sentences);

    GameServices& m_services;
    Phase m_phase = Phase::Ready;
    std::array<Stone, 10> m_stones{}; // cells 1 to 9 row by row; index 0 unused
    bool m_playerPlaysX = true;
    std::int16_t m_depth = startDepth;
    QString m_depthWord = QStringLiteral(" (OK)");
    SearchStyle m_style = SearchStyle::Singles;
    int m_computerScore = 0;
    int m_playerScore = 0;
    QString m_reply = QStringLiteral("Welcome!!!\r\n");
    QString m_told;
};

} // namespace morvel
