// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/messagebox.h"

#include "runtime/runtime.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QWindow>

namespace morvel {

MessageBox::MessageBox(QWidget* owner)
    : QMessageBox(owner) {}

// Qt's box measures itself anew, wrapping its text, at every layout request; once its lines are
// kept whole, its layout alone answers them.
bool MessageBox::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest && m_linesKeptWhole)
        return QDialog::event(event); // NOLINT(bugprone-parent-virtual-call)
    return QMessageBox::event(event);
}

void MessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    keepLinesWhole();
}

void MessageBox::keepLinesWhole() {
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !label->wordWrap())
        return;
    m_linesKeptWhole = true;
    label->setWordWrap(false);
    layout()->activate();
    setFixedSize(layout()->totalMinimumSize());
}

namespace {

QMessageBox::Icon iconOf(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::Critical:
        return QMessageBox::Critical;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void configureMessageBox(QMessageBox& box, const QString& text, BoxStyle style,
                         const std::optional<QString>& title) {
    box.setText(text);
    box.setWindowTitle(title.value_or(programName));
    // Orca puts a box on the braille line by its name and role, not by its text: the name holds
    // the text too, on one line, and Orca says the text once.
    static const QRegularExpression lineBreak(QStringLiteral("\\s*\n\\s*"));
    const QStringList lines = text.split(lineBreak, Qt::SkipEmptyParts);
    box.setAccessibleName(
        (QStringList{box.windowTitle()} + lines).join(QLatin1Char(' ')).trimmed());
    box.setIcon(iconOf(style.icon));
    if (style.buttons == BoxButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.setWindowModality(Qt::ApplicationModal);
    if (style.systemModal)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
}

namespace {

// Places the box as it is shown, before the window system maps it.
class Centring : public QObject {
public:
    Centring(QMessageBox& box, const QWidget& owner)
        : QObject(&box)
        , m_owner(owner) {
        box.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = static_cast<QWidget*>(watched);
        // The box takes its final size in its own show event, after this filter's.
        const bool showing =
            box->isVisible() && box->windowHandle() && !box->windowHandle()->isVisible();
        // The resize that the box makes in its own show event comes through here again, so it is
        // centred anew at its final size.
        const bool sized = event->type() == QEvent::Show || event->type() == QEvent::Resize;
        if (showing && sized && m_owner.isVisible()) {
            // An owner of 300 by 200 has its centre at (149, 99), a box of 100 by 50 at (49, 24),
            // so the box starts 100 right of and 75 below the owner's corner.
            const QPoint centre = m_owner.mapToGlobal(m_owner.rect().center());
            box->setGeometry(QRect(centre - box->rect().center(), box->size()));
        }
        // The event must still reach the box, whose own handler sets its size.
        return false;
    }

private:
    const QWidget& m_owner;
};

} // namespace

void centreOnOwner(QMessageBox& box, const QWidget& owner) {
    // The box is the filter's parent and deletes it; the owner is held by reference and must
    // outlive the box.
    new Centring(box, owner);
}

BoxAnswer answerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes:
        return BoxAnswer::Yes;
    case QMessageBox::No:
        return BoxAnswer::No;
    default:
        return BoxAnswer::Ok;
    }
}

} // namespace morvel
