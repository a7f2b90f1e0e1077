// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lines the inspector prints, as a screen reader is told them: a notification shown anew,
// at once, each time a line is printed, with every line printed since the window's text was
// last cleared. The staged display blocks the whole program right after each line, and a
// screen reader that has to ask the program for the text gets its answer only when the program
// answers again; it then hears the whole display, in order.

#include <QWidget>

namespace morvel {

class PrintedText : public QWidget {
    Q_OBJECT
public:
    explicit PrintedText(QWidget* parent);

    QString text() const { return m_text; }
    // Tells a screen reader the printed lines, the blank ones left out.
    void tell(const QStringList& lines);

private:
    QString m_text;
};

} // namespace morvel
