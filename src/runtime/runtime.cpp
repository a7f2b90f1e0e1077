// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/runtime.h"

#include "platform/titlebar.h"

namespace morvel {

QWidget& Runtime::decorate(QWidget& window) {
    return morvel::decorate(window, ownTitleBars());
}

} // namespace morvel
