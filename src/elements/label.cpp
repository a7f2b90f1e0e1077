// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/label.h"

#include "elements/colorvalue.h"
#include "elements/linebreaks.h"
#include "elements/outline.h"

#include <QPainter>

namespace morvel {

namespace {

// Enabled colours go to the active and inactive groups only, so a disabled label keeps the
// style's greyed-out text.
void setEnabledColor(QWidget* widget, QPalette::ColorRole role, ColorValue value) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, value.toQColor());
    palette.setColor(QPalette::Inactive, role, value.toQColor());
    widget->setPalette(palette);
}

} // namespace

Label::Label(const QString& caption, QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    setCaption(caption);
}

QString Label::caption() const {
    return keptText(text());
}

// A label without a name of its own is named after its text, and Qt tells screen readers of the
// change. A named one, such as the score box or the progress indicator, changes silently: the
// window tells what matters of a change in words of its own.
void Label::setCaption(const QString& caption) {
    const QString shown = shownText(caption);
    if (shown == text())
        return;
    setText(shown);
}

ColorValue Label::foreColor() const {
    return ColorValue(palette().color(QPalette::Active, QPalette::WindowText));
}

void Label::setForeColor(ColorValue value) {
    setEnabledColor(this, QPalette::WindowText, value);
}

ColorValue Label::backColor() const {
    return ColorValue(palette().color(QPalette::Active, QPalette::Window));
}

void Label::setBackColor(ColorValue value) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, value.toQColor());
    setPalette(palette);
}

void Label::setBordered(bool bordered) {
    m_bordered = bordered;
    setContentsMargins(QMargins() + (bordered ? 1 : 0));
    update();
}

// The border is black, whatever colour the text has.
void Label::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!m_bordered)
        return;
    QPainter painter(this);
    drawOutline(painter, rect(), black.toQColor());
}

} // namespace morvel
