// Playing without the mouse: the keys 1 to 9, on the main keyboard or the keypad, press the
// matching cell, and Ctrl+N presses "New Game". A press does nothing where the element is
// disabled, so every rule of a click holds for the keys.

#include "ui/elements/imagebox.h"
#include "ui/elements/label.h"
#include "ui/form1.h"

#include <QKeyEvent>

namespace morvel {

void Form1::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (modifiers == Qt::NoModifier && key >= Qt::Key_1 && key <= Qt::Key_9) {
        m_image1[key - Qt::Key_0]->press();
    } else if (event->matches(QKeySequence::New)) {
        m_label5->press();
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace morvel
