// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One of the program's own pictures, all of them PNG files. Left to find a file's format, Qt
// loads every image plugin installed and asks each whether it reads the file before it tries its
// own PNG reader; told the format, and told not to look further, it uses its own reader at once.

#include <QImage>
#include <QString>

namespace morvel {

QImage readPng(const QString& file);

} // namespace morvel
