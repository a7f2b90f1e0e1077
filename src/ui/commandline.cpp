// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/commandline.h"

#include <QCommandLineParser>

#include <cstdio>

#ifndef MORVEL_VERSION
#error "MORVEL_VERSION must be defined by the build"
#endif

namespace morvel {

namespace {

// The raw string begins right after its opening parenthesis and ends in a newline, so fputs can
// print it unchanged.
const char* const usage = R"(Usage: morvel [OPTION]...
Noughts and crosses against the computer, on a hand-drawn board.

Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit
Qt's own options (-platform, -style, -display, ...) are understood too.

Keys:
  1 to 9              play that cell, row by row from the top left (with or
                      without Shift; the keypad's digits too)
  arrows, Home, End   move the board's cursor over the cells
  Space, Return       play the cell under the cursor, press the focused button
  Tab, Shift+Tab      move the focus through the board, buttons and options
  Ctrl+N              New Game
  Ctrl+Q              close the window
  F1                  tell a screen reader the focused style's tool tip

See the manual page morvel(6) for more.
)";

// Qt's options that take a value, and those that do not.
const QStringList qtValueOptions{"platform",      "platformpluginpath",
                                 "platformtheme", "plugin",
                                 "qmljsdebugger", "qwindowgeometry",
                                 "qwindowicon",   "qwindowtitle",
                                 "session",       "style",
                                 "stylesheet",    "display",
                                 "geometry",      "name",
                                 "title",         "visual"};
const QStringList qtFlagOptions{"reverse", "widgetcount", "nograb", "dograb", "sync"};

} // namespace

// Returns an exit status if the program should end now, 2 for a bad command line and 0 after help
// or version, or nothing if it should go on. The first argument is taken as the program's name.
std::optional<int> answerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are written with one dash: by default -style would be read as the short options
    // s, t, y, l and e. In return, -hv is one unknown name, not -h and -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({help, version});
    // Declared with a value, the option takes the next argument: in "-style fusion", "fusion"
    // would otherwise count as positional and be refused below.
    for (const QString& name : qtValueOptions)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    for (const QString& name : qtFlagOptions)
        parser.addOption(QCommandLineOption(name));

    // parse() only reports a failure, where process() would print a message and exit by itself.
    if (!parser.parse(arguments)) {
        // No unknown name means another kind of failure, such as an option without its value,
        // which errorText() describes.
        const QStringList unknown = parser.unknownOptionNames();
        const QString what = unknown.isEmpty()
                                 ? parser.errorText()
                                 : QStringLiteral("unknown option '%1'").arg(unknown.first());
        std::fprintf(stderr, "morvel: %s; try 'morvel --help'\n", qPrintable(what));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "morvel: unexpected argument '%s'; try 'morvel --help'\n",
                     qPrintable(parser.positionalArguments().first()));
        return 2;
    }
    // Errors are dealt with first, so "--help extra" ends with 2; with both options given, help
    // wins over version.
    if (parser.isSet(help)) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("morvel %s\n", MORVEL_VERSION);
        return 0;
    }
    return std::nullopt;
}

} // namespace morvel
