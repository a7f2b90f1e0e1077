// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inspector/inspector.h"

#include "elements/announcer.h"
#include "elements/classicpalette.h"
#include "elements/label.h"
#include "elements/lineshape.h"
#include "elements/twips.h"
#include "inspector/inspectordesign.h"
#include "inspector/ratingstable.h"
#include "runtime/runtime.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace morvel {

namespace {

Label* makeRating(const InspectorElementDesign& design, QWidget* parent) {
    // Read-only one-line boxes; a screen reader hears of their texts only once they show.
    auto* rating = new Label(QString(), parent);
    rating->setGeometry(twipsRect(design.place));
    rating->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rating->setContentsMargins(2, 0, 2, 0);
    if (design.backColour)
        rating->setBackColor(*design.backColour);
    return rating;
}

QWidget* make(const InspectorElementDesign& design, QWidget* parent) {
    switch (design.element) {
    case InspectorElement::GridLine: {
        auto* line = new LineShape(parent, design.lineWidth);
        line->setEnds(design.ends);
        return line;
    }
    case InspectorElement::Ratings: {
        auto* ratings = new RatingsTable(parent);
        ratings->setGeometry(twipsRect(design.place));
        return ratings;
    }
    case InspectorElement::Rating:
        return makeRating(design, parent);
    case InspectorElement::LogOnAnnouncer:
        return new Announcer(parent);
    }
    return nullptr;
}

// The element as what its row says it is; a row of the wrong kind stops the program here, in
// every build.
template <typename Element> Element* as(QWidget* element) {
    auto* typed = qobject_cast<Element*>(element);
    if (!typed)
        qFatal("the inspector's design makes %s of another kind",
               qPrintable(element->objectName()));
    return typed;
}

} // namespace

Inspector::Inspector(Runtime& runtime)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_runtime(runtime) {
    setObjectName(QStringLiteral("inspector"));
    setWindowTitle(QStringLiteral("Secret"));
    setPalette(classicPalette());
    setFixedSize(pixels(inspectorClientArea.width), pixels(inspectorClientArea.height));
    m_clientArea = &runtime.decorate(*this);
    m_clientArea->installEventFilter(this); // the printed lines are drawn on it
    buildWindow();
}

// The elements are made from the back to the front: each lies above those made before it.
void Inspector::buildWindow() {
    for (const InspectorElementDesign& design : inspectorDesign()) {
        QWidget* parent = design.within == InspectorWithin::Ratings
                              ? static_cast<QWidget*>(m_ratings)
                              : m_clientArea;
        if (!parent)
            qFatal("%s is designed before the ratings", qPrintable(design.name));
        QWidget* element = make(design, parent);
        element->setObjectName(design.name);
        if (!design.accessibleName.isEmpty())
            element->setAccessibleName(design.accessibleName);
        element->setVisible(design.shown);
        bind(design, element);
    }
    m_ratings->setBoxes(m_ratingBoxes);
}

// Each element to its member.
void Inspector::bind(const InspectorElementDesign& design, QWidget* element) {
    switch (design.element) {
    case InspectorElement::GridLine:
        m_gridLines.push_back(as<LineShape>(element));
        return;
    case InspectorElement::Ratings:
        m_ratings = as<RatingsTable>(element);
        return;
    case InspectorElement::Rating: {
        auto* rating = as<Label>(element);
        rating->setSpeech([](const Label& box) {
            return box.accessibleName() + QStringLiteral(": ") + box.text();
        });
        m_ratingBoxes.at(design.cell - 1) = rating;
        return;
    }
    case InspectorElement::LogOnAnnouncer:
        m_logOnAnnouncer = as<Announcer>(element);
        return;
    }
}

QString Inspector::rating(int cell) const {
    return m_ratingBoxes.at(cell - 1)->caption();
}

void Inspector::showRating(int cell, const QString& text) {
    m_ratingBoxes.at(cell - 1)->setCaption(text);
}

void Inspector::openWithLogOnDisplay(bool fromKeyboard) {
    QPointer<Inspector> self(this);
    const auto stillLoaded = [&self] {
        return self && !self->m_unloaded;
    };
    // Each printed line appears at the yield; the wait that follows takes no input.
    const auto pause = [&](int milliseconds) {
        tellPrinted();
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
    for (LineShape* line : m_gridLines)
        line->show();
    for (Label* box : m_ratingBoxes)
        box->show();
    m_ratings->focusCurrent();
}

void Inspector::unload() {
    m_unloaded = true;
    hide();
    deleteLater();
}

void Inspector::print(const QString& line) {
    m_printed.append(line);
    if (!line.trimmed().isEmpty())
        m_untold.append(line.trimmed());
    m_clientArea->update();
}

// A screen reader is told the lines printed since it was last told, as the display stops to
// wait; the program answers its questions while it waits.
void Inspector::tellPrinted() {
    if (m_untold.isEmpty())
        return;
    m_logOnAnnouncer->announceAtOnce(m_untold.join(QLatin1Char(' ')));
    m_untold.clear();
}

void Inspector::clearPrinted() {
    m_printed.clear();
    m_clientArea->update();
}

// The printed lines lie in the area that holds the elements, beneath them.
bool Inspector::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_clientArea && event->type() == QEvent::Paint)
        paintPrinted();
    return QWidget::eventFilter(watched, event);
}

void Inspector::paintPrinted() {
    QPainter painter(m_clientArea);
    const QFontMetrics metrics(m_clientArea->font());
    int baseline = metrics.ascent();
    for (const QString& line : m_printed) {
        painter.drawText(0, baseline, line);
        baseline += metrics.height();
    }
}

// Escape closes the window, as its close button does.
void Inspector::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

void Inspector::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closedByUser();
}

} // namespace morvel
