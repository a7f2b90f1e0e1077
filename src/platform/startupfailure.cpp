// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/startupfailure.h"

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

// Qt's reasons, without its general advice and the lines that only repeat the plugin's name.
QString reasons(const QStringList& messages) {
    QStringList kept;
    for (const QString& message : messages) {
        const QString line = message.section(QLatin1Char('\n'), 0, 0).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("Could not load the Qt platform")) ||
            line.startsWith(QLatin1String("This application failed to start")) ||
            line.startsWith(QLatin1String("QStandardPaths:")))
            continue;
        kept << line;
    }
    return kept.join(QLatin1String("; "));
}

} // namespace

QString startupFailure(const QStringList& messages, const StartupEnvironment& environment) {
    const QString why = reasons(messages);
    const QString because = why.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(why);
    if (!environment.platformWithoutScreen.isEmpty())
        return QStringLiteral("morvel: the Qt platform plugin \"%1\" found no screen%2")
            .arg(environment.platformWithoutScreen, because);
    const QString plugin = pluginNamed(messages);
    const bool x11 = plugin == QLatin1String("xcb");
    const bool wayland = plugin.startsWith(QLatin1String("wayland"));
    if (!plugin.isEmpty() && !x11 && !wayland)
        return QStringLiteral("morvel: cannot load the Qt platform plugin \"%1\"%2")
            .arg(plugin, because);
    if (environment.display.isEmpty() && environment.waylandDisplay.isEmpty())
        return QStringLiteral("morvel: cannot open a display; start it from a desktop session "
                              "(DISPLAY or WAYLAND_DISPLAY must be set)");
    if (wayland) {
        const QString display = environment.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0")
                                                                     : environment.waylandDisplay;
        return QStringLiteral("morvel: cannot open the Wayland display \"%1\"%2")
            .arg(display, because);
    }
    return QStringLiteral("morvel: cannot open the X display \"%1\"%2")
        .arg(environment.display, because);
}

} // namespace morvel
