// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/qtoptions.h"

#include "platform/readable.h"

namespace morvel {

namespace {

// Sorts Qt's options into those handed on and those dropped with a reason. qtArguments() walks the
// arguments once, looks each name up in qtOptions through optionNamed(), and builds the list for
// Qt, the lines to report and the platform and display values. The same table feeds the parser in
// commandline.cpp, so an option added here is accepted there too.
const char* const debuggingAid = "a debugging aid of Qt's";

// The pointer leads into the constant table, so the caller may keep it; the match is
// case-sensitive.
const QtOption* optionNamed(const QString& name) {
    for (const QtOption& option : qtOptions) {
        if (name == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

} // namespace

// The flag decides whether the next argument is consumed as a value, so a wrong one would shift
// the reading of all that follows. A reason completes the line "morvel: ignoring -title: ...".
const QList<QtOption> qtOptions{
    {"platform", true, nullptr},
    {"platformtheme", true, nullptr},
    {"style", true, nullptr},
    {"display", true, nullptr},
    {"geometry", true, "the window opens at its own place and size"},
    {"qwindowgeometry", true, "the window opens at its own place and size"},
    {"title", true, "the window bears the game's own title"},
    {"qwindowtitle", true, "the window bears the game's own title"},
    {"qwindowicon", true, "the window bears the game's own icon"},
    {"stylesheet", true, "the game draws its elements as they are designed"},
    {"reverse", false, "the design places every element from the left"},
    {"name", true, "the desktop knows the window by the game's own name"},
    {"visual", true, "the game draws with the screen's usual colours"},
    {"session", true, "the game keeps no session to restore"},
    {"platformpluginpath", true, "the game uses the platform plugins installed with Qt"},
    {"plugin", true, "the game takes its input from the desktop"},
    {"qmljsdebugger", true, "the game has no QML to debug"},
    {"widgetcount", false, debuggingAid},
    {"sync", false, debuggingAid},
    {"nograb", false, debuggingAid},
    {"dograb", false, debuggingAid},
};

QtArguments qtArguments(const QList<QByteArray>& arguments) {
    QtArguments result;
    // first() below needs at least one element.
    if (arguments.isEmpty())
        return result;
    result.handedOn << arguments.first();
    QStringList dropped;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray& argument = arguments[i];
        const qsizetype equals = argument.indexOf('=');
        const QByteArray spelling = equals < 0 ? argument : argument.left(equals);
        QByteArray name = spelling;
        // Accepts "-style" and "--style" alike.
        while (name.startsWith('-'))
            name.remove(0, 1);
        const QtOption* option = optionNamed(QString::fromLocal8Bit(name));
        if (!option)
            continue; // the program's own, already answered
        QByteArray value;
        // Without "=" the value is the next argument, and advancing i keeps it from being read as
        // an option; past the end value() gives an empty array. Only the first "=" splits, so
        // "-platform=a:b=c" keeps "a:b=c".
        if (option->takesValue)
            value = equals < 0 ? arguments.value(++i) : argument.mid(equals + 1);
        // Tested after the value is taken, so that a dropped option takes its value with it.
        if (option->droppedBecause) {
            // Reports a repeated option once, in its first spelling; "-title" and "--title" count
            // as the same.
            if (!dropped.contains(QLatin1String(option->name))) {
                dropped << QLatin1String(option->name);
                result.ignored << QStringLiteral("morvel: ignoring %1: %2")
                                      .arg(readable(QString::fromLocal8Bit(spelling)),
                                           QLatin1String(option->droppedBecause));
            }
            continue;
        }
        // "--platform=xcb" becomes "-platform" and "xcb". The value is appended unconditionally,
        // which fits because each table entry without a reason takes one.
        result.handedOn << '-' + name << value;
        if (name == "platform")
            result.platform = QString::fromLocal8Bit(value);
        else if (name == "display")
            result.display = QString::fromLocal8Bit(value);
    }
    return result;
}

} // namespace morvel
