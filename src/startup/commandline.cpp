// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/commandline.h"

#include "platform/readable.h"
#include "startup/qtoptions.h"
#include "ui/keytable.h"

#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifndef MORVEL_VERSION
#error "MORVEL_VERSION must be defined by the build"
#endif

namespace morvel {

namespace {

// Settles the command line before any window exists. answerCommandLine() parses with Options,
// which knows the program's two options and every entry of qtOptions, so that Qt's options are not
// taken for unknown ones. Errors go to stderr in one line with status 2, help and version to
// stdout with status 0, and an empty result lets the program start. The help text is the usage
// head, the key table laid out by keysInColumns(), and the tail.
const char* const usageHead = R"(Usage: morvel [OPTION]...
Noughts and crosses against the computer, on a hand-drawn board.

Options:
  -h, --help     show this help and exit
  -v, --version  show the version and exit
Qt's options -platform, -platformtheme, -style and -display are understood;
its others are ignored with a note.

Keys:
)";
const char* const usageTail = R"(
See the manual page morvel(6) for more.
)";

// The key table, what each key does in a column of its own, wrapped at 78 characters.
QString keysInColumns() {
    constexpr qsizetype indent = 2, column = 22, width = 78;
    QString text;
    for (const KeyHelp& key : keyTable) {
        // Pads to 21 characters; the space before each word then puts the first word at column 22.
        // Longer keys are not cut, and their words follow after one space.
        QString line =
            (QString(indent, QLatin1Char(' ')) + QLatin1String(key.keys)).leftJustified(column - 1);
        // Keeps the first word of an entry on the line of its keys, however long it is.
        bool hasWords = false;
        for (const QString& word : QString::fromUtf8(key.what).split(QLatin1Char(' '))) {
            // After the 21 characters of padding and a space, a word of 56 characters still fits
            // in 78; one of 57 starts a new line.
            if (hasWords && line.size() + 1 + word.size() > width) {
                text += line + QLatin1Char('\n');
                line = QString(column - 1, QLatin1Char(' '));
            }
            line += QLatin1Char(' ') + word;
            hasWords = true;
        }
        text += line + QLatin1Char('\n');
    }
    return text;
}

// A parser that knows the program's options and Qt's.
struct Options {
    QCommandLineParser parser;
    const QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")}};
    const QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")}};

    Options() {
        // Without this mode the parser would read -platform as a cluster of one-letter options.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOptions({help, version});
        for (const QtOption& option : qtOptions) {
            const QString name = QLatin1String(option.name);
            // An option with a value name takes the next argument with it; otherwise the "xcb" of
            // "-platform xcb" would be left over as a positional argument and refused.
            parser.addOption(option.takesValue
                                 ? QCommandLineOption(name, QString(), QStringLiteral("value"))
                                 : QCommandLineOption(name));
        }
    }
};

// The unknown option as the user wrote it, dashes included, without a value given with "=".
QString spelling(const QString& name, const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        QString option = argument.section(QLatin1Char('='), 0, 0);
        qsizetype dashes = 0;
        while (dashes < option.size() && option.at(dashes) == QLatin1Char('-'))
            ++dashes;
        if (dashes > 0 && option.mid(dashes) == name)
            return option;
    }
    return name;
}

// Qt's sentence without its full stop, so that ours can follow.
QString withoutFullStop(QString sentence) {
    if (sentence.endsWith(QLatin1Char('.')))
        sentence.chop(1);
    return sentence;
}

// What the help or the version wrote to standard output, as the status: a write that failed
// (a full disc, a closed pipe) is an error, and says so.
int statusOfWriting(const char* what) {
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0)
        return 0;
    std::fprintf(stderr, "morvel: cannot write the %s: %s\n", what, std::strerror(errno));
    return 1;
}

} // namespace

std::optional<int> answerCommandLine(const QStringList& arguments) {
    Options options;
    QCommandLineParser& parser = options.parser;
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString what = unknown.isEmpty()
                                 ? withoutFullStop(parser.errorText())
                                 : QStringLiteral("unknown option '%1'")
                                       .arg(readable(spelling(unknown.first(), arguments)));
        std::fprintf(stderr, "morvel: %s; try 'morvel --help'\n", qPrintable(what));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "morvel: unexpected argument '%s'; try 'morvel --help'\n",
                     qPrintable(readable(parser.positionalArguments().first())));
        return 2;
    }
    if (parser.isSet(options.help)) {
        std::fputs(usageHead, stdout);
        std::fputs(qPrintable(keysInColumns()), stdout);
        std::fputs(usageTail, stdout);
        return statusOfWriting("help");
    }
    if (parser.isSet(options.version)) {
        std::printf("morvel %s\n", MORVEL_VERSION);
        return statusOfWriting("version");
    }
    return std::nullopt;
}

} // namespace morvel
