/*
 * Paints a pixmap stretched over the whole widget and turns a left-button release inside it into
 * clicked().
 */
#include "ui/elements/imagebox.h"

#include <QMouseEvent>
#include <QPainter>

namespace morvel {

ImageBox::ImageBox(QWidget* parent)
    : QWidget(parent)
{
}

void ImageBox::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_picture);
}

void ImageBox::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press brings the matching release here even if the pointer has left the
    // widget, hence the position check in mouseReleaseEvent.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QWidget::mousePressEvent(event);
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace morvel
