// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader is told of one element of the windows, looked up at every question.

#include <QAccessibleWidget>

#include <functional>
#include <optional>

namespace morvel {

// What a screen reader is told of one element. Qt makes an element's interface as soon as the
// element first changes, before the window has named it; so everything is looked up at every
// question.
struct Description {
    std::function<QAccessible::Role()> role;
    std::function<QString()> name;
    std::function<void()> press = {};
    // Where the element lies in a screen reader's tree, or null where in its widget's parent.
    std::function<QAccessibleInterface*()> parent = [] {
        return static_cast<QAccessibleInterface*>(nullptr);
    };
    // For the side labels and the depth buttons, a choice of one: whether the element is
    // checked, or nothing where it cannot be.
    std::function<std::optional<bool>()> checked = [] {
        return std::optional<bool>();
    };
    // For a cell: whether the board's cursor is on it while the board has the focus.
    std::function<std::optional<bool>()> focused = [] {
        return std::optional<bool>();
    };
    // Decoration a screen reader passes over.
    bool decorative = false;
    // The tool tip is told on request only, neither as the description nor as help.
    bool toolTipOnRequest = false;
};

class ElementAccessible : public QAccessibleWidget {
public:
    ElementAccessible(QWidget* widget, Description description)
        : QAccessibleWidget(widget)
        , m_description(std::move(description)) {}

    QAccessible::Role role() const override { return m_description.role(); }
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    bool pressable() const;

    Description m_description;
};

} // namespace morvel
