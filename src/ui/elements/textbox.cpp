/*
 * A read-only text box that takes and gives CRLF line ends while its document holds plain LF.
 */
#include "ui/elements/textbox.h"

namespace morvel {

TextBox::TextBox(QWidget* parent)
    : QPlainTextEdit(parent) {
    setReadOnly(true);
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
}

QString TextBox::text() const {
    return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void TextBox::setText(const QString& text) {
    // Works on a copy, since replace changes the string in place and text is const.
    setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

} // namespace morvel
