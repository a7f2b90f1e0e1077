// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/runtime.h"

#include <random>

namespace morvel {

class QtRuntime : public Runtime {
public:
    QtRuntime();

    float random() override;
    void reseed() override;
    MonthDay today() const override;
    BoxAnswer messageBox(QWidget& owner, const QString& text, BoxStyle style,
                         const std::optional<QString>& title = std::nullopt) override;
    void show(QWidget& window) override;
    void showActive(QWidget& window) override;
    bool ownTitleBars() override;
    void yield() override;
    void sleep(int milliseconds) override;
    [[noreturn]] void end() override;

private:
    std::mt19937 m_generator;
    std::optional<bool> m_ownTitleBars; // asked of the platform once
};

// A uniform number in [0, 1) from the top 24 bits of one 32-bit output: exactly representable
// in single precision and never 1.
float uniformFromBits(std::uint32_t bits);

} // namespace morvel
