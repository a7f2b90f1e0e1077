// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The inspector's ratings as a screen reader has them: a table of three rows and three columns
// whose cells say their row, column and rating.

class QAccessibleInterface;
class QObject;

namespace morvel {

// The interface of the ratings table or of one of its boxes; null for any other object.
QAccessibleInterface* inspectorAccessible(QObject* object);

} // namespace morvel
