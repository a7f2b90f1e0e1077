// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window: the board, "New Game", "About", the score box, the frame "AI" with the
// thinking depth, the reply box and the two search styles, and the two labels that pick a side.
//
// The state of a game lives in the elements: the board in the cells' tags, whose turn it is in
// the enabled states of the cells, "New Game", the depth buttons and the side labels, the side
// in the colour of "Play as X", the style in the option buttons. The window keeps only the depth,
// the computer's last comment and the two scores besides.
//
// The window is built from its design table (form1design.h). Its handlers live in files named
// after what they do: gameflow.cpp, computermove.cpp, statusdisplays.cpp, settings.cpp,
// startup.cpp and keyboard.cpp. Collaborators own their elements: the side choice
// its two labels, the strike lines their eight lines, the inspector link the inspector and its
// gesture.

#include "engine/movechoice.h"
#include "inspector/form2.h"
#include "ui/form1design.h"
#include "ui/inspectorlink.h"
#include "ui/strikelines.h"

#include <QWidget>

#include <array>
#include <memory>

class QRadioButton;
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

class Form1 : public QWidget, public MoveSettings {
    Q_OBJECT
public:
    explicit Form1(Runtime& runtime, QWidget* parent = nullptr);
    ~Form1() override;

    // The cell under the board's keyboard cursor, 1 to 9.
    int cursorCell() const { return m_cursor; }
    // What a screen reader was last told of a change.
    QString announced() const;

    // Start-up, run once before the window is first shown. On 18 October it ends the program.
    void load();

    // Reading the board and the small status displays.
    void gettable(Table& table) const;
    void chat(const QString& text);
    void score();
    void process(std::int16_t i);

    // -1 locks the board, "New Game" and the depth buttons; 0 unlocks them, the empty cells only.
    void lockit(std::int16_t flag);

    // Strikes through every completed line with freshly jittered strokes.
    void showwin();

    // The inspector window, loaded hidden first if it is not loaded; and unloading it.
    Form2& inspector() { return m_inspectorLink->inspector(); }
    Form2* loadedInspector() const { return m_inspectorLink->loaded(); }
    void unloadInspector() { m_inspectorLink->unload(); }

    // What the search reads at every node.
    std::int16_t maxdepth() const override { return m_maxdepth; }
    bool doubles() const override;

    bool playerPlaysX() const override;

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

    // Event handlers.
    // The phases of a game, as the window's state table names them.
    enum class Phase { Ready, PlayersTurn, Thinking, GameOver };
    Phase phase() const;
    void enter(Phase phase);

    void cellClick(int index);
    bool finishIfOver(const Table& table, std::int16_t side, const QString& winWords,
                      std::int16_t& wins);
    void newGameClick();
    void playAsXClick();
    void playAsOClick();
    void depthClick(int index);
    void timerTick();
    void aboutClick();

    // What a screen reader hears of a change: the sentences, one after the other.
    void announce(const QStringList& sentences);
    // The same for the game's moves, new games and endings, kept to be said again.
    void tell(QStringList sentences);
    void repeatTold();
    void playByKey(int cell);
    void showKeyList();
    void announce(const QString& sentence) { announce(QStringList{sentence}); }
    static QString stoneInWords(const QString& who, bool x, int cell);
    QString scoreInWords() const;

    // The computer's move on `table`, shown on the window; the chosen cell.
    std::int16_t computerMove(const Table& table);
    class MoveAdapter;

    Runtime& m_runtime;

    std::int16_t m_maxdepth = startDepth;
    QString m_reply;
    QString m_toldOfTheGame; // what a screen reader was last told of the game
    std::int16_t m_myscore = 0;
    std::int16_t m_yourscore = 0;

    QWidget*
        m_clientArea; // where the elements lie: the whole window, or the area below its title bar
    QTimer* m_timer1; // makes "New Game" flash between games
    Frame* m_frame1;  // the frame "AI"
    QRadioButton* m_option2;              // "Singles"
    QRadioButton* m_option1;              // "Doubles"
    TextBox* m_text1;                     // the reply box
    std::array<ButtonLabel*, 9> m_label7; // the depth buttons 1 to 8 (index 0 unused)
    Label* m_label1;                      // the depth caption
    Label* m_label8;                      // the progress indicator
    ButtonLabel* m_label4;                // "Play as O"
    ButtonLabel* m_label2;                // "Play as X"
    SideChoice* m_sides;                  // the two above
    ButtonLabel* m_label6;                // "About"
    ButtonLabel* m_label5;                // "New Game"
    StrikeLines m_strikeLines;            // the strike lines Line1(1) to Line1(8)
    std::array<ImageBox*, 10> m_image1;   // the cells 1 to 9 (index 0 unused)
    Label* m_label3;                      // the score box
    ImageBox* m_image2;                   // the board picture

    Announcer* m_announcer; // tells a screen reader what changed

    QList<QWidget*> m_keyboardOrder;                // where Tab goes, in reading order
    int m_cursor = 1;                               // the board's keyboard cursor
    std::unique_ptr<InspectorLink> m_inspectorLink; // the inspector and its gesture
};

} // namespace morvel
