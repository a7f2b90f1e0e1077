// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader says of a change without moving the focus: a notification that shows
// itself anew with each text. It takes no room and no input and paints nothing.

#include <QTimer>
#include <QWidget>

namespace morvel {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    QString text() const { return m_text; }

    // Screen readers speak a notification when it is shown. It is shown a moment after the
    // change: a move disables and enables a score of elements, and Orca, flooded with their
    // events, drops the notification among them.
    void announce(const QString& text);

private:
    void showAnew();

    QString m_text;
    QTimer m_delay;
};

} // namespace morvel
