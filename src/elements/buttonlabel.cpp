// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/buttonlabel.h"

#include "elements/accessibilityevents.h"
#include "elements/clicks.h"
#include "elements/focusframe.h"

#include <QPainter>

namespace morvel {

ButtonLabel::ButtonLabel(const QString& caption, QWidget* parent)
    : Label(caption, parent)
    , m_clicks(new Clicks(*this)) {
    // Mouse clicks, keys and press() all end in the one signal of Clicks, which is passed on here.
    connect(m_clicks, &Clicks::clicked, this, &ButtonLabel::clicked);
}

void ButtonLabel::press() {
    m_clicks->press();
}

void ButtonLabel::announceChoice() {
    announceCheckedChange(*this);
}

void ButtonLabel::paintEvent(QPaintEvent* event) {
    // The label paints first, so the frame lies over its background and text. The second painter
    // is opened only after the base call has returned.
    Label::paintEvent(event);
    QPainter painter(this);
    paintFocusFrame(*this, painter, hasFocus());
}

} // namespace morvel
