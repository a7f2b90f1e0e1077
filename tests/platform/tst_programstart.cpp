// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program as a terminal runs it: its options without a display, the one line it
// prints for each way the windowing system can fail to open, and what it makes of what start-up
// is given on a working X server (run it inside on-xvfb and on-openbox): the line, the status,
// the window on the screen, what it loads to show it, and no process left behind.

#include <QFile>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

struct Run {
    int status;
    QString out;
    QString err;
};

// An X display that no server on this machine holds: no socket and no lock file of its number.
QString goneDisplay() {
    for (int number = 900;; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}

// `variables` as name, value, name, value...; an empty value unsets one.
QMap<QString, QString> variablesFrom(const QStringList& variables) {
    QMap<QString, QString> map;
    for (qsizetype i = 0; i + 1 < variables.size(); i += 2)
        map.insert(variables[i], variables[i + 1]);
    return map;
}

// The program started in a process group of its own, so that whatever it leaves can be found.
struct Started {
    QProcess program;
    QTemporaryDir runtimeFolder; // private, as a session's is

    // No display at all unless `onTheDisplay` keeps this session's X server, or `variables`
    // give one; `fileLimit`, when given, is the soft and the hard limit of open files.
    Started(const QStringList& arguments, const QMap<QString, QString>& variables,
            bool onTheDisplay, rlim_t fileLimit = 0) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            if (!onTheDisplay || QLatin1String(name) != QLatin1String("DISPLAY"))
                environment.remove(QLatin1String(name));
        }
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
        for (auto it = variables.begin(); it != variables.end(); ++it) {
            if (it.value().isEmpty())
                environment.remove(it.key());
            else
                environment.insert(it.key(), it.value());
        }
        program.setProcessEnvironment(environment);
        program.setChildProcessModifier([fileLimit] {
            setpgid(0, 0);
            if (fileLimit > 0) {
                const rlimit limit{fileLimit, fileLimit};
                setrlimit(RLIMIT_NOFILE, &limit);
            }
        });
        program.start(QStringLiteral(MORVEL_PROGRAM), arguments);
    }

    // Waits for the end, or kills the program and its group after `seconds`.
    Run finish(int seconds) {
        const qint64 group = program.processId();
        if (!program.waitForFinished(seconds * 1000)) {
            ::kill(-static_cast<pid_t>(group), SIGKILL);
            program.waitForFinished();
            return {-1, {}, QStringLiteral("(did not end)")};
        }
        const int status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
        if (::kill(-static_cast<pid_t>(group), 0) == 0) {
            ::kill(-static_cast<pid_t>(group), SIGKILL);
            return {-3, {}, QStringLiteral("(left a process running)")};
        }
        return {status, QString::fromLocal8Bit(program.readAllStandardOutput()),
                QString::fromLocal8Bit(program.readAllStandardError())};
    }
};

Run run(const QStringList& arguments, const QMap<QString, QString>& variables = {}) {
    Started started(arguments, variables, false);
    return started.finish(20);
}

QString xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(15000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// The main window's place on the screen once it is shown, or an empty rectangle.
QRect shownWindow(QString* window) {
    *window = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Morvel$"})
                  .section(QLatin1Char('\n'), 0, 0);
    if (window->isEmpty())
        return {};
    QMap<QString, int> geometry;
    for (const QString& line : xdotool({"getwindowgeometry", "--shell", *window}).split('\n'))
        geometry.insert(line.section('=', 0, 0), line.section('=', 1).toInt());
    return {geometry["X"], geometry["Y"], geometry["WIDTH"], geometry["HEIGHT"]};
}

// Starts the program on this session's display, waits for its window and closes it with Ctrl+Q
// as a player does; `place` is where the window was.
Run playerRun(const QStringList& arguments, const QMap<QString, QString>& variables, QRect* place) {
    Started started(arguments, variables, true);
    QString window;
    *place = shownWindow(&window);
    if (!window.isEmpty()) {
        xdotool({"windowactivate", "--sync", window});
        xdotool({"key", "--clearmodifiers", "ctrl+q"});
    }
    return started.finish(20);
}

} // namespace

class TestProgramStart : public QObject {
    Q_OBJECT
private slots:
    // The window fits the screen in its designed place.
    void initTestCase() {
        const QRect place = placeWithNothingGiven();
        QVERIFY(!place.isEmpty());
        QVERIFY2(QRect(0, 0, 1280, 1024).contains(place),
                 qPrintable(xdotool({"getdisplaygeometry"})));
    }

    void help() {
        const Run result = run({QStringLiteral("--help")});
        QCOMPARE(result.status, 0);
        QVERIFY(result.out.startsWith("Usage: morvel [OPTION]..."));
        for (const char* part : {"--help", "--version", "-platform", "Ctrl+N", "Tab", "morvel(6)"})
            QVERIFY2(result.out.contains(QLatin1String(part)), part);
        QCOMPARE(result.err, QString());
    }

    void version_data() {
        QTest::addColumn<QString>("option");
        QTest::newRow("--version") << "--version";
        QTest::newRow("-v") << "-v";
    }

    void version() {
        QFETCH(QString, option);
        const Run result = run({option});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QStringLiteral("morvel 1.0.0\n"));
    }

    // Help or a version that cannot be written is an error: one line that says so, status 1.
    void unwritableOutput_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("named");
        QTest::newRow("--help") << "--help"
                                << "cannot write the help:";
        QTest::newRow("--version") << "--version"
                                   << "cannot write the version:";
    }

    void unwritableOutput() {
        QFETCH(QString, option);
        QFETCH(QString, named);
        QProcess program;
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
        program.start(QStringLiteral(MORVEL_PROGRAM), {option});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.startsWith("morvel: " + named), qPrintable(err));
    }

    void wrongArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "option '--bogus';";
        QTest::newRow("unknown option with a value")
            << QStringList{"--bogus=3"} << "option '--bogus';";
        QTest::newRow("unknown single-dash option") << QStringList{"-bogus"} << "option '-bogus';";
        QTest::newRow("unknown short option") << QStringList{"-x"} << "option '-x';";
        QTest::newRow("a value for an option without one")
            << QStringList{"--help=x"} << "after '--help'; try";
        QTest::newRow("an argument") << QStringList{"board.txt"} << "'board.txt';";
        QTest::newRow("-platform that names no plugin")
            << QStringList{"-platform", ";"} << "-platform needs the name of a Qt platform plugin";
    }

    void wrongArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        const Run result = run(arguments);
        QCOMPARE(result.status, 2);
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY2(result.err.contains(named) && result.err.contains("--help"),
                 qPrintable(result.err));
        QCOMPARE(result.out, QString());
    }

    // Each failure is one line that says what failed, and the status 1, never an abort.
    void failedStartUps_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("line");
        QTest::newRow("no display at all")
            << QStringList() << QStringList()
            << "morvel: cannot open a display; start it from a desktop session (DISPLAY or "
               "WAYLAND_DISPLAY must be set)";
        const QString gone = goneDisplay();
        QTest::newRow("an X server that is gone")
            << QStringList() << QStringList{"DISPLAY", gone}
            << QStringLiteral("morvel: cannot open the X display \"%1\" (could not connect to "
                              "display %1)")
                   .arg(gone);
        QTest::newRow("an X server that is gone, named by Qt's option")
            << QStringList{"-display", gone} << QStringList()
            << QStringLiteral("morvel: cannot open the X display \"%1\" (could not connect to "
                              "display %1)")
                   .arg(gone);
        QTest::newRow("a Wayland socket that is gone")
            << QStringList() << QStringList{"WAYLAND_DISPLAY", "gone", "QT_QPA_PLATFORM", "wayland"}
            << "morvel: cannot open the Wayland display \"gone\" (Failed to create wl_display (No "
               "such file or directory))";
        QTest::newRow("Wayland asked for in an X session, WAYLAND_DISPLAY unset")
            << QStringList() << QStringList{"DISPLAY", gone, "QT_QPA_PLATFORM", "wayland"}
            << "morvel: cannot open the Wayland display \"wayland-0\" (Failed to create "
               "wl_display (No such file or directory))";
        QTest::newRow("a platform plugin that does not exist")
            << QStringList() << QStringList{"QT_QPA_PLATFORM", "nonexistent"}
            << "morvel: cannot load the Qt platform plugin \"nonexistent\" (Could not find the Qt "
               "platform plugin \"nonexistent\" in \"\")";
        QTest::newRow("the same, asked for with Qt's own option")
            << QStringList{"-platform", "nonexistent"} << QStringList()
            << "morvel: cannot load the Qt platform plugin \"nonexistent\" (Could not find the Qt "
               "platform plugin \"nonexistent\" in \"\")";
        // The display works; the list of platforms is what names nothing.
        const QString display = qEnvironmentVariable("DISPLAY");
        for (const char* list : {";", ":", " ; :wayland-egl"})
            QTest::addRow("QT_QPA_PLATFORM \"%s\" on a working display", list)
                << QStringList() << QStringList{"DISPLAY", display, "QT_QPA_PLATFORM", list}
                << QStringLiteral("morvel: QT_QPA_PLATFORM \"%1\" names no Qt platform plugin; ")
                       .arg(QLatin1String(list));
        QTest::newRow("a framebuffer that is not there")
            << QStringList()
            << QStringList{"QT_QPA_PLATFORM", "linuxfb", "QT_QPA_FB_DEV", "/nowhere"}
            << "morvel: the Qt platform plugin \"linuxfb\" found no screen";
    }

    void failedStartUps() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, variables);
        QFETCH(QString, line);
        const Run result = run(arguments, variablesFrom(variables));
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY2(result.err.startsWith(line), qPrintable(result.err));
    }

    // What start-up is given on a working display that Qt would take and run with no window a
    // player sees, or with one in the wrong place, and options the game has no use for: a line
    // that names the cause, and either the program ends at once with that status (-1: it starts,
    // and the player closes it) or it opens its window where it always does.
    void startUpsOnTheDisplay_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("lines");
        const QString scale = QStringLiteral(
            "morvel: %1 \"%2\" is no scale for a screen; give a number from 0.5 to 8\n");
        for (const char* factor : {"0", "NaN", "inf", "1e9", "0.0001", "-1", "large"})
            QTest::addRow("QT_SCALE_FACTOR=%s", factor)
                << QStringList() << QStringList{"QT_SCALE_FACTOR", factor} << 1
                << scale.arg("QT_SCALE_FACTOR", factor);
        const QString fontDpi = QStringLiteral("morvel: QT_FONT_DPI \"%1\" is no font resolution "
                                               "for a screen; give a number from 48 to 768\n");
        for (const char* dpi : {"50000", "12000", "769", "47", "0", "dpi"})
            QTest::addRow("QT_FONT_DPI=%s", dpi)
                << QStringList() << QStringList{"QT_FONT_DPI", dpi} << 1 << fontDpi.arg(dpi);
        QTest::newRow("QT_FONT_DPI with QT_SCALE_FACTOR")
            << QStringList() << QStringList{"QT_SCALE_FACTOR", "4", "QT_FONT_DPI", "384"} << 1
            << "morvel: QT_SCALE_FACTOR \"4\" times QT_FONT_DPI \"384\" / 96 is no scale for a "
               "screen; give a number from 0.5 to 8\n";
        QTest::newRow("one screen's factor of several")
            << QStringList() << QStringList{"QT_SCREEN_SCALE_FACTORS", "1;screen=1e9"} << 1
            << scale.arg("QT_SCREEN_SCALE_FACTORS", "1e9");
        QTest::newRow("the two factors together")
            << QStringList() << QStringList{"QT_SCALE_FACTOR", "4", "QT_SCREEN_SCALE_FACTORS", "4"}
            << 1
            << "morvel: QT_SCALE_FACTOR \"4\" times QT_SCREEN_SCALE_FACTORS \"4\" is no scale for "
               "a screen; give a number from 0.5 to 8\n";
        const QString inMemory =
            QStringLiteral("morvel: the Qt platform plugin \"%1\" (%2) draws the window in "
                           "memory, on no screen\n");
        QTest::newRow("-platform offscreen")
            << QStringList{"-platform", "offscreen"} << QStringList() << 1
            << inMemory.arg("offscreen", "-platform");
        QTest::newRow("-platform minimal") << QStringList{"-platform", "minimal"} << QStringList()
                                           << 1 << inMemory.arg("minimal", "-platform");
        QTest::newRow("QT_QPA_PLATFORM=offscreen")
            << QStringList() << QStringList{"QT_QPA_PLATFORM", "offscreen"} << 1
            << inMemory.arg("offscreen", "QT_QPA_PLATFORM");
        QTest::newRow("a list, the windowless in capitals, with an argument")
            << QStringList{"--platform", "xcb;Minimal:enable_fonts"} << QStringList() << 1
            << inMemory.arg("minimal", "-platform");
        QTest::newRow("-platform vnc")
            << QStringList{"-platform", "vnc"} << QStringList() << 1
            << "morvel: the Qt platform plugin \"vnc\" (-platform) would serve the game to "
               "anyone on the network, with no password\n";
        QTest::newRow("-platform vkkhrdisplay")
            << QStringList{"-platform", "vkkhrdisplay"} << QStringList() << 1
            << "morvel: the Qt platform plugin \"vkkhrdisplay\" (-platform) shows only Vulkan "
               "surfaces, not the game's window\n";
        QTest::newRow("-platform \"\"")
            << QStringList{"-platform", ""} << QStringList() << 2
            << "morvel: -platform needs the name of a Qt platform plugin; try 'morvel --help'\n";
        const QString first = goneDisplay();
        QString second = first;
        second.insert(1, QLatin1Char('1'));
        QTest::newRow("two -display, the last one gone")
            << QStringList{"-display", first, "-display", second} << QStringList() << 1
            << QStringLiteral("morvel: cannot open the X display \"%1\" (could not connect to "
                              "display %1)\n")
                   .arg(second);
        const QString longName = QLatin1Char(':') + QString(100000, QLatin1Char('7'));
        const QString cut = longName.left(37) + QLatin1String("...");
        QTest::newRow("a display name of 100 KB")
            << QStringList{"-display", longName} << QStringList() << 1
            << QStringLiteral("morvel: cannot open the X display \"%1\" (could not connect to "
                              "display %1)\n")
                   .arg(cut);
        QTest::newRow("an unknown option of 100 KB")
            << QStringList{QStringLiteral("--") + QString(100000, QLatin1Char('x'))}
            << QStringList() << 2
            << QStringLiteral("morvel: unknown option '--%1...'; try 'morvel --help'\n")
                   .arg(QString(35, QLatin1Char('x')));
        const QString die = QString::fromUtf8("\U0001F3B2"); // two UTF-16 units
        QTest::newRow("an unknown option of 120 KB of dice, cut within one")
            << QStringList{QStringLiteral("--") + die.repeated(30000)} << QStringList() << 2
            << QStringLiteral("morvel: unknown option '--%1...'; try 'morvel --help'\n")
                   .arg(die.repeated(17));
        QTest::newRow("-geometry far off the screen")
            << QStringList{"-geometry", "+99999+99999"} << QStringList() << -1
            << "morvel: ignoring -geometry: the window opens at its own place and size\n";
        QTest::newRow("-stylesheet /dev/zero")
            << QStringList{"-stylesheet", "/dev/zero"} << QStringList() << -1
            << "morvel: ignoring -stylesheet: the game draws its elements as they are designed\n";
        QTest::newRow("-reverse, Qt's geometry and title, each once")
            << QStringList{"-reverse", "-qwindowgeometry=10x10", "--title", "X", "-reverse"}
            << QStringList() << -1
            << "morvel: ignoring -reverse: the design places every element from the left\n"
               "morvel: ignoring -qwindowgeometry: the window opens at its own place and size\n"
               "morvel: ignoring --title: the window bears the game's own title\n";
        QTest::newRow("-style fusion")
            << QStringList{"-style", "fusion"} << QStringList() << -1 << QString();
        QTest::newRow("-platform=xcb")
            << QStringList{"-platform=xcb"} << QStringList() << -1 << QString();
        QTest::newRow("QT_FONT_DPI=96")
            << QStringList() << QStringList{"QT_FONT_DPI", "96"} << -1 << QString();
        QTest::newRow("QT_SCALE_FACTOR=1.0")
            << QStringList() << QStringList{"QT_SCALE_FACTOR", "1.0"} << -1 << QString();
    }

    void startUpsOnTheDisplay() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, variables);
        QFETCH(int, status);
        QFETCH(QString, lines);
        if (status != -1) {
            Started started(arguments, variablesFrom(variables), true);
            const Run result = started.finish(10);
            QCOMPARE(result.err, lines);
            QCOMPARE(result.status, status);
            return;
        }
        QRect place;
        const Run result = playerRun(arguments, variablesFrom(variables), &place);
        QCOMPARE(result.err, lines);
        QCOMPARE(result.status, 0);
        QCOMPARE(place, placeWithNothingGiven());
    }

    // The ends of the scales that start-up offers start the game, its window that many times its
    // designed size.
    void scalesAtTheEndsStart_data() {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<double>("scale");
        QTest::newRow("QT_SCALE_FACTOR=0.5") << QStringList{"QT_SCALE_FACTOR", "0.5"} << 0.5;
        QTest::newRow("QT_SCALE_FACTOR=8") << QStringList{"QT_SCALE_FACTOR", "8"} << 8.0;
        QTest::newRow("QT_FONT_DPI=768") << QStringList{"QT_FONT_DPI", "768"} << 8.0;
    }

    void scalesAtTheEndsStart() {
        QFETCH(QStringList, variables);
        QFETCH(double, scale);
        QRect place;
        const Run result = playerRun({}, variablesFrom(variables), &place);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        QCOMPARE(place.width(), qRound(placeWithNothingGiven().width() * scale));
    }

    // What the game has no use for on X11, which would only delay its start there, each with
    // the libraries it needs: Qt's image plugins, for pictures of other formats than the game's
    // own, and Wayland's client library.
    void startUpOnX11LoadsNothingUnused_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("image plugins") << QStringLiteral("/imageformats/");
        QTest::newRow("Wayland's client library") << QStringLiteral("/libwayland-client.so");
    }

    void startUpOnX11LoadsNothingUnused() {
        QFETCH(QString, path);
        Started started({}, {}, true);
        QString window;
        QVERIFY(!shownWindow(&window).isEmpty());
        xdotool({"windowactivate", "--sync", window});
        QFile maps(QStringLiteral("/proc/%1/maps").arg(started.program.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QStringList loaded =
            QString::fromLocal8Bit(maps.readAll()).split(QLatin1Char('\n')).filter(path);
        xdotool({"key", "--clearmodifiers", "ctrl+q"});
        QCOMPARE(started.finish(20).status, 0);
        QCOMPARE(loaded, QStringList());
    }

    // With too few files allowed open Qt would stop before it shows a window and wait for ever.
    void tooFewFiles() {
        Started started({}, {}, true, 8);
        const Run result = started.finish(10);
        QCOMPARE(result.err, QStringLiteral("morvel: only 8 files may be open at once (ulimit -n); "
                                            "the game needs 12\n"));
        QCOMPARE(result.status, 1);
    }

private:
    QRect placeWithNothingGiven() {
        static const QRect place = [] {
            QRect shown;
            const Run result = playerRun({}, {}, &shown);
            return result.status == 0 && result.err.isEmpty() ? shown : QRect();
        }();
        return place;
    }
};

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
