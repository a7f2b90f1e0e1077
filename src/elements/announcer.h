// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader says of a change without moving the focus. Where Qt can send an
// announcement (Qt 6.8 and later), the text is sent as one; before that it is a notification
// that shows itself anew with each text, holding the text as a readable child, from which Orca
// builds the braille line, and lying within a status bar of its own, where Orca 43 says the text
// without the word "notification". It takes no room and no input and paints nothing.

#include <QTimer>
#include <QWidget>

namespace morvel {

// The notification's readable child: a screen reader reads it by the announcer's text.
class AnnouncementText : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// The text as the ear should have it: an ellipsis is a full stop, and smileys are left out.
QString forTheEar(const QString& text);

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // What a screen reader was last told.
    QString text() const { return m_text; }

    // A screen reader is told a moment after the change: a move disables and enables a score of
    // elements, and Orca, flooded with their events, drops what it is told among them.
    void announce(const QString& text);
    // Tells `text` at once, in place of what waits: for a program about to block, whose events
    // would not run in time.
    void announceAtOnce(const QString& text);
    // Tells `text` a moment after, unless something else is to be told by then.
    void announceUnlessOvertaken(const QString& text);

private:
    void tell();

    QString m_text;
    bool m_overtakable = false; // what waits gives way to the next text
    QTimer m_delay;
    AnnouncementText* m_readable;
};

} // namespace morvel
