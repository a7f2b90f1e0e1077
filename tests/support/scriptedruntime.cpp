// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/scriptedruntime.h"

#include "runtime/qtruntime.h"

#include <QWidget>

namespace morvel::test {

// Answers the program's runtime calls from queues and defaults, without chance or waiting. Each
// call is logged before its hook runs, so whatever the hook sets off comes later in the log.
ScriptedRuntime::ScriptedRuntime() {
    // The lambda keeps `this`, so a copy of the object would still draw from the original's
    // generator.
    draws.whenEmpty = [this] {
        return uniformFromBits(static_cast<std::uint32_t>(fallback()));
    };
}

float ScriptedRuntime::random() {
    ++drawCount;
    log << QStringLiteral("draw");
    return draws.next();
}

void ScriptedRuntime::reseed() {
    ++reseedCount;
    log << QStringLiteral("reseed");
}

BoxAnswer ScriptedRuntime::messageBox(QWidget&, const QString& text, BoxStyle style,
                                      const std::optional<QString>& title) {
    const ShownBox box{text, style, title};
    boxes.push_back(box);
    log << QStringLiteral("box ") + title.value_or(QStringLiteral("(no title)"));
    // The hook runs before the answers are read, so it can still queue the answer to this very
    // box.
    if (onBox)
        onBox(box);
    if (!answers.empty()) {
        const BoxAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return style.buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
}

void ScriptedRuntime::show(QWidget& window) {
    log << QStringLiteral("show");
    window.show();
}

void ScriptedRuntime::showActive(QWidget& window) {
    show(window);
    window.activateWindow();
}

void ScriptedRuntime::yield() {
    ++yieldCount;
    log << QStringLiteral("yield");
    if (onYield)
        onYield();
}

void ScriptedRuntime::sleep(int milliseconds) {
    sleeps.push_back(milliseconds);
    log << QStringLiteral("sleep %1").arg(milliseconds);
}

void ScriptedRuntime::end() {
    ended = true;
    log << QStringLiteral("end");
    // An exception leaves the function without returning, and unwinds to whoever catches it.
    throw ProgramEnded{};
}

} // namespace morvel::test
