// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/program.h"

#include "ui/form1.h"
#include "ui/resources.h"

#include <QApplication>

namespace morvel {

int runProgram(Runtime& runtime) {
    QApplication::setApplicationName(QStringLiteral("Morvel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Morvel"));
    QApplication::setWindowIcon(programIcon()); // every window: the boxes and the inspector too

    Form1 form(runtime);
    form.load();
    form.show();
    return QApplication::exec();
}

} // namespace morvel
