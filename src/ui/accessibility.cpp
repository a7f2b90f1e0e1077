#include "ui/accessibility.h"

#include "ui/elements/frame.h"
#include "ui/elements/imagebox.h"
#include "ui/elements/label.h"
#include "ui/elements/lineshape.h"
#include "ui/elements/rectangleshape.h"
#include "ui/form1.h"

#include <QAccessibleWidget>

#include <functional>

namespace morvel {

namespace {

// Qt makes an element's interface as soon as the element first changes, before the window has
// named it; so the role, the name and the press action are looked up at every question.
class ElementAccessible : public QAccessibleWidget {
public:
    ElementAccessible(QWidget* widget, std::function<QAccessible::Role()> role,
                      std::function<QString()> name, std::function<QString()> value = {},
                      std::function<void()> press = {})
        : QAccessibleWidget(widget)
        , m_role(std::move(role))
        , m_name(std::move(name))
        , m_value(std::move(value))
        , m_press(std::move(press)) {}

    QAccessible::Role role() const override { return m_role(); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return m_name();
        if (t == QAccessible::Value && m_value)
            return m_value();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (pressable() && action == pressAction())
            m_press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    bool pressable() const { return m_press && role() == QAccessible::Button; }

    std::function<QAccessible::Role()> m_role;
    std::function<QString()> m_name;
    std::function<QString()> m_value;
    std::function<void()> m_press;
};

QString symbolShown(const ImageBox* cell) {
    const int number = cell->picture().number;
    if (number >= 1 && number <= 5)
        return QStringLiteral("X");
    if (number >= 11 && number <= 15)
        return QStringLiteral("O");
    return QStringLiteral("empty");
}

bool actsAsButton(const QString& name) {
    static const QStringList buttons{QStringLiteral("Label2"), QStringLiteral("Label4"),
                                     QStringLiteral("Label5"), QStringLiteral("Label6")};
    return buttons.contains(name) || name.startsWith(QLatin1String("Label7("));
}

QString shownText(const Label* label) {
    return label->caption().simplified();
}

bool isCell(const ImageBox* image) {
    return image->objectName().startsWith(QLatin1String("Image1("));
}

QAccessibleInterface* accessibleElement(const QString&, QObject* object) {
    if (auto* image = qobject_cast<ImageBox*>(object)) {
        return new ElementAccessible(
            image, [image] { return isCell(image) ? QAccessible::Button : QAccessible::Graphic; },
            [image] {
                if (!isCell(image))
                    return image->accessibleName();
                return image->accessibleName() + QStringLiteral(", ") + symbolShown(image);
            },
            {}, [image] { image->press(); });
    }
    if (auto* label = qobject_cast<Label*>(object)) {
        return new ElementAccessible(
            label,
            [label] {
                return actsAsButton(label->objectName()) ? QAccessible::Button
                                                         : QAccessible::StaticText;
            },
            [label] {
                return label->accessibleName().isEmpty() ? shownText(label)
                                                         : label->accessibleName();
            },
            [label] { return shownText(label); }, [label] { label->press(); });
    }
    if (auto* window = qobject_cast<Form1*>(object)) {
        return new ElementAccessible(
            window, [] { return QAccessible::Window; }, [window] { return window->windowTitle(); });
    }
    if (auto* frame = qobject_cast<Frame*>(object)) {
        return new ElementAccessible(
            frame, [] { return QAccessible::Grouping; }, [frame] { return frame->caption(); });
    }
    if (qobject_cast<LineShape*>(object) || qobject_cast<RectangleShape*>(object)) {
        auto* widget = static_cast<QWidget*>(object);
        return new ElementAccessible(
            widget, [] { return QAccessible::Graphic; },
            [widget] { return widget->accessibleName(); });
    }
    return nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleElement);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace morvel
