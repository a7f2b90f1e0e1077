// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The real main window on the runtime double, with its elements found by their design names.

#include "elements/imagebox.h"
#include "elements/label.h"
#include "elements/lineshape.h"
#include "elements/textbox.h"
#include "inspector/inspector.h"
#include "support/boards.h"
#include "support/elements.h"
#include "support/scriptedruntime.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace morvel::test {

// Whose title bars the windows bear: the platform's, or the program's own.
enum class TitleBars { Platform, Own };

class Window {
public:
    explicit Window(TitleBars titleBars = TitleBars::Platform);
    ~Window();

    ScriptedRuntime runtime;
    std::unique_ptr<MainWindow> mainWindow;

    template <typename T = QWidget> T* element(DesignElement which) const {
        return test::element<T>(*mainWindow, which);
    }
    template <typename T = QWidget> T* element(Element which, int number = 0) const {
        return test::element<T>(*mainWindow, which, number);
    }
    ImageBox* cell(int index) const { return element<ImageBox>(Element::Cell, index); }
    ImageBox* board() const { return element<ImageBox>(Element::Board); }
    LineShape* strike(int index) const { return element<LineShape>(Element::StrikeLine, index); }
    Label* label(Element which) const { return element<Label>(which); }
    Label* depthButton(int index) const { return element<Label>(Element::DepthButton, index); }
    TextBox* replyBox() const { return element<TextBox>(Element::Reply); }
    QRadioButton* option(Element which) const { return element<QRadioButton>(which); }
    QTimer* flashTimer() const { return test::flashTimer(*mainWindow); }

    QString reply() const { return replyBox()->text(); }
    QString stones() const; // the game's board as nine characters, as boards are written in tests
    QChar stone(int cell) const { return stones().at(cell - 1); } // 'C', 'P' or '.'
    QString enabledCells() const;                                 // e.g. "1 2 5"

    // The number of the picture a cell or the board shows, 0 for none.
    int pictureOf(const ImageBox* image) const;
    int pictureOf(int cellIndex) const { return pictureOf(cell(cellIndex)); }

    // Which of the state table's rows the enabled states match: "ready", "player's turn",
    // "thinking", "game over", or a description of the mismatch, also with the game's phase.
    QString state() const;

    void click(QWidget* element) const;
    void clickCell(int index) const { click(cell(index)); }
    // The window as the game tells it that the last stone completed `lines`.
    void completeLines(const QList<int>& lines) const {
        emit mainWindow->game().linesCompleted(lines);
    }
    // Takes the game up with the stones of `cells` (no pictures) in `phase`.
    void setBoard(const QString& cells, Phase phase = Phase::Ready) const;

private:
    QString shownState() const;
};

// True when no top-level widget is left once deferred deletions have run.
bool noWindowLeft();

} // namespace morvel::test
