// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/textbox.h"

#include "elements/linebreaks.h"

namespace morvel {

TextBox::TextBox(QWidget* parent)
    : QPlainTextEdit(parent) {
    setReadOnly(true);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
}

// Undoes the conversion that setText makes for the editor. Calling setPlainText or toPlainText
// directly would skip these conversions, so callers should keep to this pair.
QString TextBox::text() const {
    return keptText(toPlainText());
}

void TextBox::setText(const QString& text) {
    setPlainText(shownText(text));
}

} // namespace morvel
