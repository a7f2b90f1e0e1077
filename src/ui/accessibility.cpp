// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility.h"

#include "elements/announcer.h"
#include "elements/buttonlabel.h"
#include "elements/frame.h"
#include "elements/imagebox.h"
#include "elements/label.h"
#include "elements/lineshape.h"
#include "elements/rectangleshape.h"
#include "engine/movechoice.h"
#include "platform/titlebar.h"
#include "ui/boardaccessible.h"
#include "ui/boardlayout.h"
#include "ui/elementaccessible.h"
#include "ui/sidechoice.h"

#include <QRadioButton>

#include <optional>

namespace morvel {

namespace {

// "Row 1, column 2: O, the computer's", or "Row 2, column 2: empty": the stone as shown, and
// whose it is by the cell's tag.
QString cellName(const ImageBox* cell) {
    const int index = cell->objectName().mid(7, 1).toInt();
    QString place = cellPlaceInWords(index) + QStringLiteral(": ");
    place[0] = place[0].toUpper();
    const int number = cell->picture().number;
    const QString stone = isStonePicture(true, number)    ? QStringLiteral("X")
                          : isStonePicture(false, number) ? QStringLiteral("O")
                                                          : QString();
    if (stone.isEmpty())
        return place + QStringLiteral("empty");
    if (cell->tag() == QLatin1String("1"))
        return place + stone + QStringLiteral(", the computer's");
    if (cell->tag() == QLatin1String("-1"))
        return place + stone + QStringLiteral(", yours");
    return place + stone;
}

// The program's own windows are named after their titles: the main window, which lists the
// board in place of its cells, and the inspector's tool window, which lists its children as Qt
// does. Boxes, tool tips and menus keep Qt's own interfaces.
bool isMainWindow(const QWidget* widget) {
    return widget->isWindow() && widget->windowType() == Qt::Window;
}

bool isToolWindow(const QWidget* widget) {
    return widget->isWindow() && widget->windowType() == Qt::Tool;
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
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new ElementAccessible(announcer, {.role = [] { return QAccessible::Notification; },
                                                 .name =
                                                     [announcer] {
                                                         return announcer->text();
                                                     }});
    }
    if (auto* image = qobject_cast<ImageBox*>(object)) {
        if (!isCell(image)) {
            // The board: one stop for the keyboard, which tells the player's side at any time.
            return new BoardAccessible(
                image, {.role = [] { return QAccessible::Table; },
                        .name =
                            [image] {
                                const auto* sides = image->window()->findChild<SideChoice*>();
                                const bool x = sides && sides->playsX();
                                return image->accessibleName() + QStringLiteral(", you play ") +
                                       (x ? QStringLiteral("X") : QStringLiteral("O"));
                            }});
        }
        const int index = image->objectName().mid(7, 1).toInt(); // "Image1(5)"
        return new CellAccessible(image, index,
                                  {.role = [] { return QAccessible::Cell; },
                                   .name = [image] { return cellName(image); },
                                   .press = [image] { image->press(); },
                                   .focused =
                                       [image] {
                                           return std::optional<bool>(image->cursorOn());
                                       }});
    }
    if (auto* button = qobject_cast<ButtonLabel*>(object)) {
        return new ElementAccessible(
            button, {.role =
                         [button] {
                             return button->isCheckable() ? QAccessible::RadioButton
                                                          : QAccessible::Button;
                         },
                     .name = [button] { return labelName(button); },
                     .press = [button] { button->press(); },
                     .checked =
                         [button] {
                             return button->isCheckable() ? std::optional<bool>(button->isChecked())
                                                          : std::optional<bool>();
                         }});
    }
    if (auto* label = qobject_cast<Label*>(object)) {
        return new ElementAccessible(label, {.role = [] { return QAccessible::StaticText; },
                                             .name =
                                                 [label] {
                                                     return labelName(label);
                                                 }});
    }
    if (auto* window = qobject_cast<QWidget*>(object); window && isMainWindow(window)) {
        return new ContainerAccessible(window, {.role = [] { return QAccessible::Window; },
                                                .name =
                                                    [window] {
                                                        return window->windowTitle();
                                                    }});
    }
    if (auto* window = qobject_cast<QWidget*>(object); window && isToolWindow(window)) {
        return new ElementAccessible(window, {.role = [] { return QAccessible::Window; },
                                              .name =
                                                  [window] {
                                                      return window->windowTitle();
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
    if (auto* option = qobject_cast<QRadioButton*>(object)) {
        return new ElementAccessible(
            option, {.role = [] { return QAccessible::RadioButton; },
                     .name = [option] { return option->text(); },
                     .press = [option] { option->click(); },
                     .checked = [option] { return std::optional<bool>(option->isChecked()); },
                     .toolTipOnRequest = true});
    }
    if (object->objectName() == QLatin1String("ClientArea")) {
        auto* area = static_cast<QWidget*>(object);
        return new ContainerAccessible(area, {.role = [] { return QAccessible::Client; },
                                              .name =
                                                  [] {
                                                      return QString();
                                                  }});
    }
    if (auto* frame = qobject_cast<Frame*>(object)) {
        return new ContainerAccessible(frame, {.role = [] { return QAccessible::Grouping; },
                                               .name =
                                                   [frame] {
                                                       return frame->caption();
                                                   }});
    }
    if (qobject_cast<LineShape*>(object) || qobject_cast<RectangleShape*>(object)) {
        auto* widget = static_cast<QWidget*>(object);
        return new ElementAccessible(
            widget, {.role = [] { return QAccessible::Graphic; },
                     .name = [widget] { return widget->accessibleName(); },
                     .decorative = qobject_cast<RectangleShape*>(widget) != nullptr});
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
