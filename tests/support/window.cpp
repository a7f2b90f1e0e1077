// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/window.h"

#include <QTimer>

namespace morvel::test {

Window::Window(TitleBars titleBars) {
    runtime.titleBars = titleBars == TitleBars::Own;
    form = std::make_unique<Form1>(runtime);
}

Window::~Window() {
    form.reset();
}

ImageBox* Window::cell(int index) const {
    return form->findChild<ImageBox*>(QStringLiteral("Image1(%1)").arg(index));
}

ImageBox* Window::board() const {
    return form->findChild<ImageBox*>(QStringLiteral("Image2"));
}

LineShape* Window::strike(int index) const {
    return form->findChild<LineShape*>(QStringLiteral("Line1(%1)").arg(index));
}

Label* Window::label(const char* name) const {
    return form->findChild<Label*>(QLatin1String(name));
}

Label* Window::depthButton(int index) const {
    return form->findChild<Label*>(QStringLiteral("Label7(%1)").arg(index));
}

TextBox* Window::replyBox() const {
    return form->findChild<TextBox*>(QStringLiteral("Text1"));
}

QRadioButton* Window::option(int index) const {
    return form->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(index));
}

QString Window::tags() const {
    QString cells;
    for (int i = 1; i <= 9; ++i) {
        const Stone stone = form->game().stoneAt(i);
        cells += stone == Stone::Computer ? 'X' : stone == Stone::Player ? 'O' : '.';
    }
    return cells;
}

QString Window::enabledCells() const {
    QStringList enabled;
    for (int i = 1; i <= 9; ++i) {
        if (cell(i)->isEnabled())
            enabled << QString::number(i);
    }
    return enabled.join(' ');
}

int Window::pictureOf(const ImageBox* image) const {
    return image->picture().number;
}

QString Window::state() const {
    bool depthOn = true, depthOff = true;
    for (int i = 1; i <= 8; ++i) {
        depthOn = depthOn && depthButton(i)->isEnabled();
        depthOff = depthOff && !depthButton(i)->isEnabled();
    }
    const bool newGame = label("Label5")->isEnabled();
    const bool sides = label("Label2")->isEnabled() && label("Label4")->isEnabled();
    const bool noSides = !label("Label2")->isEnabled() && !label("Label4")->isEnabled();
    const bool timer = form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive();
    QString emptyCells;
    for (int i = 1; i <= 9; ++i) {
        if (form->game().stoneAt(i) == Stone::None)
            emptyCells += (emptyCells.isEmpty() ? "" : " ") + QString::number(i);
    }
    const QString enabled = enabledCells();

    if (enabled == "1 2 3 4 5 6 7 8 9" && emptyCells == enabled && newGame && depthOn && sides &&
        !timer)
        return QStringLiteral("ready");
    if (enabled == emptyCells && !enabled.isEmpty() && newGame && depthOn && noSides && !timer)
        return QStringLiteral("player's turn");
    if (enabled.isEmpty() && !newGame && depthOff && noSides && !timer)
        return QStringLiteral("thinking");
    if (enabled.isEmpty() && newGame && depthOn && sides && timer)
        return QStringLiteral("game over");
    return QStringLiteral("cells %1 enabled, %2 empty; new game %3, depth %4, sides %5, timer %6")
        .arg(enabled, emptyCells)
        .arg(newGame)
        .arg(depthOn    ? "on"
             : depthOff ? "off"
                        : "mixed")
        .arg(sides     ? "on"
             : noSides ? "off"
                       : "mixed")
        .arg(timer);
}

void Window::click(QWidget* element) const {
    QTest::mouseClick(element, Qt::LeftButton);
}

void Window::setBoard(const QString& cells, Phase phase) const {
    form->game().takeUp(test::board(cells.toStdString()), phase);
}

bool noWindowLeft() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::topLevelWidgets().isEmpty();
}

} // namespace morvel::test
