#include "support/window.h"

namespace morvel::test {

Window::Window()
    : form(std::make_unique<Form1>(runtime))
{
}

Window::~Window()
{
    form.reset();
}

ImageBox* Window::cell(int index) const
{
    return form->findChild<ImageBox*>(QStringLiteral("Image1(%1)").arg(index));
}

ImageBox* Window::board() const
{
    return form->findChild<ImageBox*>(QStringLiteral("Image2"));
}

LineShape* Window::strike(int index) const
{
    return form->findChild<LineShape*>(QStringLiteral("Line1(%1)").arg(index));
}

Label* Window::label(const char* name) const
{
    return form->findChild<Label*>(QLatin1String(name));
}

Label* Window::depthButton(int index) const
{
    return form->findChild<Label*>(QStringLiteral("Label7(%1)").arg(index));
}

TextBox* Window::replyBox() const
{
    return form->findChild<TextBox*>(QStringLiteral("Text1"));
}

QRadioButton* Window::option(int index) const
{
    return form->findChild<QRadioButton*>(QStringLiteral("Option%1").arg(index));
}

QString Window::tags() const
{
    QString cells;
    for (int i = 1; i <= 9; ++i) {
        const QString tag = cell(i)->tag();
        cells += tag == QLatin1String("1") ? 'X' : tag == QLatin1String("-1") ? 'O' : '.';
    }
    return cells;
}

QString Window::enabledCells() const
{
    QStringList enabled;
    for (int i = 1; i <= 9; ++i) {
        if (cell(i)->isEnabled())
            enabled << QString::number(i);
    }
    return enabled.join(' ');
}

void Window::click(QWidget* element) const
{
    QTest::mouseClick(element, Qt::LeftButton);
}

void Window::setBoard(const QString& cells) const
{
    for (int i = 1; i <= 9; ++i) {
        const QChar c = cells.at(i - 1);
        cell(i)->setTag(c == 'X' ? QStringLiteral("1") : c == 'O' ? QStringLiteral("-1") : QString());
    }
}

bool noWindowLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::topLevelWidgets().isEmpty();
}

} // namespace morvel::test
