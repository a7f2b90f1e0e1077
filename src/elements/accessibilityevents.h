// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the elements tell a screen reader of their own changes.

class QWidget;

namespace morvel {

// Tells a screen reader that the element's name has changed, while it can be seen.
void announceNameChange(QWidget& element);

// Tells a screen reader that the element may have been checked or unchecked, while it can be seen.
void announceCheckedChange(QWidget& element);

// Tells a screen reader that the element has the focus, as a cell under the board's cursor has.
void announceFocus(QWidget& element);

} // namespace morvel
