// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's elements, found by the design's element they are made from.

#include "ui/mainwindowdesign.h"

#include <QTimer>
#include <QWidget>

namespace morvel::test {

// One element of the design, for tables of elements: a cell, strike line or depth button with its
// number.
struct DesignElement {
    Element which;
    int number = 0;
    QString name() const { return elementName(which, number); }
};

// The element of `mainWindow`. A test that asks for one the window does not have stops here.
template <typename T = QWidget> T* element(const QWidget& mainWindow, DesignElement element) {
    T* found = mainWindow.findChild<T*>(element.name());
    if (!found)
        qFatal("the main window has no %s", qPrintable(element.name()));
    return found;
}

template <typename T = QWidget>
T* element(const QWidget& mainWindow, Element which, int number = 0) {
    return element<T>(mainWindow, DesignElement{which, number});
}

// The timer that makes "New Game" flash between games.
inline QTimer* flashTimer(const QWidget& mainWindow) {
    return mainWindow.findChild<QTimer*>(QStringLiteral("newGameFlash"));
}

} // namespace morvel::test
