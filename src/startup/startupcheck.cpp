// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/startupcheck.h"

#include "platform/readable.h"
#include "startup/qtoptions.h"

#include <sys/resource.h>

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

// A list that names no plugin, such as ";" or ":", makes Qt fail with no plugin to blame: the
// display it then names is not what went wrong.
std::optional<Refusal> platformRefusal(const QtArguments& qt) {
    const bool namesNone = askedPlatforms(qt).isEmpty();
    if (qt.platform && namesNone)
        return Refusal{QStringLiteral("morvel: -platform needs the name of a Qt platform plugin; "
                                      "try 'morvel --help'"),
                       2};
    const QString variable = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!qt.platform && namesNone && !variable.isEmpty())
        return Refusal{QStringLiteral("morvel: QT_QPA_PLATFORM \"%1\" names no Qt platform plugin; "
                                      "give one such as xcb or wayland, or unset it")
                           .arg(readable(variable)),
                       1};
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
constexpr double smallestScale = 0.5, largestScale = 8;

bool isUsableScale(double scale) {
    return std::isfinite(scale) && scale >= smallestScale && scale <= largestScale;
}

Refusal scaleRefused(const QString& what) {
    return Refusal{
        QStringLiteral("morvel: %1 is no scale for a screen; give a number from %2 to %3")
            .arg(what)
            .arg(smallestScale)
            .arg(largestScale),
        1};
}

// QT_SCALE_FACTOR scales every screen, QT_SCREEN_SCALE_FACTORS each screen ("factor;..." or
// "name=factor;..."), and Qt multiplies the two.
std::optional<Refusal> scaleRefusal() {
    const QString everyScreen = qEnvironmentVariable("QT_SCALE_FACTOR");
    double common = 1;
    if (!everyScreen.isEmpty()) {
        bool isNumber = false;
        common = everyScreen.toDouble(&isNumber);
        if (!isNumber || !isUsableScale(common))
            return scaleRefused(
                QStringLiteral("QT_SCALE_FACTOR \"%1\"").arg(readable(everyScreen)));
    }
    // Qt takes a font resolution for a scale too: 96 dots an inch is 1.
    const QString fontDpi = qEnvironmentVariable("QT_FONT_DPI");
    if (!fontDpi.isEmpty()) {
        bool isNumber = false;
        const double fontScale = fontDpi.toDouble(&isNumber) / 96;
        if (!isNumber || !isUsableScale(fontScale))
            return Refusal{QStringLiteral("morvel: QT_FONT_DPI \"%1\" is no font resolution for a "
                                          "screen; give a number from %2 to %3")
                               .arg(readable(fontDpi))
                               .arg(smallestScale * 96)
                               .arg(largestScale * 96),
                           1};
        if (!isUsableScale(common * fontScale))
            return scaleRefused(
                QStringLiteral("QT_SCALE_FACTOR \"%1\" times QT_FONT_DPI \"%2\" / 96")
                    .arg(readable(everyScreen), readable(fontDpi)));
    }
    const QString perScreen = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
    for (const QString& entry : perScreen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString factor = entry.section(QLatin1Char('='), -1);
        bool isNumber = false;
        const double screen = factor.toDouble(&isNumber);
        if (!isNumber || !isUsableScale(screen))
            return scaleRefused(
                QStringLiteral("QT_SCREEN_SCALE_FACTORS \"%1\"").arg(readable(factor)));
        if (!isUsableScale(common * screen))
            return scaleRefused(QStringLiteral("QT_SCALE_FACTOR \"%1\" times "
                                               "QT_SCREEN_SCALE_FACTORS \"%2\"")
                                    .arg(readable(everyScreen), readable(factor)));
    }
    return std::nullopt;
}

// Below this many open files Qt's X11 platform stops before it shows a window, and waits for
// ever. Started as a player starts it, the game needs 9, 10 at the scale of 2, and 11 with a
// screen reader's bus at that scale: 12 leaves one to spare.
std::optional<Refusal> fileLimitRefusal() {
    constexpr rlim_t fewestFiles = 12;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= fewestFiles)
        return std::nullopt;
    return Refusal{QStringLiteral("morvel: only %1 files may be open at once (ulimit -n); the "
                                  "game needs %2")
                       .arg(limit.rlim_cur)
                       .arg(fewestFiles),
                   1};
}

} // namespace

// Qt tries the plugins of a list "name:arguments;name..." in turn, and matches the names in any
// letter case.
QStringList askedPlatforms(const QtArguments& qt) {
    const QString asked = qt.platform.value_or(qEnvironmentVariable("QT_QPA_PLATFORM"));
    QStringList plugins;
    for (const QString& entry : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString plugin = entry.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
        if (!plugin.isEmpty())
            plugins << plugin;
    }
    return plugins;
}

std::optional<Refusal> refusal(const QtArguments& qt) {
    if (std::optional<Refusal> platform = platformRefusal(qt))
        return platform;
    if (std::optional<Refusal> scale = scaleRefusal())
        return scale;
    return fileLimitRefusal();
}

} // namespace morvel
