// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace morvel {

namespace {

// Fits a window into a screen's free area, one axis at a time, so a window too wide for it can
// still keep its height on the screen. keepFrameOnScreen applies this once, through an event
// filter that starts on the widget and goes on to its native window.
int placeAlong(int at, int length, int areaStart, int areaLength) {
    if (length >= areaLength)
        return areaStart;
    // The check above keeps the upper bound from falling below the lower, which std::clamp
    // requires. In an area from 0 to 1000, a length of 300 at 900 moves to 700.
    return std::clamp(at, areaStart, areaStart + areaLength - length);
}

// Watches the window until it is first exposed, then places its frame and goes.
class FramePlacement : public QObject {
public:
    explicit FramePlacement(QWidget& window)
        : QObject(&window)
        , m_window(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Expose events go to the native window, not to the widget, so the filter is added there
        // once showing has created it.
        if (watched == &m_window && event->type() == QEvent::Show && m_window.windowHandle())
            m_window.windowHandle()->installEventFilter(this);
        if (watched == m_window.windowHandle() && event->type() == QEvent::Expose &&
            m_window.windowHandle()->isExposed()) {
            place(*m_window.windowHandle());
            // Deferred, because this object is still running its own filter.
            deleteLater();
        }
        return false;
    }

private:
    static void place(QWindow& window) {
        const QScreen* screen = window.screen();
        if (!screen)
            return;
        const QRect frame = window.frameGeometry();
        const QPoint placed = placeOnScreen(frame, screen->availableGeometry());
        if (placed != frame.topLeft())
            window.setFramePosition(placed);
    }

    QWidget& m_window;
};

} // namespace

QPoint placeOnScreen(const QRect& window, const QRect& available) {
    return {placeAlong(window.x(), window.width(), available.x(), available.width()),
            placeAlong(window.y(), window.height(), available.y(), available.height())};
}

void keepFrameOnScreen(QWidget& window) {
    new FramePlacement(window);
}

} // namespace morvel
