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

void Form1::showText(const std::string& text) {
    chat(QString::fromStdString(text));
}

void Form1::advanceProgress(std::int16_t cell) {
    process(cell);
}

void Form1::yieldToEvents() {
    m_runtime.yield();
}

void Form1::writeInspector(int box, const std::string& text) {
    inspector().setBoxText(box, QString::fromStdString(text));
}

void Form1::markCell(std::int16_t cell) {
    m_image1[cell]->setTag(QStringLiteral("1"));
}

void Form1::showPicture(std::int16_t cell, int number) {
    m_image1[cell]->setPicture(picture(number));
}

void Form1::reseed() {
    m_runtime.reseed();
}

float Form1::draw() {
    return m_runtime.random();
}

std::string Form1::comment(int number) {
    return morvel::comment(number).toStdString();
}

void Form1::setReply(const std::string& text) {
    m_reply = QString::fromStdString(text);
}

} // namespace morvel
