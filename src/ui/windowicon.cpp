// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windowicon.h"

#include "ui/resources.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace morvel {

namespace {

// Watches the game's window as it is shown, then its surface until the window system exposes
// it: by then the window is on the screen.
class WholeIconOnceExposed : public QObject {
public:
    explicit WholeIconOnceExposed(QWidget& window)
        : QObject(&window)
        , m_window(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        QWindow* surface = m_window.windowHandle();
        if (watched == &m_window && event->type() == QEvent::Show && surface)
            surface->installEventFilter(this);
        else if (watched == surface && event->type() == QEvent::Expose && surface->isExposed())
            giveWholeIcon();
        return false;
    }

private:
    void giveWholeIcon() {
        QApplication::setWindowIcon(programIcon());
        deleteLater();
    }

    QWidget& m_window;
};

} // namespace

void giveWindowsTheProgramIcon(QWidget& gameWindow) {
    QApplication::setWindowIcon(programTitleIcon());
    new WholeIconOnceExposed(gameWindow);
}

} // namespace morvel
