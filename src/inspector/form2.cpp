// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inspector/form2.h"

#include "elements/announcer.h"
#include "elements/classicpalette.h"
#include "elements/colorvalue.h"
#include "elements/label.h"
#include "elements/lineshape.h"
#include "elements/twips.h"
#include "inspector/ratingstable.h"
#include "runtime/runtime.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace morvel {

namespace {

// The rating boxes, box k - 1 for cell k, laid out like the board.
constexpr std::array<TwipsPlace, 9> boxPlaces{{
    {.left = 240, .top = 240, .width = 855, .height = 735},
    {.left = 1320, .top = 240, .width = 855, .height = 735},
    {.left = 2400, .top = 240, .width = 855, .height = 735},
    {.left = 240, .top = 1200, .width = 855, .height = 855},
    {.left = 1320, .top = 1200, .width = 855, .height = 855},
    {.left = 2400, .top = 1200, .width = 855, .height = 855},
    {.left = 240, .top = 2280, .width = 855, .height = 735},
    {.left = 1320, .top = 2280, .width = 855, .height = 735},
    {.left = 2400, .top = 2280, .width = 855, .height = 735},
}};

// The grid lines 1 to 4 in the gaps between the boxes (index 0 unused).
constexpr std::array<TwipsEnds, 5> gridEnds{{
    {},
    {.x1 = 1200, .y1 = 120, .x2 = 1200, .y2 = 3000}, // between the first and second columns
    {.x1 = 3360, .y1 = 2160, .x2 = 120, .y2 = 2160}, // between the second and third rows
    {.x1 = 3360, .y1 = 1080, .x2 = 120, .y2 = 1080}, // between the first and second rows
    {.x1 = 2280, .y1 = 120, .x2 = 2280, .y2 = 3000}, // between the second and third columns
}};

constexpr int gridLineWidth = 8;

} // namespace

Form2::Form2(Runtime& runtime)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_runtime(runtime) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Secret"));
    setPalette(classicPalette());
    setFixedSize(pixels(3468), pixels(3192));
    m_clientArea = &runtime.decorate(*this);
    m_clientArea->installEventFilter(this); // the printed lines are drawn on it

    for (int line = 1; line <= 4; ++line) {
        m_line[line] = new LineShape(m_clientArea, gridLineWidth);
        m_line[line]->setObjectName(QStringLiteral("Line%1").arg(line));
        m_line[line]->setEnds(gridEnds[line]);
        m_line[line]->setAccessibleName(QStringLiteral("Grid line %1").arg(line));
        m_line[line]->hide();
    }
    // The boxes lie in a table that covers the whole area and paints nothing.
    m_ratings = new RatingsTable(m_clientArea);
    m_ratings->setGeometry(m_clientArea->rect());
    for (int box = 0; box < 9; ++box) {
        // Read-only one-line boxes; a screen reader hears of their texts only once they show.
        auto* text = new Label(QString(), m_ratings);
        text->setObjectName(QStringLiteral("Text1(%1)").arg(box));
        text->setGeometry(twipsRect(boxPlaces[box]));
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setContentsMargins(2, 0, 2, 0);
        text->setAccessibleName(QStringLiteral("Rating of cell %1").arg(box + 1));
        text->setSpeech([](const Label& rating) {
            return rating.accessibleName() + QStringLiteral(": ") + rating.text();
        });
        text->setBackColor(lightGrey);
        text->hide();
        m_text1[box] = text;
    }
    m_ratings->setBoxes(m_text1);
    m_announcer = new Announcer(m_clientArea);
}

QString Form2::boxText(int box) const {
    return m_text1[box]->caption();
}

void Form2::setBoxText(int box, const QString& text) {
    m_text1[box]->setCaption(text);
}

void Form2::logon(bool fromKeyboard) {
    QPointer<Form2> self(this);
    const auto stillLoaded = [&self] {
        return self && !self->m_unloaded;
    };
    // Each printed line appears at the yield; the wait that follows blocks the whole program.
    const auto pause = [&](int milliseconds) {
        m_runtime.yield();
        if (!stillLoaded())
            return false;
        m_runtime.sleep(milliseconds);
        return true;
    };

    if (fromKeyboard)
        m_runtime.showActive(*this);
    else
        m_runtime.show(*this);
    if (!stillLoaded())
        return;
    print(QStringLiteral(" Welcome to AI secret room!!!"));
    print(QString());
    print(QStringLiteral("Please wait while logging on..."));
    if (!pause(4000))
        return;
    print(QStringLiteral("User confirmed."));
    if (!pause(1000))
        return;
    print(QStringLiteral("Password confirmed."));
    if (!pause(3000))
        return;
    clearPrinted();
    for (int line = 1; line <= 4; ++line)
        m_line[line]->show();
    for (Label* box : m_text1)
        box->show();
    m_ratings->focusCurrent();
}

void Form2::unload() {
    m_unloaded = true;
    hide();
    deleteLater();
}

// A screen reader is told each line as it is printed. The staged display blocks the whole
// program right after each line, so a screen reader hears the lines once the program answers
// again. An announcement carries its own words; a notification (before Qt 6.8) is read by its
// text then, so it holds every line printed so far.
void Form2::print(const QString& line) {
    m_printed.append(line);
    m_clientArea->update();
    if (line.trimmed().isEmpty())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    m_announcer->announceAtOnce(line.trimmed());
#else
    QStringList told;
    for (const QString& printed : std::as_const(m_printed)) {
        if (!printed.trimmed().isEmpty())
            told << printed.trimmed();
    }
    m_announcer->announceAtOnce(told.join(QLatin1Char(' ')));
#endif
}

void Form2::clearPrinted() {
    m_printed.clear();
    m_clientArea->update();
}

// The printed lines lie in the area that holds the elements, beneath them.
bool Form2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_clientArea && event->type() == QEvent::Paint)
        paintPrinted();
    return QWidget::eventFilter(watched, event);
}

void Form2::paintPrinted() {
    QPainter painter(m_clientArea);
    const QFontMetrics metrics(m_clientArea->font());
    int baseline = metrics.ascent();
    for (const QString& line : m_printed) {
        painter.drawText(0, baseline, line);
        baseline += metrics.height();
    }
}

// Escape closes the window, as its close button does.
void Form2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void Form2::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closedByUser();
}

} // namespace morvel
