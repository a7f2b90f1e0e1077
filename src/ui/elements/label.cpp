/*
 * Gives QLabel a caption, integer colours, an optional border and a clicked() signal. Caption and
 * colours have no fields of their own: they are converted on the way into the label's text and
 * palette, and back when read. Mouse clicks and press() end in the same signal.
 */
#include "ui/elements/label.h"

#include "ui/elements/clickable.h"

#include "ui/elements/colorvalue.h"
#include "ui/elements/linebreaks.h"

#include <QPainter>

namespace morvel {

namespace {

// Enabled colours go to the active and inactive groups only, so a disabled label keeps the
// style's greyed-out text.
void setEnabledColor(QWidget* widget, QPalette::ColorRole role, int value) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, colorFromValue(value));
    palette.setColor(QPalette::Inactive, role, colorFromValue(value));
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

void Label::setCaption(const QString& caption) {
    setText(shownText(caption));
}

int Label::foreColor() const {
    // Reads the active group, which setEnabledColor writes; the disabled group may hold another
    // colour.
    return colorValue(palette().color(QPalette::Active, QPalette::WindowText));
}

void Label::setForeColor(int value) {
    setEnabledColor(this, QPalette::WindowText, value);
}

int Label::backColor() const {
    return colorValue(palette().color(QPalette::Active, QPalette::Window));
}

void Label::setBackColor(int value) {
    QPalette palette = this->palette();
    // With no group named, the colour goes to all of them, so a disabled label keeps this
    // background.
    palette.setColor(QPalette::Window, colorFromValue(value));
    setPalette(palette);
}

void Label::setBordered(bool bordered) {
    m_bordered = bordered;
    setContentsMargins(QMargins() + (bordered ? 1 : 0));
    update();
}

// The border is drawn in the window-frame colour, whatever colour the text has.
void Label::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!m_bordered)
        return;
    QPainter painter(this);
    painter.setPen(colorFromValue(black));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so a label of
    // 100 by 20 draws 99 by 19.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Label::press() {
    // Qt withholds mouse events from disabled or modally blocked widgets; a direct call has to
    // check for itself.
    if (acceptsPress(*this))
        emit clicked();
}

void Label::mousePressEvent(QMouseEvent* event) {
    takesPress(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (completesClick(*this, event))
        emit clicked();
}

} // namespace morvel
