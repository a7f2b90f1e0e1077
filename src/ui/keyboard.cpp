// Playing without the mouse. Tab and Shift+Tab reach every element that acts as a button, and the
// two styles, in reading order; Space or Return presses the focused one. The keys 1 to 9 press the
// matching cell, with or without Shift (the digits of an AZERTY keyboard's top row need it), on the
// keypad too, and Ctrl+N presses "New Game". A press does nothing where the element is disabled, so
// every rule of a click holds for the keys.

#include "ui/elements/imagebox.h"
#include "ui/elements/label.h"
#include "ui/elements/textbox.h"
#include "ui/form1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QRadioButton>

#include <utility>

namespace morvel {

namespace {

// On X11 and Wayland a key event carries the key's xkb keycode: the top row's keys 1 to 9 are
// keycodes 10 to 18 on every layout, also where that row gives no digits. 0 for another key.
int topRowCell(const QKeyEvent* event) {
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return 0;
    const quint32 keycode = event->nativeScanCode();
    return keycode >= 10 && keycode <= 18 ? int(keycode) - 9 : 0;
}

} // namespace

// Focus comes from the keyboard only, so a click never leaves a focus frame behind; the window
// itself holds the focus until the first Tab.
void Form1::setUpKeyboard() {
    QList<QWidget*> order;
    for (int cell = 1; cell <= 9; ++cell)
        order << m_image1[cell];
    order << m_label5 << m_label6;
    for (int i = 1; i <= 8; ++i)
        order << m_label7[i];
    order << m_option1 << m_option2 << m_label2 << m_label4;
    for (QWidget* element : order)
        element->setFocusPolicy(Qt::TabFocus);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_text1->setFocusPolicy(Qt::NoFocus);
    setFocus();

    // Tab passes over the rest of an exclusive group once it reaches one of its buttons, so each
    // style keeps the pair exclusive itself and both stay Tab stops.
    for (auto [option, other] : {std::pair{m_option1, m_option2}, {m_option2, m_option1}}) {
        option->setAutoExclusive(false);
        connect(option, &QRadioButton::clicked, other, [option, other] {
            option->setChecked(true);
            other->setChecked(false);
        });
    }
}

void Form1::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int key = event->key();
    const int cell = key >= Qt::Key_1 && key <= Qt::Key_9 ? key - Qt::Key_0 : topRowCell(event);
    if (modifiers == Qt::NoModifier && cell != 0) {
        m_image1[cell]->press();
    } else if (event->matches(QKeySequence::New)) {
        m_label5->press();
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace morvel
