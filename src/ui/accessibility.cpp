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
#include "game/gamewords.h"
#include "platform/titlebar.h"
#include "ui/boardaccessible.h"
#include "ui/boardcell.h"
#include "ui/elementaccessible.h"
#include "ui/inspectoraccessible.h"
#include "ui/spokentext.h"

#include <QRadioButton>

#include <optional>

namespace morvel {

namespace {

// "Row 1, column 2: O, the computer's", or "Row 2, column 2: empty": the stone as shown, and
// whose it is in the game.
QString cellName(const BoardCell* cell) {
    QString place = cellPlaceInWords(cell->number()) + QStringLiteral(": ");
    place[0] = place[0].toUpper();
    if (cell->symbol() == Symbol::None)
        return place + QStringLiteral("empty");
    return place + (cell->symbol() == Symbol::X ? QStringLiteral("X") : QStringLiteral("O")) +
           (cell->owner() == Stone::Computer ? QStringLiteral(", the computer's")
                                             : QStringLiteral(", yours"));
}

// The program's own windows, the main window and the inspector's tool window; boxes, tool tips
// and menus keep Qt's own interfaces.
bool isProgramWindow(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    // Compares the whole type, not a bit: Qt::Dialog contains the Qt::Window bit, so a bit test
    // would let message boxes in.
    return widget->isWindow() && (type == Qt::Window || type == Qt::Tool);
}

// A label is named as its owner says while it shows a text, or after its name of its own, or
// its text.
QString labelName(const Label* label) {
    // An empty label skips its speech function and falls through to its accessible name.
    if (label->speech() && !label->text().isEmpty())
        return label->speech()(*label);
    const QString name = label->accessibleName();
    return name.isEmpty() ? linesInWords(label->text()) : name;
}

// A choice lies in its group; null for an element of none.
QAccessibleInterface* choiceParent(QWidget* element) {
    ChoiceGroup* group = ChoiceGroup::of(element);
    return group ? QAccessible::queryAccessibleInterface(group) : nullptr;
}

QAccessibleInterface* accessibleElement(const QString&, QObject* object) {
    if (QAccessibleInterface* inspector = inspectorAccessible(object))
        return inspector;
    if (auto* group = dynamic_cast<ChoiceGroup*>(object))
        return new ChoiceGroupAccessible(group);
    // The notification is read by its child alone: Orca leaves out a child text that repeats
    // the notification's name, and builds the braille line from the child texts.
    if (auto* announcer = qobject_cast<Announcer*>(object)) {
        return new ElementAccessible(announcer, {.role = [] { return QAccessible::Notification; },
                                                 .name =
                                                     [] {
                                                         return QString();
                                                     }});
    }
    if (auto* readable = qobject_cast<AnnouncementText*>(object)) {
        return new ElementAccessible(
            readable,
            {.role = [] { return QAccessible::StaticText; },
             .name =
                 [readable] {
                     return static_cast<const Announcer*>(readable->parentWidget())->text();
                 }});
    }
    if (auto* cell = qobject_cast<BoardCell*>(object)) {
        return new CellAccessible(cell, {.role = [] { return QAccessible::Cell; },
                                         .name = [cell] { return cellName(cell); },
                                         .press = [cell] { cell->press(); },
                                         .focused =
                                             [cell] {
                                                 return std::optional<bool>(cell->cursorOn());
                                             }});
    }
    if (auto* image = qobject_cast<ImageBox*>(object)) {
        // The board: one stop for the keyboard. The side is told as the focus reaches it, not in
        // its name, which Orca 48 does not read with the cell the focus reaches.
        return new BoardAccessible(image, {.role = [] { return QAccessible::Table; },
                                           .name =
                                               [image] {
                                                   return image->accessibleName();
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
                     .parent = [button] { return choiceParent(button); },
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
    if (auto* window = qobject_cast<QWidget*>(object); window && isProgramWindow(window)) {
        return new ContainerAccessible(window, {.role = [] { return QAccessible::Window; },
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
                     .parent = [option] { return choiceParent(option); },
                     .checked = [option] { return std::optional<bool>(option->isChecked()); },
                     .toolTipOnRequest = true});
    }
    if (auto* area = qobject_cast<ClientArea*>(object)) {
        return new ContainerAccessible(area, {.role = [] { return QAccessible::Client; },
                                              .name =
                                                  [] {
                                                      return QString();
                                                  }});
    }
    if (auto* frame = qobject_cast<Frame*>(object)) {
        // Not a panel: Orca 48 says the name of a radio button's nearest named panel at every
        // move between the buttons, where Orca can tell no group; it says a form's name as the
        // focus enters it.
        return new ContainerAccessible(frame, {.role = [] { return QAccessible::Form; },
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

// Call this before anything asks for the windows' interfaces: Qt caches the interface of an
// object, and one already made is not replaced by a factory installed later.
void installAccessibility() {
    // The initialiser of a static local runs once, so repeated calls install the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleElement);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace morvel
