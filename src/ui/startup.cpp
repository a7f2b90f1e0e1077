// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up with its calendar events, and the "About" boxes.

#include "elements/imagebox.h"
#include "engine/numbers.h"
#include "runtime/runtime.h"
#include "ui/mainwindow.h"
#include "ui/resources.h"

#include <QStringList>

#ifndef MORVEL_HOMEPAGE
#error "MORVEL_HOMEPAGE must be defined by the build"
#endif

namespace morvel {

// Draws the board's grid and opens the boxes tied to a date, then, on request, the "About" boxes.
// load() picks the picture before the first box can open, and asks the runtime about each date in
// turn. The boxes go through the runtime too, one call after the other, so the order of the calls
// is the order in which the player meets them.
void MainWindow::load() {
    inspector();
    // The first draw of the run: nothing has reseeded the generator yet.
    m_board->setPicture(picture(21 + wholeRandom(m_runtime.random(), 3)));

    if (isToday(m_runtime, 10, 18)) {
        m_runtime.messageBox(
            *this, QStringLiteral("I'm sorry but today it's my day off... Come back tommorow."),
            BoxStyle{.icon = BoxIcon::Information}, QStringLiteral("Oh it's Oct 18!!!"));
        // Comes after the box, so that the player has read the reason first.
        m_runtime.end();
    }
    if (isToday(m_runtime, 7, 28))
        m_runtime.messageBox(*this, QStringLiteral("HAPPY BIRTHDAY PELLARY!!!"),
                             BoxStyle{.systemModal = true}, QString());
    if (isToday(m_runtime, 6, 24))
        m_runtime.messageBox(*this, QStringLiteral("HAPPY BIRTHDAY GORVANE!!!"),
                             BoxStyle{.systemModal = true}, QString());
}

// Shows three boxes in a row; their answers are not used.
void MainWindow::aboutClick() {
    const QStringList dedication{
        QStringLiteral("This is my first AI prog and I think it's really GOOD!!!"),
        QStringLiteral("So I would like to dedicate it to my girfriend, Pellary... ;-)"),
        QStringLiteral("Smell ya buddies..."),
        QString(81, QLatin1Char(' ')) + QStringLiteral("Gorvane"),
        QString(),
        QStringLiteral("PS: This is the second version. I managed to make it 253%"),
        QStringLiteral(" faster than the first. It now uses numbers instead of strings"),
        QStringLiteral(" to internally represent the table. Well I hope I can play"),
        QStringLiteral(" at depth 8 on my old 486 now... ;-)"),
    };
    // Each entry becomes a line of its own, and the empty one a blank line before the postscript.
    // The 81 blanks push the signature to the right, as plain text has no alignment.
    m_runtime.messageBox(*this, dedication.join(QLatin1String("\r\n")),
                         BoxStyle{.icon = BoxIcon::Information}, QStringLiteral("About"));
    // QStringLiteral needs a literal at compile time, so the build must define the macro as a
    // quoted string, not as bare text.
    m_runtime.messageBox(*this,
                         QStringLiteral("Visit my homepage for more freeware!!!  ") +
                             QStringLiteral(MORVEL_HOMEPAGE),
                         BoxStyle{});
    m_runtime.messageBox(
        *this, QStringLiteral("AND IF I WRITE THIS CODE ONCE MORE, I'M GONNA COMMIT SUICIDE!!!"),
        BoxStyle{.icon = BoxIcon::Critical}, QStringLiteral("AAAAAAAARGH!!!"));
}

} // namespace morvel
