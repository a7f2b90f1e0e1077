// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the command line, opens the windowing system and runs the program on the real runtime.

#include "runtime/qtruntime.h"
#include "platform/startupfailure.h"
#include "startup/commandline.h"
#include "startup/program.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// What the platform said while the application object was being made.
QStringList& startupComplaints() {
    static QStringList complaints;
    return complaints;
}

// The X display that Qt opens: the one -display names, or DISPLAY.
QString& xDisplay() {
    static QString display;
    return display;
}

[[noreturn]] void failStartup(const QString& platformWithoutScreen = {}) {
    const morvel::StartupEnvironment environment{
        xDisplay(), qEnvironmentVariable("WAYLAND_DISPLAY"), platformWithoutScreen};
    const QString line = morvel::startupFailure(startupComplaints(), environment);
    std::fprintf(stderr, "%s\n", qPrintable(line));
    std::_Exit(EXIT_FAILURE);
}

// Until the application object stands, the platform's complaints are held back; a failure to
// open the windowing system ends the program with one line that says why, instead of an abort.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    startupComplaints() << message;
    if (type == QtFatalMsg)
        failStartup();
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<int> status = morvel::answerCommandLine(arguments))
        return *status;
    xDisplay() = morvel::displayOption(arguments);
    if (xDisplay().isEmpty())
        xDisplay() = qEnvironmentVariable("DISPLAY");

    // The program keeps no session state; a session manager left over from another session
    // would only delay the start or end it.
    qunsetenv("SESSION_MANAGER");
    qInstallMessageHandler(startupMessages);
    QApplication application(argc, argv);
    if (QGuiApplication::screens().isEmpty())
        failStartup(QGuiApplication::platformName());
    qInstallMessageHandler(nullptr);

    morvel::QtRuntime runtime;
    return morvel::runProgram(runtime);
}
