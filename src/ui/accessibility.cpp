// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility.h"

#include "elements/colorvalue.h"
#include "elements/frame.h"
#include "elements/imagebox.h"
#include "elements/label.h"
#include "elements/lineshape.h"
#include "elements/rectangleshape.h"
#include "engine/movechoice.h"
#include "inspector/form2.h"
#include "runtime/titlebar.h"
#include "ui/form1.h"

#include <QAccessibleWidget>

#include <functional>
#include <optional>

namespace morvel {

namespace {

// What a screen reader is told of one element. Qt makes an element's interface as soon as the
// element first changes, before the window has named it; so everything is looked up at every
// question.
struct Description {
    std::function<QAccessible::Role()> role;
    std::function<QString()> name;
    std::function<void()> press = {};
    // For the side labels, a pair of which one is chosen: whether the element is checked, or
    // nothing where it cannot be.
    std::function<std::optional<bool>()> checked = [] {
        return std::optional<bool>();
    };
};

class ElementAccessible : public QAccessibleWidget {
public:
    ElementAccessible(QWidget* widget, Description description)
        : QAccessibleWidget(widget)
        , m_description(std::move(description)) {}

    QAccessible::Role role() const override { return m_description.role(); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return m_description.name();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (const std::optional<bool> checked = m_description.checked()) {
            state.checkable = true;
            state.checked = *checked;
        }
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable())
            names.prepend(pressAction());
        return names;
    }

    // The press runs from the event loop, so that a box it opens does not hold up the screen
    // reader's call; it is judged when it runs, by the rules of a click.
    void doAction(const QString& action) override {
        if (!pressable() || action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        QMetaObject::invokeMethod(
            widget(), [press = m_description.press] { press(); }, Qt::QueuedConnection);
    }

private:
    bool pressable() const {
        return m_description.press &&
               (role() == QAccessible::Button || role() == QAccessible::RadioButton);
    }

    Description m_description;
};

QString symbolShown(const ImageBox* cell) {
    const int number = cell->picture().number;
    if (isStonePicture(true, number))
        return QStringLiteral("X");
    if (isStonePicture(false, number))
        return QStringLiteral("O");
    return QStringLiteral("empty");
}

bool actsAsButton(const QString& name) {
    static const QStringList buttons{QStringLiteral("Label5"), QStringLiteral("Label6")};
    return buttons.contains(name) || name.startsWith(QLatin1String("Label7("));
}

bool isCell(const ImageBox* image) {
    return image->objectName().startsWith(QLatin1String("Image1("));
}

bool isSide(const QString& name) {
    return name == QLatin1String("Label2") || name == QLatin1String("Label4");
}

// The lines of a caption read one after the other, a pause between them: "Score: Me: 1, You: 0".
QString spokenText(const Label* label) {
    QStringList lines = label->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.simplified();
    lines.removeAll(QString());
    return lines.join(QLatin1String(", ")).replace(QLatin1String(":, "), QLatin1String(": "));
}

// The progress indicator's slashes and bars, in words.
QString progressInWords(const QString& caption) {
    const qsizetype current = caption.indexOf(QLatin1Char('|'));
    if (current >= 0)
        return QStringLiteral("rating cell %1 of 9").arg(current + 1);
    return caption.startsWith(QLatin1Char('/')) ? QStringLiteral("every cell rated")
                                                : QStringLiteral("no cell rated");
}

// A label is named after its text unless it has a name of its own. The score box, the progress
// indicator and the inspector's rating boxes tell their texts after their names, once they have
// one.
QString labelName(const Label* label) {
    const QString name = label->accessibleName();
    if (name.isEmpty())
        return spokenText(label);
    if (label->text().isEmpty())
        return name;
    if (label->objectName() == QLatin1String("Label3"))
        return spokenText(label); // "Score: Me: 1, You: 0"
    if (label->objectName() == QLatin1String("Label8"))
        return name + QStringLiteral(": ") + progressInWords(label->text());
    if (label->objectName().startsWith(QLatin1String("Text1("))) // the inspector's ratings
        return name + QStringLiteral(": ") + label->text();
    return name;
}

QAccessibleInterface* accessibleElement(const QString&, QObject* object) {
    if (auto* image = qobject_cast<ImageBox*>(object)) {
        return new ElementAccessible(
            image,
            {.role = [image] { return isCell(image) ? QAccessible::Button : QAccessible::Graphic; },
             .name =
                 [image] {
                     if (!isCell(image))
                         return image->accessibleName();
                     return image->accessibleName() + QStringLiteral(", ") + symbolShown(image);
                 },
             .press =
                 [image] {
                     image->press();
                 }});
    }
    if (auto* label = qobject_cast<Label*>(object)) {
        return new ElementAccessible(
            label, {.role =
                        [label] {
                            const QString name = label->objectName();
                            return isSide(name)         ? QAccessible::RadioButton
                                   : actsAsButton(name) ? QAccessible::Button
                                                        : QAccessible::StaticText;
                        },
                    .name = [label] { return labelName(label); },
                    .press = [label] { label->press(); },
                    .checked =
                        [label] {
                            return isSide(label->objectName())
                                       ? std::optional<bool>(label->foreColor() == pureRed)
                                       : std::nullopt;
                        }});
    }
    if (auto* window = qobject_cast<Form1*>(object)) {
        return new ElementAccessible(window, {.role = [] { return QAccessible::Window; },
                                              .name =
                                                  [window] {
                                                      return window->windowTitle();
                                                  }});
    }
    if (auto* inspector = qobject_cast<Form2*>(object)) {
        return new ElementAccessible(inspector, {.role = [] { return QAccessible::Window; },
                                                 .name =
                                                     [inspector] {
                                                         return inspector->windowTitle();
                                                     }});
    }
    if (auto* bar = qobject_cast<TitleBar*>(object)) {
        // Qt passes a title bar on to AT-SPI as text; a tool bar is the nearest role it carries.
        return new ElementAccessible(bar, {.role = [] { return QAccessible::ToolBar; },
                                           .name =
                                               [bar] {
                                                   return bar->window()->windowTitle();
                                               }});
    }
    if (auto* frame = qobject_cast<Frame*>(object)) {
        return new ElementAccessible(frame, {.role = [] { return QAccessible::Grouping; },
                                             .name =
                                                 [frame] {
                                                     return frame->caption();
                                                 }});
    }
    if (qobject_cast<LineShape*>(object) || qobject_cast<RectangleShape*>(object)) {
        auto* widget = static_cast<QWidget*>(object);
        return new ElementAccessible(widget, {.role = [] { return QAccessible::Graphic; },
                                              .name =
                                                  [widget] {
                                                      return widget->accessibleName();
                                                  }});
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
