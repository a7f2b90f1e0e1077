// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program as a terminal runs it: its options without a display, and the one line it
// prints for each way the windowing system can fail to open.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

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

// Runs the program with `variables` set (an empty value unsets one) and no display at all unless
// they give one.
Run run(const QStringList& arguments, const QMap<QString, QString>& variables = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QTemporaryDir runtimeFolder; // private, as a session's is
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    for (auto it = variables.begin(); it != variables.end(); ++it)
        environment.insert(it.key(), it.value());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MORVEL_PROGRAM), arguments);
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        return {-1, {}, QStringLiteral("(did not end)")};
    }
    const int status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
    return {status, QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
}

} // namespace

class TestProgramStart : public QObject {
    Q_OBJECT
private slots:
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
        QTest::newRow("a platform plugin that does not exist")
            << QStringList() << QStringList{"QT_QPA_PLATFORM", "nonexistent"}
            << "morvel: cannot load the Qt platform plugin \"nonexistent\" (Could not find the Qt "
               "platform plugin \"nonexistent\" in \"\")";
        QTest::newRow("the same, asked for with Qt's own option")
            << QStringList{"-platform", "nonexistent"} << QStringList()
            << "morvel: cannot load the Qt platform plugin \"nonexistent\" (Could not find the Qt "
               "platform plugin \"nonexistent\" in \"\")";
        QTest::newRow("a framebuffer that is not there")
            << QStringList()
            << QStringList{"QT_QPA_PLATFORM", "linuxfb", "QT_QPA_FB_DEV", "/nowhere"}
            << "morvel: the Qt platform plugin \"linuxfb\" found no screen";
    }

    void failedStartUps() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, variables);
        QFETCH(QString, line);
        QMap<QString, QString> environment;
        for (qsizetype i = 0; i + 1 < variables.size(); i += 2)
            environment.insert(variables[i], variables[i + 1]);
        const Run result = run(arguments, environment);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY2(result.err.startsWith(line), qPrintable(result.err));
    }
};

QTEST_GUILESS_MAIN(TestProgramStart)
#include "tst_programstart.moc"
