// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/messagebox.h"

#include "runtime/runtime.h"

namespace morvel {

namespace {

QMessageBox::Icon iconOf(int style) {
    switch (style & boxstyle::iconMask) {
    case boxstyle::critical:
        return QMessageBox::Critical;
    case boxstyle::question:
        return QMessageBox::Question;
    case boxstyle::information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

void configureMessageBox(QMessageBox& box, const QString& text, int style,
                         const std::optional<QString>& title) {
    box.setText(text);
    box.setWindowTitle(title.value_or(programName));
    box.setIcon(iconOf(style));
    if ((style & boxstyle::buttonsMask) == boxstyle::yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.setWindowModality(Qt::ApplicationModal);
    if (style & boxstyle::systemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
}

int answerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes:
        return boxanswer::yes;
    case QMessageBox::No:
        return boxanswer::no;
    default:
        return boxanswer::ok;
    }
}

} // namespace morvel
