// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window: the board, "New Game", "About", the score box, the frame "AI" with the
// thinking depth, the reply box and the two search styles, and the two labels that pick a side.
//
// The game itself is a model (game/game.h): the window shows what it holds and passes it what the
// player does. The window is built from its design table (mainwindowdesign.h). Its parts live in
// files named after what they do: gamedisplay.cpp shows the game, playeractions.cpp passes on the
// player's clicks, windowboxes.cpp opens the boxes of start-up and "About", and keyboard.cpp
// answers the keys. Views own their elements: the board view its picture, cells, cursor and
// strike lines, the side choice its two labels, the inspector link the inspector and its
// gesture.

#include "game/game.h"
#include "inspector/inspector.h"
#include "ui/inspectorlink.h"
#include "ui/mainwindowdesign.h"
#include "ui/windowgameservices.h"

#include <QWidget>

#include <array>
#include <memory>

class QRadioButton;
class QTimer;

namespace morvel {

class Announcer;
class BoardView;
class ButtonLabel;
class Frame;
class ImageBox;
class Label;
class Runtime;
class SideChoice;
class TextBox;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(Runtime& runtime, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The cell under the board's keyboard cursor, 1 to 9.
    int cursorCell() const;
    // What a screen reader was last told of a change.
    QString lastAnnouncement() const;

    Game& game() { return m_game; }
    const Game& game() const { return m_game; }

    // Run once before the window is first shown: the inspector loaded hidden, a board picture,
    // and the boxes of the day. On the day off it ends the program.
    void prepareToShow();

    // The score box and the progress indicator, as the game has them.
    void showScore();
    void showProgress(int cell);

    // The inspector window, loaded hidden first if it is not loaded; and unloading it.
    Inspector& inspector() { return m_inspectorLink->inspector(); }
    Inspector* loadedInspector() const { return m_inspectorLink->loaded(); }
    void unloadInspector() { m_inspectorLink->unload(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildWindow();
    void bind(const ElementDesign& design, QWidget* element);
    void setUpKeyboard();

    // What the player does, passed on to the game.
    void playCell(int cell);
    void newGameClick();
    void aboutClick();
    void showKeyList();

    // The game as the window shows it, as it changes.
    void showGame();
    void showPhase(Phase phase);
    void showNewGame();
    void showStone(int cell, int picture);
    void showDepth();
    void flashNewGame();

    // What a screen reader hears of a change.
    void announce(const QString& sentence);

    Runtime& m_runtime;
    WindowGameServices m_services;
    Game m_game;

    // Where the elements lie: the whole window, or the area below its own title bar.
    QWidget* m_clientArea = nullptr;
    QTimer* m_flashTimer = nullptr;                // makes "New Game" flash between games
    Frame* m_aiFrame = nullptr;                    // the frame "AI"
    TextBox* m_replyBox = nullptr;                 // the reply box
    std::array<ButtonLabel*, 9> m_depthButtons{};  // the depth buttons 1 to 8 (index 0 unused)
    Label* m_depthCaption = nullptr;               // the depth caption
    Label* m_progress = nullptr;                   // the progress indicator
    ButtonLabel* m_playAsO = nullptr;              // "Play as O"
    ButtonLabel* m_playAsX = nullptr;              // "Play as X"
    SideChoice* m_sides = nullptr;                 // the two above
    ButtonLabel* m_newGame = nullptr;              // "New Game"
    std::array<QRadioButton*, 2> m_styleOptions{}; // "Doubles" and "Singles"
    Label* m_scoreBox = nullptr;                   // the score box
    BoardView* m_board = nullptr;                  // the board picture, cells and strike lines

    Announcer* m_announcer = nullptr; // tells a screen reader what changed

    QList<QWidget*> m_keyboardOrder;                // where Tab goes, in reading order
    bool m_welcomed = false;                        // once the window has first been active
    std::unique_ptr<InspectorLink> m_inspectorLink; // the inspector and its gesture
};

} // namespace morvel
