// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qtruntime.h"

#include "platform/decorations.h"
#include "platform/emptytitle.h"
#include "runtime/messagebox.h"
#include "runtime/modalfocus.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>
#include <QTime>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>

namespace morvel {

float uniformFromBits(std::uint32_t bits) {
    return static_cast<float>(bits >> 8) / 16777216.0f;
}

QtRuntime::QtRuntime()
    : m_generator(std::random_device{}()) {}

float QtRuntime::random() {
    return uniformFromBits(static_cast<std::uint32_t>(m_generator()));
}

void QtRuntime::reseed() {
    const float secondsSinceMidnight =
        static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    // The clock alone repeats within one tick; the generator's own next output keeps two
    // reseeds in the same tick apart.
    std::seed_seq seed{std::bit_cast<std::uint32_t>(secondsSinceMidnight),
                       static_cast<std::uint32_t>(m_generator())};
    m_generator.seed(seed);
}

MonthDay QtRuntime::today() const {
    const QDate date = QDate::currentDate();
    return {date.month(), date.day()};
}

// The owner, not the active window: between two boxes no window is active.
BoxAnswer QtRuntime::messageBox(QWidget& owner, const QString& text, BoxStyle style,
                                const std::optional<QString>& title) {
    MessageBox box(&owner);
    configureMessageBox(box, text, style, title);
    centreOnOwner(box, owner);
    decorate(box);
    if (title && title->isEmpty())
        keepTitleEmpty(box);
    runModalBox(box);
    return answerOf(
        static_cast<QMessageBox::StandardButton>(box.standardButton(box.clickedButton())));
}

// A single pass of the event loop often ends before the window system has exposed a window just
// shown; until then nothing it draws reaches the screen. The events handled meanwhile may close
// and delete the window.
void QtRuntime::show(QWidget& window) {
    window.show();
    const QPointer<QWidget> shown(&window);
    const QDeadlineTimer deadline(3000); // a window manager busy starting may take a while
    while (!deadline.hasExpired() && shown && shown->isVisible() && shown->windowHandle() &&
           !shown->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtRuntime::showActive(QWidget& window) {
    show(window);
    const QPointer<QWidget> shown(&window);
    if (!shown)
        return;
    window.activateWindow();
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired() && shown && shown->isVisible() && !shown->isActiveWindow())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool QtRuntime::ownTitleBars() {
    if (!m_ownTitleBars)
        m_ownTitleBars = programDrawsTitleBars();
    return *m_ownTitleBars;
}

void QtRuntime::yield() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The window system's connection sends what the windows drew when the event loop is about to
// block; a sleep blocks too, so it says so first. Under Wayland the staged display's last line
// reached the compositor only after its wait.
//
// While the program sleeps it takes no input and runs none of its timers, but it answers a
// screen reader: the questions come from the accessibility bus's thread as calls posted to this
// one, and a screen reader that is not answered drops or delays what it was told.
void QtRuntime::sleep(int milliseconds) {
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        emit dispatcher->aboutToBlock();
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(2, deadline.remainingTime())));
    }
}

void QtRuntime::end() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace morvel
