// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The multi-line reply box: read-only for the user, no border, no scroll bars. Its text is
// kept with carriage return and line feed for a line break, as it is given.

#include <QPlainTextEdit>

namespace morvel {

class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);

    QString text() const;
    void setText(const QString& text);
};

} // namespace morvel
