// Loading and unloading the inspector window, and the gesture that opens it: the right button
// released with Shift alone held, over the window's own background.

#include "inspector/form2.h"
#include "ui/form1.h"

#include <QMouseEvent>

namespace morvel {

Form2& Form1::inspector() {
    if (!m_inspector) {
        m_inspector = new Form2(m_runtime);
        connect(m_inspector, &Form2::closedByUser, this, &Form1::unloadInspector);
    }
    return *m_inspector;
}

void Form1::unloadInspector() {
    if (Form2* unloading = m_inspector) {
        m_inspector = nullptr;
        unloading->unload();
    }
}

void Form1::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::KeyboardModifiers keys =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // A release that an element did not take still reaches the window; only the bare
    // background counts.
    const bool overBackground = childAt(event->position().toPoint()) == nullptr;
    if (event->button() == Qt::RightButton && keys == Qt::ShiftModifier && overBackground)
        inspector().logon();
}

} // namespace morvel
