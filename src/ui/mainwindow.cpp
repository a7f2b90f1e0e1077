// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainwindow.h"

#include "elements/announcer.h"
#include "elements/buttonlabel.h"
#include "elements/classicpalette.h"
#include "elements/colorvalue.h"
#include "elements/focusframestyle.h"
#include "elements/frame.h"
#include "elements/imagebox.h"
#include "elements/label.h"
#include "elements/lineshape.h"
#include "elements/rectangleshape.h"
#include "elements/textbox.h"
#include "elements/twips.h"
#include "elements/wrappedtooltip.h"
#include "inspector/inspector.h"
#include "runtime/runtime.h"
#include "ui/accessibility.h"
#include "ui/boardcell.h"
#include "ui/boardview.h"
#include "ui/fonts.h"
#include "ui/mainwindowdesign.h"
#include "ui/placement.h"
#include "ui/sidechoice.h"
#include "ui/spokentext.h"
#include "ui/windowicon.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace morvel {

namespace {

// The design's system colours: window text on the window background. What the design calls the
// window background is the ground of text areas, Qt's Base role; Qt's Window role is the grey of
// dialogs and buttons.
ColorValue systemWindow() {
    return ColorValue(classicPalette().color(QPalette::Base));
}

ColorValue systemWindowText() {
    return ColorValue(classicPalette().color(QPalette::Text));
}

// An element's fore and back colours.
std::pair<ColorValue, ColorValue> coloursOf(Colours colours) {
    switch (colours) {
    case Colours::TextOnWhite:
        return {systemWindowText(), white};
    case Colours::RedOnSystem:
        return {pureRed, systemWindow()};
    case Colours::BlackOnWhite:
        return {black, white};
    case Colours::System:
        break;
    }
    return {systemWindowText(), systemWindow()};
}

void setColours(QWidget& widget, Colours colours) {
    const auto [fore, back] = coloursOf(colours);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, fore.toQColor());
    palette.setColor(QPalette::Window, back.toQColor());
    palette.setColor(QPalette::Button, back.toQColor());
    widget.setPalette(palette);
}

// One for every option of the program, which the application outlives.
FocusFrameStyle& focusFrameStyle() {
    static FocusFrameStyle* const style = [] {
        auto* made = new FocusFrameStyle;
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return *style;
}

Label* makeLabel(const ElementDesign& design, QWidget* parent) {
    Label* label = design.kind == Kind::Text ? new Label(design.caption, parent)
                                             : new ButtonLabel(design.caption, parent);
    label->setFont(designFont(design.font));
    label->setAlignment(design.alignment);
    label->setBordered(design.border == Border::Single);
    const auto [fore, back] = coloursOf(design.colours);
    label->setForeColor(fore);
    label->setBackColor(back);
    return label;
}

QWidget* make(const ElementDesign& design, QWidget* parent) {
    switch (design.kind) {
    case Kind::Board:
        return new ImageBox(parent);
    case Kind::Cell:
        return new BoardCell(design.number, parent);
    case Kind::Text:
    case Kind::Button:
    case Kind::ChoiceButton:
        return makeLabel(design, parent);
    case Kind::StrikeLine: {
        auto* line = new LineShape(parent, 3);
        line->setEnds(design.ends);
        return line;
    }
    case Kind::Frame: {
        auto* frame = new Frame(design.caption, parent);
        frame->setFont(designFont(design.font));
        setColours(*frame, design.colours);
        return frame;
    }
    case Kind::Outline:
        return new RectangleShape(parent);
    case Kind::ReplyBox: {
        // A text box lays out its text in the font it has as it is made, and again in each new
        // one. Made outside the frame it has the application's font, which it loads in any case,
        // not the frame's, which would otherwise be loaded before the window shows.
        auto* reply = new TextBox(nullptr);
        reply->setFont(designFont(design.font));
        reply->setParent(parent);
        return reply;
    }
    case Kind::RadioButton: {
        auto* option = new QRadioButton(design.caption, parent);
        option->setStyle(&focusFrameStyle());
        option->setToolTip(design.toolTip);
        new WrappedToolTip(*option);
        option->setFont(designFont(design.font));
        option->setAutoFillBackground(true);
        setColours(*option, design.colours);
        return option;
    }
    }
    return nullptr;
}

// The element as what its row says it is; a row of the wrong kind stops the program here, in
// every build.
template <typename Widget> Widget* as(QWidget* element) {
    auto* typed = qobject_cast<Widget*>(element);
    if (!typed)
        qFatal("the design makes %s of another kind", qPrintable(element->objectName()));
    return typed;
}

} // namespace

MainWindow::MainWindow(Runtime& runtime, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_runtime(runtime)
    , m_services(runtime)
    , m_game(m_services) {
    installAccessibility();
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(programName);
    giveWindowsTheProgramIcon(*this);
    // The designed place is the client area's; the frame is kept on the screen once it is known.
    QRect client(QPoint(pixels(5808), pixels(708)), QSize(pixels(3012), pixels(6732)));
    if (const QScreen* shownOn = screen())
        client.moveTopLeft(placeOnScreen(client, shownOn->availableGeometry()));
    setGeometry(client);
    setFixedSize(client.size());
    keepFrameOnScreen(*this);
    QPalette background = classicPalette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);
    setFont(designFont({}));
    m_clientArea = &m_runtime.decorate(*this);
    m_inspectorLink = std::make_unique<InspectorLink>(*this, *m_clientArea, m_runtime);
    m_board = new BoardView(m_game, m_runtime, this);
    connect(m_board, &BoardView::cellChosen, this, &MainWindow::playCell);
    // After the cell: a key pressed at once plays without waiting for the side.
    connect(m_board, &BoardView::focusReached, this,
            [this] { m_announcer->announceUnlessOvertaken(m_game.sideInWords()); });
    buildWindow();
    showGame();
    setUpKeyboard();
}

MainWindow::~MainWindow() = default;

// The window has no maximise button, but some window managers offer to maximise it all the same,
// by a key or a double click on the title bar; it keeps its size and stays where it is.
void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
    // A screen reader names the window as it first becomes active; the player then hears what a
    // sighted player sees, unless the game has already been played or told something.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_welcomed) {
        m_welcomed = true;
        if (m_game.phase() == Phase::Ready && m_announcer->text().isEmpty())
            m_announcer->announceUnlessOvertaken(m_game.welcomeInWords());
    }
}

// The elements are made from the back to the front: each lies above those made before it.
void MainWindow::buildWindow() {
    QMap<int, QWidget*> tabStops;
    for (const ElementDesign& design : mainWindowDesign()) {
        QWidget* parent =
            design.within == Within::Frame ? static_cast<QWidget*>(m_aiFrame) : m_clientArea;
        if (!parent)
            qFatal("%s is designed before its frame",
                   qPrintable(elementName(design.element, design.number)));
        QWidget* element = make(design, parent);
        element->setObjectName(elementName(design.element, design.number));
        if (design.kind != Kind::StrikeLine)
            element->setGeometry(twipsRect(design.place));
        if (!design.accessibleName.isEmpty())
            element->setAccessibleName(design.accessibleName);
        element->setVisible(design.shown);
        if (design.tabStop)
            tabStops.insert(design.tabStop, element);
        bind(design, element);
    }
    m_keyboardOrder = tabStops.values();
    m_sides = new SideChoice(*m_playAsX, *m_playAsO, m_game, this);
    for (int i = 1; i <= 8; ++i)
        m_depthButtons[i]->setChoice([this, i] { return m_game.depth() == i; });

    m_announcer = new Announcer(m_clientArea);
    m_announcer->setObjectName(QStringLiteral("Announcer"));

    m_flashTimer = new QTimer(this);
    m_flashTimer->setObjectName(QStringLiteral("newGameFlash"));
    m_flashTimer->setInterval(500);
    connect(m_flashTimer, &QTimer::timeout, this, &MainWindow::flashNewGame);
}

// Each element to its member, and each that acts to its handler.
void MainWindow::bind(const ElementDesign& design, QWidget* element) {
    switch (design.element) {
    case Element::Board:
        m_board->setPicture(*as<ImageBox>(element));
        return;
    case Element::Score:
        // "Score: Me: 1, You: 0", once there is a score.
        m_scoreBox = as<Label>(element);
        m_scoreBox->setSpeech([](const Label& score) { return linesInWords(score.text()); });
        return;
    case Element::Cell:
        m_board->addCell(*as<BoardCell>(element));
        return;
    case Element::StrikeLine:
        m_board->addStrikeLine(design.number, *as<LineShape>(element));
        return;
    case Element::NewGame:
        m_newGame = as<ButtonLabel>(element);
        connect(m_newGame, &ButtonLabel::clicked, this, &MainWindow::newGameClick);
        return;
    case Element::About:
        connect(as<ButtonLabel>(element), &ButtonLabel::clicked, this, &MainWindow::aboutClick);
        return;
    case Element::PlayAsX:
        m_playAsX = as<ButtonLabel>(element);
        connect(m_playAsX, &ButtonLabel::clicked, this, [this] { m_game.chooseSide(true); });
        return;
    case Element::PlayAsO:
        m_playAsO = as<ButtonLabel>(element);
        connect(m_playAsO, &ButtonLabel::clicked, this, [this] { m_game.chooseSide(false); });
        return;
    case Element::Frame:
        m_aiFrame = as<Frame>(element);
        return;
    case Element::Progress:
        // "Progress: rating cell 4 of 9", once the computer has thought.
        m_progress = as<Label>(element);
        m_progress->setSpeech([](const Label& progress) {
            return progress.accessibleName() + QStringLiteral(": ") +
                   progressInWords(progress.text());
        });
        return;
    case Element::DepthCaption:
        m_depthCaption = as<Label>(element);
        return;
    case Element::DepthButton:
        m_depthButtons.at(design.number) = as<ButtonLabel>(element);
        connect(m_depthButtons[design.number], &ButtonLabel::clicked, this,
                [this, number = design.number] { m_game.chooseDepth(number); });
        return;
    case Element::DepthOutline:
    case Element::ReplyOutline:
        return;
    case Element::Reply:
        m_replyBox = as<TextBox>(element);
        return;
    case Element::Doubles:
    case Element::Singles: {
        // The style is the game's as soon as it is chosen, also while the computer thinks.
        auto* option = as<QRadioButton>(element);
        m_styleOptions.at(static_cast<std::size_t>(design.style)) = option;
        option->setChecked(design.style == m_game.style());
        connect(option, &QRadioButton::toggled, &m_game, [this, style = design.style](bool on) {
            if (on)
                m_game.chooseStyle(style);
        });
        return;
    }
    }
}

} // namespace morvel
