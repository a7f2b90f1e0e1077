// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The boxes the window opens before it is first shown, for the day's occasion, and after a click
// on "About".

#include "game/calendar.h"
#include "runtime/runtime.h"
#include "ui/boardview.h"
#include "ui/mainwindow.h"

#include <QStringList>

#ifndef MORVEL_HOMEPAGE
#error "MORVEL_HOMEPAGE must be defined by the build"
#endif

namespace morvel {

namespace {

// Describes the start-up boxes as rows of a table and shows those whose occasion is today.
// prepareToShow() first sets the board's picture, then walks the rows from top to bottom, so a new
// occasion needs only a row in the right position. Only the day off does more than show its box,
// and that is decided in the loop, not in the table. The "About" boxes are fixed and stand apart
// from the table.
struct OccasionBox {
    Occasion occasion = Occasion::DayOff;
    // Points to a string literal, which lasts for the whole run; it becomes a QString only when
    // the box is shown.
    const char* text = "";
    BoxStyle style;
    const char* title = "";
};

// The boxes of start-up, in the order they show.
const OccasionBox occasionBoxes[] = {
    {Occasion::DayOff, "I'm sorry but today it's my day off... Come back tommorow.",
     BoxStyle{.icon = BoxIcon::Information}, "Oh it's Oct 18!!!"},
    {Occasion::PellarysBirthday, "HAPPY BIRTHDAY PELLARY!!!", BoxStyle{.systemModal = true}, ""},
    {Occasion::GorvanesBirthday, "HAPPY BIRTHDAY GORVANE!!!", BoxStyle{.systemModal = true}, ""},
};

} // namespace

void MainWindow::prepareToShow() {
    inspector();
    // The first draw of the run: nothing has reseeded the generator yet.
    m_board->showAnyPicture();

    for (const OccasionBox& box : occasionBoxes) {
        // Each row is tested on its own: a match does not end the loop.
        if (!isToday(box.occasion, m_services))
            continue;
        m_runtime.messageBox(*this, QString::fromUtf8(box.text), box.style,
                             QString::fromUtf8(box.title));
        // Tested after the box has been shown, so that the player reads the reason before end() is
        // called.
        if (box.occasion == Occasion::DayOff)
            m_runtime.end();
    }
}

// Shows three boxes in a row: the dedication, the homepage and a last outcry. No answer is used.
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
    // Joined with line breaks, the entries keep their own lines; the empty one sets the postscript
    // apart, and the 81 blanks move the signature to the right.
    m_runtime.messageBox(*this, dedication.join(QLatin1String("\r\n")),
                         BoxStyle{.icon = BoxIcon::Information}, QStringLiteral("About"));
    // The homepage is fixed when the program is built, and must be defined as a quoted string for
    // QStringLiteral to take it.
    m_runtime.messageBox(*this,
                         QStringLiteral("Visit my homepage for more freeware!!!  ") +
                             QStringLiteral(MORVEL_HOMEPAGE),
                         BoxStyle{});
    m_runtime.messageBox(
        *this, QStringLiteral("AND IF I WRITE THIS CODE ONCE MORE, I'M GONNA COMMIT SUICIDE!!!"),
        BoxStyle{.icon = BoxIcon::Critical}, QStringLiteral("AAAAAAAARGH!!!"));
}

} // namespace morvel
