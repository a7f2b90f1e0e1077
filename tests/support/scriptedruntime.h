// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The runtime double: queued random numbers, a fixed date, queued message-box answers recorded
// with their text, style and title, recorded sleeps, and a yield that runs a hook. Every call is
// also written to one log, so a test can check the order of what happened.

#include "runtime/runtime.h"
#include "support/randomqueue.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <random>
#include <vector>

namespace morvel::test {

struct ShownBox {
    QString text;
    BoxStyle style;
    std::optional<QString> title;
};

// Thrown by end(), which must not return.
struct ProgramEnded {};

class ScriptedRuntime : public Runtime {
public:
    ScriptedRuntime();

    float random() override;
    void reseed() override;
    MonthDay today() const override { return date; }
    BoxAnswer messageBox(QWidget& owner, const QString& text, BoxStyle style,
                         const std::optional<QString>& title = std::nullopt) override;
    void show(QWidget& window) override;
    void showActive(QWidget& window) override;
    bool ownTitleBars() override { return titleBars; }
    void yield() override;
    void sleep(int milliseconds) override;
    [[noreturn]] void end() override;

    // Draws come from here first; once it is empty, from a generator with a fixed seed.
    RandomQueue draws;
    std::mt19937 fallback{20261222};
    int drawCount = 0;
    int reseedCount = 0;

    MonthDay date{3, 15};
    bool titleBars = false;

    // Answers come from here first; once it is empty, No for a Yes/No box and OK otherwise.
    std::deque<BoxAnswer> answers;
    std::vector<ShownBox> boxes;
    std::function<void(const ShownBox&)> onBox;

    std::function<void()> onYield;
    int yieldCount = 0;
    std::vector<int> sleeps;

    bool ended = false;
    QStringList log;
};

} // namespace morvel::test
