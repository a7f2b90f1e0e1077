// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keys the window answers, as the player reads of them: in --help, and, written out by
// tools/keytable, in the manual page and the README. The window's shortcuts, the keys it answers
// wherever the focus is, are the rows' shortcuts (keyboard.cpp).

#include <QtCore/qnamespace.h>

#include <array>

namespace morvel {

enum class KeyAction { None, NewGame, Close, RepeatAnnouncement, ReadBoard, ListKeys };

struct Shortcut {
    int key = 0; // Qt::Key; 0 for none
    Qt::KeyboardModifiers modifiers{};
    bool withOrWithoutShift = false;
};

struct KeyHelp {
    const char* keys = nullptr;
    const char* what = nullptr; // what they do, as an instruction
    KeyAction action = KeyAction::None;
    std::array<Shortcut, 2> shortcuts{};
};

inline constexpr std::array<KeyHelp, 9> keyTable{{
    {"1 to 9",
     "play that cell, row by row from the top left, and leave the board's cursor where it is; "
     "with or without Shift (the top row of an AZERTY keyboard plays shifted or not), "
     "and on the keypad"},
    {"arrows, Home, End", "move the board's cursor, a dotted frame, over all nine cells, occupied "
                          "ones included; Home and End go to the first and the last cell"},
    {"Space, Return", "play the cell under the cursor; on any other element, press it"},
    {"Tab, Shift+Tab", "move the focus through the board (one stop), \"New Game\", \"About\", the "
                       "depth buttons, \"Doubles\", \"Singles\", \"Play as X\" and \"Play as O\"; "
                       "a disabled one is passed over (the sides while a game goes on); a click "
                       "never moves it, and while you play it stays on the board"},
    {"Ctrl+N", "\"New Game\"", KeyAction::NewGame, {{{Qt::Key_N, Qt::ControlModifier}}}},
    {"Ctrl+Q",
     "close the window, as its close button does; not while the computer thinks",
     KeyAction::Close,
     {{{Qt::Key_Q, Qt::ControlModifier, true}}}},
    {"R",
     "tell a screen reader again the last move, new game or end of a game, with the score",
     KeyAction::RepeatAnnouncement,
     {{{Qt::Key_R, {}, true}}}},
    {"B",
     "tell a screen reader the whole board, row by row",
     KeyAction::ReadBoard,
     {{{Qt::Key_B, {}, true}}}},
    // Ctrl+? is Shift's on most layouts, and unshifted on some.
    {"Ctrl+?, F1",
     "list these keys in a window of their own, which Escape closes; F1 on \"Doubles\" or "
     "\"Singles\" tells a screen reader the style's tool tip instead",
     KeyAction::ListKeys,
     {{{Qt::Key_Question, Qt::ControlModifier, true}, {Qt::Key_F1, {}, true}}}},
}};

} // namespace morvel
