// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inspector/printedtext.h"

namespace morvel {

// It takes no room and no input and paints nothing.
PrintedText::PrintedText(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void PrintedText::tell(const QStringList& lines) {
    QStringList told;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty())
            told << line.trimmed();
    }
    m_text = told.join(QLatin1Char(' '));
    hide();
    show();
}

} // namespace morvel
