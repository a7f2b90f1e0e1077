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
// player's clicks, startup.cpp and keyboard.cpp. Collaborators own their elements: the side
// choice its two labels, the strike lines their eight lines, the inspector link the inspector and
// its gesture.

#include "game/game.h"
#include "inspector/inspector.h"
#include "ui/gameservicesonruntime.h"
#include "ui/inspectorlink.h"
#include "ui/mainwindowdesign.h"
#include "ui/strikelines.h"

#include <QWidget>

#include <array>
#include <memory>

class QTimer;

namespace morvel {

class Announcer;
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
    int cursorCell() const { return m_cursor; }
    // What a screen reader was last told of a change.
    QString announced() const;

    Game& game() { return m_game; }
    const Game& game() const { return m_game; }

    // Start-up, run once before the window is first shown. On 18 October it ends the program.
    void load();

    // The score box and the progress indicator, as the game has them.
    void showScore();
    void showProgress(int cell);

    // Strikes through every completed line with freshly jittered strokes.
    void strikeCompletedLines();

    // The inspector window, loaded hidden first if it is not loaded; and unloading it.
    Inspector& inspector() { return m_inspectorLink->inspector(); }
    Inspector* loadedInspector() const { return m_inspectorLink->loaded(); }
    void unloadInspector() { m_inspectorLink->unload(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void bind(const ElementDesign& design, QWidget* element);
    void setUpKeyboard();
    void moveCursor(int cell);

    // What the player does, passed on to the game.
    void cellClick(int index);
    void newGameClick();
    void aboutClick();
    void playByKey(int cell);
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
    GameServicesOnRuntime m_services;
    Game m_game;

    QWidget*
        m_clientArea; // where the elements lie: the whole window, or the area below its title bar
    QTimer* m_flashTimer;                       // makes "New Game" flash between games
    Frame* m_aiFrame;                           // the frame "AI"
    TextBox* m_replyBox;                        // the reply box
    std::array<ButtonLabel*, 9> m_depthButtons; // the depth buttons 1 to 8 (index 0 unused)
    Label* m_depthCaption;                      // the depth caption
    Label* m_progress;                          // the progress indicator
    ButtonLabel* m_playAsO;                     // "Play as O"
    ButtonLabel* m_playAsX;                     // "Play as X"
    SideChoice* m_sides;                        // the two above
    ButtonLabel* m_newGame;                     // "New Game"
    StrikeLines m_strikeLines;                  // the strike lines of the eight lines
    std::array<ImageBox*, 10> m_cells;          // the cells 1 to 9 (index 0 unused)
    Label* m_scoreBox;                          // the score box
    ImageBox* m_board;                          // the board picture

    Announcer* m_announcer; // tells a screen reader what changed

    QList<QWidget*> m_keyboardOrder;                // where Tab goes, in reading order
    int m_cursor = 1;                               // the board's keyboard cursor
    std::unique_ptr<InspectorLink> m_inspectorLink; // the inspector and its gesture
};

} // namespace morvel
