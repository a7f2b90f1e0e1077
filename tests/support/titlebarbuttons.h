// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the buttons of a window's own title bar are called, in order of their names.

#include <QStringList>
#include <QToolButton>
#include <QWidget>

namespace morvel::test {

inline QStringList titleBarButtons(const QWidget& window) {
    QStringList names;
    for (const QToolButton* button : window.findChildren<QToolButton*>())
        names << button->accessibleName();
    names.sort();
    return names;
}

} // namespace morvel::test
