// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/program.h"

#include "runtime/runtime.h"
#include "ui/mainwindow.h"

#include <QApplication>

#ifndef MORVEL_APP_ID
#error "MORVEL_APP_ID must be defined by the build"
#endif

namespace morvel {

// Sets the application's names first, then prepares and shows a main window that lives on this
// stack frame until the event loop returns.
int runProgram(Runtime& runtime) {
    QApplication::setApplicationName(programName);
    // Under Wayland Qt sends this as the window's app id, which desktops match to the desktop
    // entry for its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MORVEL_APP_ID));

    MainWindow window(runtime);
    window.prepareToShow();
    window.show();
    return QApplication::exec();
}

} // namespace morvel
