// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QStatusBar>

namespace morvel {

// A screen reader reads out an ellipsis ("dot dot dot") and the signs of a smiley; a full stop
// and nothing say the same to the ear.
QString forTheEar(const QString& text) {
    static const QRegularExpression smiley(QStringLiteral("\\s*>?[:;]'?-[()D]"));
    static const QRegularExpression ellipsis(QStringLiteral("(\\.{2,}|\u2026)"));
    QString heard = text;
    heard.remove(smiley);
    heard.replace(ellipsis, QStringLiteral("."));
    return heard;
}

namespace {

// The widget that holds the announcer within `parent`.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
QWidget* holderIn(QWidget* parent) {
    return parent;
}
#else
// Orca 43 says a notification's role before its text, unless the notification lies within a
// status bar (a status bar's news is its text alone); the bar is Qt's own, as Orca knows it.
// A bar measures its font as it is made: it is made in the application's font, which the
// window's text box loads in any case, and keeps it, so that the window's own face is not loaded
// before the window shows for a bar that shows no text.
class AnnouncementBar : public QStatusBar {
public:
    explicit AnnouncementBar(QWidget* parent) {
        setFont(QApplication::font());
        setParent(parent);
        setSizeGripEnabled(false);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

QWidget* holderIn(QWidget* parent) {
    return new AnnouncementBar(parent);
}
#endif

} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(holderIn(parent))
    , m_readable(new AnnouncementText(this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    m_readable->setObjectName(QStringLiteral("AnnouncementText"));
    m_readable->setGeometry(0, 0, 1, 1);
    hide();
    m_delay.setSingleShot(true);
    m_delay.setInterval(400);
    connect(&m_delay, &QTimer::timeout, this, &Announcer::tell);
}

// A text that comes while the last one waits joins it, so that neither is lost.
void Announcer::announce(const QString& text) {
    const bool joins = m_delay.isActive() && !m_overtakable;
    m_text = joins ? m_text + QLatin1Char(' ') + forTheEar(text) : forTheEar(text);
    m_overtakable = false;
    m_delay.start();
}

// Joined to a text that waits, it is kept with it.
void Announcer::announceUnlessOvertaken(const QString& text) {
    const bool joins = m_delay.isActive() && !m_overtakable;
    announce(text);
    m_overtakable = !joins;
}

void Announcer::announceAtOnce(const QString& text) {
    m_delay.stop();
    m_overtakable = false;
    m_text = forTheEar(text);
    tell();
}

void Announcer::tell() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window(), m_text);
    QAccessible::updateAccessibility(&announcement);
#else
    // A screen reader reads the text by the last name the bus carried for it, so the new name
    // goes ahead of the notification.
    hide();
    QAccessibleEvent renamed(m_readable, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    show();
#endif
}

} // namespace morvel
