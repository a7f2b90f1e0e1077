// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/startupfailure.h"

#include "platform/readable.h"

#include <QRegularExpression>

namespace morvel {

namespace {

// The plugin that Qt names in its complaint "Could not load (or find) the Qt platform plugin".
QString pluginNamed(const QStringList& messages) {
    static const QRegularExpression named(
        QStringLiteral(R"re(Could not (?:load|find) the Qt platform plugin "([^"]*)")re"));
    for (const QString& message : messages) {
        const QRegularExpressionMatch match = named.match(message);
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

// Qt's advice, since 6.5, whenever the X11 plugin fails for any cause: that a library it needs
// may be missing. It is the cause only when nothing else says why.
bool isLibraryAdvice(const QString& line) {
    return line.startsWith(QLatin1String("From 6.5.0,")) &&
           line.contains(QLatin1String("xcb-cursor"));
}

// Qt's reasons, without its general advice and the lines that only repeat the plugin's name, the
// names of displays in them made readable.
QString reasons(const QStringList& messages, const StartupEnvironment& environment) {
    QStringList kept;
    QStringList advice;
    for (const QString& message : messages) {
        QString line = message.section(QLatin1Char('\n'), 0, 0).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("Could not load the Qt platform")) ||
            line.startsWith(QLatin1String("This application failed to start")) ||
            line.startsWith(QLatin1String("QStandardPaths:")))
            continue;
        for (const QString& display : {environment.display, environment.waylandDisplay}) {
            if (!display.isEmpty())
                line.replace(display, readable(display));
        }
        (isLibraryAdvice(line) ? advice : kept) << line;
    }
    return (kept.isEmpty() ? advice : kept).join(QLatin1String("; "));
}

} // namespace

QString startupFailure(const QStringList& messages, const StartupEnvironment& environment) {
    const QString why = reasons(messages, environment);
    const QString because = why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why);
    if (!environment.platformWithoutScreen.isEmpty())
        return QStringLiteral("morvel: the Qt platform plugin \"%1\" found no screen%2")
            .arg(environment.platformWithoutScreen, because);
    const QString named = pluginNamed(messages);
    const QString plugin = named.isEmpty() ? environment.askedPlatform : named;
    const bool x11 = plugin == QLatin1String("xcb");
    const bool wayland = plugin.startsWith(QLatin1String("wayland"));
    if (!plugin.isEmpty() && !x11 && !wayland)
        return (named.isEmpty()
                    ? QStringLiteral("morvel: the Qt platform plugin \"%1\" failed to start%2")
                    : QStringLiteral("morvel: cannot load the Qt platform plugin \"%1\"%2"))
            .arg(readable(plugin), because);
    if (environment.display.isEmpty() && environment.waylandDisplay.isEmpty())
        return QStringLiteral("morvel: cannot open a display; start it from a desktop session "
                              "(DISPLAY or WAYLAND_DISPLAY must be set)");
    if (wayland) {
        const QString display = environment.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0")
                                                                     : environment.waylandDisplay;
        return QStringLiteral("morvel: cannot open the Wayland display \"%1\"%2")
            .arg(readable(display), because);
    }
    return QStringLiteral("morvel: cannot open the X display \"%1\"%2")
        .arg(readable(environment.display), because);
}

} // namespace morvel
