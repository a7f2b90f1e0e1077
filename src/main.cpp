// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the command line, checks what start-up is given, opens the windowing system and runs the
// program on the real runtime.

#include "platform/defaultface.h"
#include "platform/fontconfigload.h"
#include "platform/startupfailure.h"
#include "runtime/qtruntime.h"
#include "startup/commandline.h"
#include "startup/program.h"
#include "startup/qtoptions.h"
#include "startup/startupcheck.h"
#include "startup/startupwatch.h"

#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// What the platform said while the application object was being made.
QStringList& startupComplaints() {
    static QStringList complaints;
    return complaints;
}

// What Qt is asked to open: the X display that the last -display names, or DISPLAY, and the
// platform plugin it tries first.
morvel::StartupEnvironment& asked() {
    static morvel::StartupEnvironment environment;
    return environment;
}

[[noreturn]] void failStartup(const QString& platformWithoutScreen = {}) {
    morvel::StartupEnvironment environment = asked();
    environment.platformWithoutScreen = platformWithoutScreen;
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

// Each thread of Qt's and of GLib's holds a few files open, and some abort when they cannot
// open one; a session's soft limit may lie well below what the system allows.
void raiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    QList<QByteArray> givenArguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
        givenArguments << QByteArray(argv[i]);
    }
    if (const std::optional<int> status = morvel::answerCommandLine(arguments))
        return *status;
    morvel::QtArguments qt = morvel::qtArguments(givenArguments);
    for (const QString& line : qt.ignored)
        std::fprintf(stderr, "%s\n", qPrintable(line));
    raiseOpenFileLimit();
    if (const std::optional<morvel::Refusal> refusal = morvel::refusal(qt)) {
        std::fprintf(stderr, "%s\n", qPrintable(refusal->line));
        return refusal->status;
    }
    asked().display = qt.display.value_or(QString());
    if (asked().display.isEmpty())
        asked().display = qEnvironmentVariable("DISPLAY");
    asked().waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    asked().askedPlatform = morvel::askedPlatforms(qt).value(0);

    std::vector<char*> qtArgv;
    for (QByteArray& argument : qt.handedOn)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArgv.size()) - 1;

    // The program keeps no session state; a session manager left over from another session
    // would only delay the start or end it.
    qunsetenv("SESSION_MANAGER");
    const QString platform = asked().askedPlatform;
    const bool wayland = platform.startsWith(QLatin1String("wayland"));
    morvel::StartupWatch watch(
        {.xDisplay = wayland ? QString() : asked().display,
         .waylandDisplay = platform == QLatin1String("xcb") ? QString() : asked().waylandDisplay,
         .runtimeDirectory = qEnvironmentVariable("XDG_RUNTIME_DIR"),
         .sessionBus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
         .waylandFirst = wayland},
        std::chrono::seconds(20));
    morvel::FontconfigLoad fontconfigLoad;
    qInstallMessageHandler(startupMessages);
    QApplication application(qtArgc, qtArgv.data());
    if (QGuiApplication::screens().isEmpty())
        failStartup(QGuiApplication::platformName());
    qInstallMessageHandler(nullptr);
    fontconfigLoad.wait();
    morvel::nameDefaultFaceByItsFamily();

    // Start-up is over once the program has answered for a while with its window shown: the
    // accessibility bus is connected to as the session bus gives its address, in the first
    // events.
    QTimer::singleShot(0, [&watch] { QTimer::singleShot(2000, [&watch] { watch.settle(); }); });
    morvel::QtRuntime runtime;
    return morvel::runProgram(runtime);
}
