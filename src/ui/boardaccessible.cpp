// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/boardaccessible.h"

#include "elements/buttonlabel.h"
#include "elements/frame.h"
#include "elements/imagebox.h"
#include "elements/rectangleshape.h"
#include "ui/boardcell.h"
#include "ui/mainwindow.h"

#include <QRadioButton>

namespace morvel {

namespace {

// The screen reader's interface of the child at `index` among `children`; null past their end.
template <typename Children>
QAccessibleInterface* interfaceOfChild(const Children& children, int index) {
    // The size is cast to int because the containers passed here differ in their size types.
    if (index < 0 || index >= int(children.size()))
        return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
}

} // namespace

BoardAccessible::BoardAccessible(ImageBox* board, Description description)
    : ElementAccessible(board, std::move(description)) {}

// The cells are siblings of the board picture, so they are looked up among the direct children of
// its parent at each call; nothing is cached.
std::array<ImageBox*, 9> BoardAccessible::cells() const {
    std::array<ImageBox*, 9> cells{};
    for (BoardCell* cell :
         widget()->parentWidget()->findChildren<BoardCell*>(Qt::FindDirectChildrenOnly)) {
        // Cells of another board under the same parent are passed over. Numbers 1 to 9 go to slots
        // 0 to 8, and at() throws on a number outside that range.
        if (cell->board() == widget())
            cells.at(cell->number() - 1) = cell;
    }
    return cells;
}

QAccessibleInterface* BoardAccessible::child(int index) const {
    return interfaceOfChild(cells(), index);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const std::array<ImageBox*, 9> all = cells();
    for (int index = 0; index < 9; ++index) {
        if (child && child->object() == all[index])
            return index;
    }
    return -1;
}

// x and y are screen coordinates, so each cell's rectangle is mapped to the screen before the
// test.
QAccessibleInterface* BoardAccessible::childAt(int x, int y) const {
    for (ImageBox* cell : cells()) {
        if (QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(cell);
    }
    return nullptr;
}

// The caller gets a bare void pointer, so it must already point at the table base: with several
// base classes that address can differ from this.
void* BoardAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return ElementAccessible::interface_cast(type);
}

// m_index keeps the cell's number, counted from 1, while rows and columns count from 0: cell 6
// gives row 5 / 3 = 1 and column 5 % 3 = 2.
CellAccessible::CellAccessible(BoardCell* cell, Description description)
    : ElementAccessible(cell, std::move(description))
    , m_index(cell->number()) {}

// The text child has no object whose end would remove it from Qt's cache, and it holds a reference
// to this cell, so it must go with the cell. An id of 0 means it was never asked for.
CellAccessible::~CellAccessible() {
    if (m_shownTextChild)
        QAccessible::deleteAccessibleInterface(m_shownTextChild);
}

// The event is built from the interface, since the text child has no object to name as its source.
void CellAccessible::announceShownText() const {
    QAccessibleEvent renamed(shownTextChild(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

QAccessibleInterface* CellAccessible::child(int index) const {
    return index == 0 ? shownTextChild() : nullptr;
}

int CellAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child && child == shownTextChild() ? 0 : -1;
}

// Made at the first request and then found again by its id, so that indexOfChild can compare
// pointers and the events name the same child that a screen reader was given.
QAccessibleInterface* CellAccessible::shownTextChild() const {
    if (!m_shownTextChild)
        m_shownTextChild = QAccessible::registerAccessibleInterface(new CellTextAccessible(*this));
    return QAccessible::accessibleInterface(m_shownTextChild);
}

// Answers with the board, not the widget's parent, so that the way up matches
// BoardAccessible::child on the way down.
QAccessibleInterface* CellAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(static_cast<BoardCell*>(widget())->board());
}

QAccessible::State CellAccessible::state() const {
    QAccessible::State state = ElementAccessible::state();
    state.disabled = false;
    return state;
}

void* CellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return ElementAccessible::interface_cast(type);
}

// endOffset is exclusive: offsets 0 and 1 of "O" give "O".
QString CellAccessible::text(int startOffset, int endOffset) const {
    return shownText().mid(startOffset, endOffset - startOffset);
}

// "Row 1, column 2: O, the computer's" under the cursor, else "O". The cursor is where the focus
// comes back to the board, also while the board has not the focus: a screen reader may read the
// row as the focus is on its way.
QString CellAccessible::shownText() const {
    QString name = text(QAccessible::Name);
    const auto* window = qobject_cast<const MainWindow*>(widget()->window());
    if (window && window->cursorCell() == m_index)
        return name;
    // The place is cut off before the owner, because the place has a comma too: "Row 1, column 2:
    // O, the computer's" becomes "O, the computer's", then "O". "Row 2, column 2: empty" becomes
    // "empty".
    return name.section(QStringLiteral(": "), 1).section(QLatin1Char(','), 0, 0);
}

QAccessibleInterface* CellTextAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(m_cell.object());
}

QString CellTextAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? m_cell.shownText() : QString();
}

void CellAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString CellAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
    return {};
}

namespace {

// A choice must lie directly in a Frame; a button that cannot be checked is no choice, even there.
std::optional<ChoiceGroup::Kind> choiceKind(const QObject* element) {
    if (!qobject_cast<const Frame*>(element->parent()))
        return std::nullopt;
    if (qobject_cast<const QRadioButton*>(element))
        return ChoiceGroup::Kind::Style;
    if (const auto* button = qobject_cast<const ButtonLabel*>(element);
        button && button->isCheckable())
        return ChoiceGroup::Kind::Depth;
    return std::nullopt;
}

} // namespace

ChoiceGroup::ChoiceGroup(Kind kind, QWidget* frame)
    : QObject(frame)
    , m_kind(kind) {}

// Finds the frame's group of this kind or makes it, so a frame has one per kind. Making one adds
// to the frame's children, so a caller that walks that list must walk a copy.
ChoiceGroup* ChoiceGroup::of(QWidget* element) {
    const std::optional<Kind> kind = choiceKind(element);
    if (!kind)
        return nullptr;
    for (QObject* sibling : element->parent()->children()) {
        // A dynamic_cast, as ChoiceGroup declares no Q_OBJECT for qobject_cast to use.
        if (auto* group = dynamic_cast<ChoiceGroup*>(sibling); group && group->m_kind == *kind)
            return group;
    }
    return new ChoiceGroup(*kind, element->parentWidget());
}

// Gathered anew at each call, in the order of the frame's children, which sets the index each
// choice has. The group objects among those children have no kind and drop out.
QList<QWidget*> ChoiceGroup::members() const {
    QList<QWidget*> members;
    for (QObject* object : parent()->children()) {
        if (choiceKind(object) == m_kind)
            members << static_cast<QWidget*>(object);
    }
    return members;
}

// The group has no widget, so its place is the smallest screen rectangle around its choices;
// uniting with the empty start rectangle yields the first choice's own.
QRect ChoiceGroupAccessible::rect() const {
    QRect united;
    for (QWidget* member : members())
        united |= QRect(member->mapToGlobal(QPoint(0, 0)), member->size());
    return united;
}

QAccessibleInterface* ChoiceGroupAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(object()->parent());
}

QAccessibleInterface* ChoiceGroupAccessible::child(int index) const {
    return interfaceOfChild(members(), index);
}

// An interface without a widget casts to null, which is not among the members, and so gives -1.
int ChoiceGroupAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child ? int(members().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
}

// child, childCount and indexOfChild of a container all rest on this list, so their indexes agree
// as long as the widgets stay the same.
QList<QObject*> ContainerAccessible::shownChildren() const {
    QList<QObject*> shown;
    const QObjectList children = widget()->children(); // a copy: a choice group may join them
    for (QObject* object : children) {
        auto* child = qobject_cast<QWidget*>(object);
        if (!child || child->isWindow() || qobject_cast<BoardCell*>(child) ||
            qobject_cast<RectangleShape*>(child))
            continue;
        QObject* listed = child;
        if (ChoiceGroup* group = ChoiceGroup::of(child))
            listed = group;
        // A group is listed once, where its first choice stands: a label followed by three radio
        // buttons in a frame gives two entries, the label and the group.
        if (!shown.contains(listed))
            shown << listed;
    }
    return shown;
}

QAccessibleInterface* ContainerAccessible::child(int index) const {
    return interfaceOfChild(shownChildren(), index);
}

int ContainerAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return child ? int(shownChildren().indexOf(child->object())) : -1;
}

} // namespace morvel
