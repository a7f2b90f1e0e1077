// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the user gave (an argument, a variable's value) as a one-line message quotes it: cut to a
// length a terminal line can show, and with no control character that could break the line.

#include <QString>

namespace morvel {

QString readable(const QString& given);

} // namespace morvel
