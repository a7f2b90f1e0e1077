// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/startupcheck.h"

#include "platform/readable.h"
#include "startup/qtoptions.h"

#include <cmath>

namespace morvel {

namespace {

struct WindowlessPlatform {
    const char* plugin;
    const char* what;
};

// Qt's own plugins that load and run but put no window of widgets on a screen before a player.
const WindowlessPlatform windowlessPlatforms[] = {
    {"offscreen", "draws the window in memory, on no screen"},
    {"minimal", "draws the window in memory, on no screen"},
    {"vkkhrdisplay", "shows only Vulkan surfaces, not the game's window"},
    {"vnc", "would serve the game to anyone on the network, with no password"},
};

std::optional<Refusal> platformRefusal(const QtArguments& qt) {
    if (qt.platform && qt.platform->trimmed().isEmpty())
        return Refusal{QStringLiteral("morvel: -platform needs the name of a Qt platform plugin; "
                                      "try 'morvel --help'"),
                       2};
    const QString source =
        qt.platform ? QStringLiteral("-platform") : QStringLiteral("QT_QPA_PLATFORM");
    for (const QString& plugin : askedPlatforms(qt)) {
        for (const WindowlessPlatform& windowless : windowlessPlatforms) {
            if (plugin == QLatin1String(windowless.plugin))
                return Refusal{QStringLiteral("morvel: the Qt platform plugin \"%1\" (%2) %3")
                                   .arg(plugin, source, QLatin1String(windowless.what)),
                               1};
        }
    }
    return std::nullopt;
}

// From a small screen at half its size to a dense one at eight times; beyond these the window
// is too small to read or too large for any screen, and Qt's sums of its places overflow.
std::optional<Refusal> scaleRefusal(const char* variable, const QString& factor) {
    constexpr double smallest = 0.5, largest = 8;
    bool isNumber = false;
    const double value = factor.toDouble(&isNumber);
    if (isNumber && std::isfinite(value) && value >= smallest && value <= largest)
        return std::nullopt;
    return Refusal{QStringLiteral("morvel: %1 \"%2\" is no scale for a screen; give a number "
                                  "from %3 to %4")
                       .arg(QLatin1String(variable), readable(factor))
                       .arg(smallest)
                       .arg(largest),
                   1};
}

// QT_SCALE_FACTOR scales every screen; QT_SCREEN_SCALE_FACTORS gives one factor a screen,
// "factor;..." or "name=factor;...".
std::optional<Refusal> scaleRefusal() {
    const QString everyScreen = qEnvironmentVariable("QT_SCALE_FACTOR");
    if (!everyScreen.isEmpty()) {
        if (std::optional<Refusal> refused = scaleRefusal("QT_SCALE_FACTOR", everyScreen))
            return refused;
    }
    const QString perScreen = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    for (const QString& entry : perScreen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString factor = entry.section(QLatin1Char('='), -1);
        if (std::optional<Refusal> refused = scaleRefusal("QT_SCREEN_SCALE_FACTORS", factor))
            return refused;
    }
    return std::nullopt;
}

} // namespace

// Qt tries the plugins of a list "name:arguments;name..." in turn, and matches the names in any
// letter case.
QStringList askedPlatforms(const QtArguments& qt) {
    const QString asked = qt.platform.value_or(qEnvironmentVariable("QT_QPA_PLATFORM"));
    QStringList plugins;
    for (const QString& entry : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        plugins << entry.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
    return plugins;
}

std::optional<Refusal> refusal(const QtArguments& qt) {
    if (std::optional<Refusal> platform = platformRefusal(qt))
        return platform;
    return scaleRefusal();
}

} // namespace morvel
