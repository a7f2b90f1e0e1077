// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/inspectorlink.h"

#include "inspector/inspector.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace morvel {

InspectorLink::InspectorLink(QWidget& window, QWidget& background, Runtime& runtime)
    : m_window(window)
    , m_background(background)
    , m_runtime(runtime) {
    m_window.installEventFilter(this);
}

InspectorLink::~InspectorLink() {
    delete m_inspector;
}

Inspector& InspectorLink::inspector() {
    if (!m_inspector) {
        m_inspector = new Inspector(m_runtime);
        connect(m_inspector, &Inspector::closedByUser, this, &InspectorLink::unload);
    }
    return *m_inspector;
}

void InspectorLink::unload() {
    if (Inspector* unloading = m_inspector) {
        m_inspector = nullptr;
        unloading->unload();
    }
}

// A press or release that an element did not take still reaches the window; only the bare
// background counts, at both ends of the gesture.
bool InspectorLink::isBareBackground(QPoint position) const {
    const QWidget* under = m_window.childAt(position);
    return under == nullptr || under == &m_background;
}

// The keyboard's right button, the menu key or Shift+F10, with Shift held: Shift+Menu or
// Shift+F10, wherever the focus is in the window.
bool InspectorLink::isOpeningKey(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Menu || key.key() == Qt::Key_F10) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier && !key.isAutoRepeat();
}

// The window takes every press and release that reaches it; a closed window ignores what was
// still queued for it.
bool InspectorLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_window)
        return false;
    if (event->type() == QEvent::KeyPress && isOpeningKey(*static_cast<QKeyEvent*>(event))) {
        open(true);
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton)
            m_rightPressOnBackground = isBareBackground(press->position().toPoint());
        return true;
    }
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    if (!m_window.isVisible())
        return true;
    auto* release = static_cast<QMouseEvent*>(event);
    const Qt::KeyboardModifiers keys =
        release->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool overBackground = isBareBackground(release->position().toPoint());
    const bool fromBackground = std::exchange(m_rightPressOnBackground, false);
    if (release->button() == Qt::RightButton && keys == Qt::ShiftModifier && overBackground &&
        fromBackground)
        open(false);
    return true;
}

// Only from the shown window, and once at a time: a press while the display plays, whose yields
// let it through, does nothing.
void InspectorLink::open(bool fromKeyboard) {
    if (!m_window.isVisible() || m_opening)
        return;
    m_opening = true;
    inspector().openWithLogOnDisplay(fromKeyboard);
    m_opening = false;
}

} // namespace morvel
