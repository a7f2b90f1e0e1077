// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inspector/form2.h"

#include "runtime/runtime.h"
#include "elements/colorvalue.h"
#include "elements/label.h"
#include "elements/lineshape.h"
#include "elements/twips.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>

namespace morvel {

namespace {

constexpr std::array<std::array<int, 4>, 9> boxPlaces{{
    {240, 240, 855, 735},
    {1320, 240, 855, 735},
    {2400, 240, 855, 735},
    {240, 1200, 855, 855},
    {1320, 1200, 855, 855},
    {2400, 1200, 855, 855},
    {240, 2280, 855, 735},
    {1320, 2280, 855, 735},
    {2400, 2280, 855, 735},
}};

constexpr std::array<std::array<int, 4>, 5> gridEnds{{
    {},
    {1200, 120, 1200, 3000},
    {3360, 2160, 120, 2160},
    {3360, 1080, 120, 1080},
    {2280, 120, 2280, 3000},
}};

} // namespace

Form2::Form2(Runtime& runtime)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_runtime(runtime) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Secret"));
    setFixedSize(pixels(3468), pixels(3192));

    for (int line = 1; line <= 4; ++line) {
        const auto& ends = gridEnds[line];
        m_line[line] = new LineShape(this, 8);
        m_line[line]->setObjectName(QStringLiteral("Line%1").arg(line));
        m_line[line]->setEnds(ends[0], ends[1], ends[2], ends[3]);
        m_line[line]->setAccessibleName(QStringLiteral("Grid line %1").arg(line));
        m_line[line]->hide();
    }
    for (int box = 0; box < 9; ++box) {
        const auto& place = boxPlaces[box];
        // Read-only one-line boxes; a screen reader hears of their texts only once they show.
        auto* text = new Label(QString(), this);
        text->setObjectName(QStringLiteral("Text1(%1)").arg(box));
        text->setGeometry(twipsRect(place[0], place[1], place[2], place[3]));
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setContentsMargins(2, 0, 2, 0);
        text->setAccessibleName(QStringLiteral("Rating of cell %1").arg(box + 1));
        text->setBackColor(lightGrey);
        text->hide();
        m_text1[box] = text;
    }
}

QString Form2::boxText(int box) const {
    return m_text1[box]->caption();
}

void Form2::setBoxText(int box, const QString& text) {
    m_text1[box]->setCaption(text);
}

void Form2::logon() {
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
}

void Form2::unload() {
    m_unloaded = true;
    hide();
    deleteLater();
}

void Form2::print(const QString& line) {
    m_printed.append(line);
    update();
}

void Form2::clearPrinted() {
    m_printed.clear();
    update();
}

void Form2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    int baseline = metrics.ascent();
    for (const QString& line : m_printed) {
        painter.drawText(0, baseline, line);
        baseline += metrics.height();
    }
}

void Form2::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closedByUser();
}

} // namespace morvel
