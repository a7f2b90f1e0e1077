// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as the computer's move choice sees it.

#include "elements/imagebox.h"
#include "inspector/form2.h"
#include "runtime/runtime.h"
#include "ui/form1.h"
#include "ui/resources.h"

namespace morvel {

namespace {

// The runtime's random numbers, as the move choice draws them.
class RuntimeChance : public Chance {
public:
    explicit RuntimeChance(Runtime& runtime)
        : m_runtime(runtime) {}
    void reseed() override { m_runtime.reseed(); }
    float draw() override { return m_runtime.random(); }

private:
    Runtime& m_runtime;
};

class CommentTable : public CommentTexts {
public:
    std::string comment(int number) const override { return morvel::comment(number).toStdString(); }
};

} // namespace

// The window as the move choice sees it.
class Form1::MoveAdapter : public MoveView {
public:
    explicit MoveAdapter(Form1& window)
        : m_window(window) {}

    void showText(const std::string& text) override { m_window.chat(QString::fromStdString(text)); }
    void advanceProgress(std::int16_t cell) override { m_window.process(cell); }
    void yieldToEvents() override { m_window.m_runtime.yield(); }
    void writeInspector(int box, const std::string& text) override {
        m_window.inspector().setBoxText(box, QString::fromStdString(text));
    }
    void markCell(std::int16_t cell) override {
        m_window.m_image1[cell]->setTag(QStringLiteral("1"));
    }
    void showPicture(std::int16_t cell, int number) override {
        m_window.m_image1[cell]->setPicture(picture(number));
    }
    void setReply(const std::string& text) override {
        m_window.m_reply = QString::fromStdString(text);
    }

private:
    Form1& m_window;
};

std::int16_t Form1::computerMove(const Table& table) {
    MoveAdapter view(*this);
    RuntimeChance chance(m_runtime);
    const CommentTable comments;
    return majormove(table, {*this, view, chance, comments});
}

} // namespace morvel
