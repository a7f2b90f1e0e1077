// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The services the program takes from its platform: everything that can wait, block, end the
// program or differ between runs. QtRuntime is the real one; the tests script a double.

#include <QString>

#include <optional>

class QWidget;

namespace morvel {

// The program's name: the main window's title, the title of a box that names none, the
// application's name.
inline const QString programName = QStringLiteral("Morvel");

struct MonthDay {
    int month; // 1 to 12
    int day;   // 1 to 31
};

// What a message box looks like: its buttons, its icon, and whether it stays above every window.
enum class BoxButtons { Ok, YesNo };
enum class BoxIcon { None, Critical, Question, Information };

struct BoxStyle {
    BoxButtons buttons = BoxButtons::Ok;
    BoxIcon icon = BoxIcon::None;
    bool systemModal = false;

    friend bool operator==(const BoxStyle&, const BoxStyle&) = default;
};

// The button a box was closed with.
enum class BoxAnswer { Ok, Yes, No };

class Runtime {
public:
    virtual ~Runtime() = default;

    // A uniform single-precision number in [0, 1); never 1.
    virtual float random() = 0;
    // Reseeds the generator from the time of day, so that later draws differ between runs.
    virtual void reseed() = 0;
    virtual MonthDay today() const = 0;
    // A modal box that belongs to `owner`, the window that asks: the window system keeps it above
    // that window. Returns the answer. Without a title the box bears the program's name.
    virtual BoxAnswer messageBox(QWidget& owner, const QString& text, BoxStyle style,
                                 const std::optional<QString>& title = std::nullopt) = 0;
    // Shows a window and returns once the window system has exposed it and it is painted, or
    // after a second at the most.
    virtual void show(QWidget& window) = 0;
    // The same for a window opened by a key, which is activated as well, and returns once it is
    // active too: a screen reader that hears of the activation late takes the focus inside the
    // window over without a word.
    virtual void showActive(QWidget& window) = 0;
    // Whether the windows bear title bars the program draws: where the platform's own would offer
    // to maximise a window of fixed size.
    virtual bool ownTitleBars() = 0;
    // Decorates a window or a box never shown, with a title bar of the program's own where the
    // windows bear one; where its elements lie.
    QWidget& decorate(QWidget& window);
    // Runs the pending events of every window before it returns.
    virtual void yield() = 0;
    // Blocks the player: no input, timer or repaint runs meanwhile, but a screen reader is
    // answered.
    virtual void sleep(int milliseconds) = 0;
    // Ends the program at once.
    [[noreturn]] virtual void end() = 0;
};

// Whether today is the given month and day, whatever the year.
inline bool isToday(const Runtime& runtime, int month, int day) {
    const MonthDay today = runtime.today();
    return today.month == month && today.day == day;
}

} // namespace morvel
