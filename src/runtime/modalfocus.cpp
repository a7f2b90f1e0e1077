// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/modalfocus.h"

#include "platform/modaldialog.h"

#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace morvel {

namespace {

void showMarked(QWidget& box) {
    box.show();
    if (QWindow* window = box.windowHandle())
        markModalForCompositor(*window);
}

// How long a compositor may take to grant an activation before the box is shown anew. Granting
// takes a round trip; a refusal says nothing at all.
constexpr int activationGrace = 300;

class ModalFocus : public QObject {
public:
    explicit ModalFocus(QWidget& box)
        : QObject(&box)
        , m_box(box) {
        m_reshow.setSingleShot(true);
        m_reshow.setInterval(activationGrace);
        connect(&m_reshow, &QTimer::timeout, this, &ModalFocus::reshowIfStillBehind);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ModalFocus::focusMoved);
    }

private:
    // Another window of the program has the keyboard: the player clicked it. With no focus
    // window the player went to another program, which keeps it.
    bool keyboardTakenFromBox() const {
        const QWindow* focus = QGuiApplication::focusWindow();
        return m_box.isVisible() && focus && focus != m_box.windowHandle();
    }

    void focusMoved() {
        if (!keyboardTakenFromBox())
            return;
        m_box.activateWindow();
        m_reshow.start();
    }

    void reshowIfStillBehind() {
        if (!keyboardTakenFromBox())
            return;
        m_box.hide();
        showMarked(m_box);
    }

    QWidget& m_box;
    QTimer m_reshow;
};

} // namespace

void runModalBox(QDialog& box) {
    new ModalFocus(box);
    // Not exec(), which ends when the box is hidden.
    QEventLoop answered;
    QObject::connect(&box, &QDialog::finished, &answered, &QEventLoop::quit);
    showMarked(box);
    answered.exec(QEventLoop::DialogExec);
}

} // namespace morvel
