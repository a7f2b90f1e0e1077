// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a message box's style and title become a QMessageBox, and which answer its button gives.

#include "runtime/runtime.h"

#include <QMessageBox>

#include <optional>

namespace morvel {

// A message box that shows every line of its text whole, however wide: Qt's wraps its lines at
// half the screen's width, and on a small or scaled screen breaks them inside their words.
class MessageBox : public QMessageBox {
public:
    explicit MessageBox(QWidget* owner);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void keepLinesWhole();

    bool m_linesKeptWhole = false;
};

void configureMessageBox(QMessageBox& box, const QString& text, BoxStyle style,
                         const std::optional<QString>& title);

BoxAnswer answerOf(QMessageBox::StandardButton button);

// Opens the box with its client area centred on its owner's, where the window system lets a
// program place its windows. Qt's own guess at the frames puts it a title bar's height too high.
void centreOnOwner(QMessageBox& box, const QWidget& owner);

} // namespace morvel
