// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/announcer.h"

namespace morvel {

Announcer::Announcer(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
    m_delay.setSingleShot(true);
    m_delay.setInterval(400);
    connect(&m_delay, &QTimer::timeout, this, &Announcer::showAnew);
}

// A text that comes while the last one waits joins it, so that neither is lost.
void Announcer::announce(const QString& text) {
    m_text = m_delay.isActive() ? m_text + QLatin1Char(' ') + text : text;
    m_delay.start();
}

void Announcer::showAnew() {
    hide();
    show();
}

} // namespace morvel
