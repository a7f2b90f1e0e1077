// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form1.h"

#include "elements/announcer.h"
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
#include "inspector/form2.h"
#include "runtime/runtime.h"
#include "runtime/titlebar.h"
#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/form1design.h"
#include "ui/placement.h"
#include "ui/resources.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace morvel {

namespace {

// The design's system colours: window text on the window background. What the design calls the
// window background is the ground of text areas, Qt's Base role; Qt's Window role is the grey of
// dialogs and buttons.
int systemWindow() {
    return colorValue(classicPalette().color(QPalette::Base));
}

int systemWindowText() {
    return colorValue(classicPalette().color(QPalette::Text));
}

// An element's fore and back colours.
std::pair<int, int> coloursOf(Colours colours) {
    // There is no default case, so a compiler can warn of a colour pair left out. System leaves
    // the switch and shares the return below it.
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
    // Starting from the widget's own palette keeps the roles not set here.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colorFromValue(fore));
    palette.setColor(QPalette::Window, colorFromValue(back));
    // A radio button fills its ground from the Button role, other widgets from Window by default,
    // so both get the back colour.
    palette.setColor(QPalette::Button, colorFromValue(back));
    widget.setPalette(palette);
}

// One for every option of the program, which the application outlives.
FocusFrameStyle& focusFrameStyle() {
    static FocusFrameStyle* const style = [] {
        auto* made = new FocusFrameStyle;
        // setStyle does not take ownership of a style, so the application is made the owner and
        // deletes it. The application must therefore exist before the first option is made.
        made->setParent(QCoreApplication::instance());
        return made;
    }();
    return *style;
}

// Makes the element and gives it its looks; its parent owns it. Name and place are left to
// buildWindow, except that a strike line gets its ends here.
QWidget* make(const ElementDesign& design, QWidget* parent) {
    switch (design.kind) {
    case Kind::ImageBox:
        return new ImageBox(parent);
    case Kind::Label: {
        auto* label = new Label(design.caption, parent);
        label->setFont(designFont(design.font));
        label->setAlignment(design.alignment);
        label->setBordered(design.border == Border::Single);
        const auto [fore, back] = coloursOf(design.colours);
        // The fore colour is more than looks: playerPlaysX reads the side from it.
        label->setForeColor(fore);
        label->setBackColor(back);
        return label;
    }
    case Kind::StrikeLine: {
        auto* line = new LineShape(parent, 3);
        line->setEnds(design.ends);
        // A child not hidden explicitly would appear together with the window.
        line->hide();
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
        auto* reply = new TextBox(parent);
        reply->setFont(designFont(design.font));
        reply->setText(design.caption);
        return reply;
    }
    case Kind::Option: {
        auto* option = new QRadioButton(design.caption, parent);
        option->setStyle(&focusFrameStyle());
        option->setToolTip(design.toolTip);
        option->setFont(designFont(design.font));
        // Without this a radio button leaves its ground to what lies behind it, and the back
        // colour set next would not show.
        option->setAutoFillBackground(true);
        setColours(*option, design.colours);
        return option;
    }
    }
    // A new kind needs a case above: buildWindow uses the result without checking it for null.
    return nullptr;
}

} // namespace

// The order of the last steps matters: the client area must exist before buildWindow fills it, and
// buildWindow must find the elements before connectHandlers connects them.
Form1::Form1(Runtime& runtime, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_runtime(runtime) {
    installAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Morvel"));
    setWindowIcon(programIcon());
    setGeometry(QRect(QPoint(pixels(5808), pixels(708)), QSize(pixels(3012), pixels(6732))));
    setFixedSize(pixels(3012), pixels(6732));
    // The geometry is set above, so placeOnScreen gets the window's full size along with the
    // screen area free of panels. Without a screen the design's position stands.
    if (const QScreen* shownOn = screen())
        move(placeOnScreen(geometry(), shownOn->availableGeometry()));
    QPalette background = classicPalette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);
    // The empty design means the default face at 8 points, upright and of normal weight. Elements
    // given no font of their own inherit it.
    setFont(designFont({}));
    m_clientArea = &clientArea(*this, m_runtime.ownTitleBars());
    buildWindow();
    connectHandlers();
    setUpKeyboard();
}

Form1::~Form1() {
    delete m_inspector;
}

// The window has no maximise button, but some window managers offer to maximise it all the same,
// by a key or a double click on the title bar; it keeps its size and stays where it is.
void Form1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The state is a set of flags, so just the maximised one is cleared and the others stay.
    // Setting the state brings another change event, which ends here because the flag is then
    // gone.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
}

// The elements are made from the back to the front: each lies above those made before it.
void Form1::buildWindow() {
    // The table must list the frame before the elements within it, since m_frame1 is set in this
    // same loop and serves as their parent.
    for (const ElementDesign& design : form1Design()) {
        QWidget* parent = m_clientArea;
        if (design.within == Within::Frame)
            parent = m_frame1;
        QWidget* element = make(design, parent);
        element->setObjectName(design.name);
        // Strike lines are skipped because make has already placed them by their ends.
        if (design.kind != Kind::StrikeLine)
            element->setGeometry(twipsRect(design.place));
        if (!design.accessibleName.isEmpty())
            element->setAccessibleName(design.accessibleName);
        if (design.kind == Kind::Frame)
            m_frame1 = static_cast<Frame*>(element);
    }

    // The elements are looked up by the object names given in the loop, so the names here must
    // match the table's exactly: cell 5 is "Image1(5)".
    m_image2 = element<ImageBox>("Image2");
    m_label3 = element<Label>("Label3");
    for (int cell = 1; cell <= 9; ++cell)
        m_image1[cell] = element<ImageBox>(QStringLiteral("Image1(%1)").arg(cell));
    for (int line = 1; line <= 8; ++line)
        m_line1[line] = element<LineShape>(QStringLiteral("Line1(%1)").arg(line));
    m_label5 = element<Label>("Label5");
    m_label6 = element<Label>("Label6");
    m_label2 = element<Label>("Label2");
    m_label4 = element<Label>("Label4");
    m_label8 = element<Label>("Label8");
    m_label1 = element<Label>("Label1");
    for (int i = 1; i <= 8; ++i)
        m_label7[i] = element<Label>(QStringLiteral("Label7(%1)").arg(i));
    m_text1 = element<TextBox>("Text1");
    m_option1 = element<QRadioButton>("Option1");
    m_option2 = element<QRadioButton>("Option2");
    m_option2->setChecked(true); // "Singles" is selected at start-up

    m_announcer = new Announcer(m_clientArea);
    m_announcer->setObjectName(QStringLiteral("Announcer"));

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer is set to tick twice a second but is not started here.
    m_timer1->setInterval(500);
}

void Form1::connectHandlers() {
    // Each handler copies its cell number, as the loop variable is gone by the time of a click.
    // With the window as context, the connections end when it is destroyed.
    for (int cell = 1; cell <= 9; ++cell)
        connect(m_image1[cell], &ImageBox::clicked, this, [this, cell] { cellClick(cell); });
    connect(m_label5, &Label::clicked, this, &Form1::newGameClick);
    connect(m_label6, &Label::clicked, this, &Form1::aboutClick);
    connect(m_label2, &Label::clicked, this, &Form1::playAsXClick);
    connect(m_label4, &Label::clicked, this, &Form1::playAsOClick);
    for (int i = 1; i <= 8; ++i)
        connect(m_label7[i], &Label::clicked, this, [this, i] { depthClick(i); });
    connect(m_timer1, &QTimer::timeout, this, &Form1::timerTick);
}

bool Form1::doubles() const {
    // Read from the button at every call, with no copy kept, so a change of style made while the
    // search yields to events counts from the next call on.
    return m_option1->isChecked();
}

bool Form1::playerPlaysX() const {
    // The comparison is exact: any fore colour but pureRed means that the player plays O, so
    // recolouring this label changes the side.
    return m_label2->foreColor() == pureRed;
}

} // namespace morvel
