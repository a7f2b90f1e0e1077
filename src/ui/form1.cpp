// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form1.h"

#include "inspector/form2.h"
#include "runtime/runtime.h"
#include "ui/accessibility.h"
#include "ui/boardlayout.h"
#include "elements/colorvalue.h"
#include "elements/frame.h"
#include "elements/imagebox.h"
#include "elements/label.h"
#include "elements/lineshape.h"
#include "elements/rectangleshape.h"
#include "elements/textbox.h"
#include "elements/twips.h"
#include "ui/fonts.h"
#include "ui/resources.h"

#include <QApplication>
#include <QRadioButton>
#include <QTimer>

namespace morvel {

namespace {

// The user's colour scheme: window text on the window background. What the design calls the
// window background is the ground of text areas, Qt's Base role; Qt's Window role is the grey of
// dialogs and buttons.
QColor systemWindow() {
    return QApplication::palette().color(QPalette::Base);
}

QColor systemWindowText() {
    return QApplication::palette().color(QPalette::Text);
}

Label* makeLabel(QWidget* parent, const QString& name, const QString& caption, QRect geometry,
                 const QFont& font, Qt::Alignment alignment, bool bordered) {
    auto* label = new Label(caption, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    label->setBordered(bordered);
    label->setForeColor(colorValue(systemWindowText()));
    label->setBackColor(colorValue(systemWindow()));
    return label;
}

// The strike lines' places until the first won game moves them.
constexpr std::array<std::array<int, 4>, 9> lineDesignEnds{{
    {},
    {240, 480, 2760, 480},
    {240, 1560, 2760, 1560},
    {240, 2520, 2760, 2520},
    {480, 240, 480, 2760},
    {1440, 240, 1440, 2760},
    {2520, 240, 2520, 2760},
    {240, 240, 2760, 2760},
    {240, 2760, 2760, 240},
}};

// How a screen reader names each strike line, in the order of the lines.
constexpr std::array<const char*, 9> lineNames{"",
                                               "top row",
                                               "middle row",
                                               "bottom row",
                                               "left column",
                                               "middle column",
                                               "right column",
                                               "diagonal from the top left",
                                               "diagonal from the top right"};

// The strike lines from the back to the front.
constexpr std::array<int, 8> lineStacking{4, 5, 6, 1, 2, 3, 7, 8};

} // namespace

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
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
    setAutoFillBackground(true);
    setFont(defaultFont());
    buildWindow();
    setUpKeyboard();
}

Form1::~Form1() {
    delete m_inspector;
}

// The elements are made from the back to the front: each lies above those made before it.
void Form1::buildWindow() {
    m_image2 = new ImageBox(this);
    m_image2->setObjectName(QStringLiteral("Image2"));
    m_image2->setGeometry(
        twipsRect(boardPlace.left, boardPlace.top, boardPlace.width, boardPlace.height));
    m_image2->setAccessibleName(QStringLiteral("Board"));

    m_label3 = makeLabel(this, QStringLiteral("Label3"), QString(), twipsRect(1920, 3000, 975, 855),
                         font(), Qt::AlignLeft | Qt::AlignTop, true);
    m_label3->setBackColor(white);
    m_label3->setAccessibleName(QStringLiteral("Score"));

    for (int cell = 1; cell <= 9; ++cell) {
        const TwipsPlace& place = cellPlaces[cell];
        auto* image = new ImageBox(this);
        image->setObjectName(QStringLiteral("Image1(%1)").arg(cell));
        image->setGeometry(twipsRect(place.left, place.top, place.width, place.height));
        image->setAccessibleName(QStringLiteral("Cell %1").arg(cell));
        connect(image, &ImageBox::clicked, this, [this, cell] { cellClick(cell); });
        m_image1[cell] = image;
    }

    for (int line : lineStacking) {
        const auto& ends = lineDesignEnds[line];
        auto* stroke = new LineShape(this, 3);
        stroke->setObjectName(QStringLiteral("Line1(%1)").arg(line));
        stroke->setEnds(ends[0], ends[1], ends[2], ends[3]);
        stroke->setAccessibleName(QStringLiteral("Strike line, ") + QLatin1String(lineNames[line]));
        stroke->hide();
        m_line1[line] = stroke;
    }

    m_label5 = makeLabel(this, QStringLiteral("Label5"), QStringLiteral("New Game"),
                         twipsRect(120, 3000, 1695, 495), comicSans(15.6), Qt::AlignCenter, true);
    connect(m_label5, &Label::clicked, this, &Form1::newGameClick);

    m_label6 = makeLabel(this, QStringLiteral("Label6"), QStringLiteral("About"),
                         twipsRect(120, 3480, 1695, 375), comicSans(12, false, true),
                         Qt::AlignCenter, true);
    connect(m_label6, &Label::clicked, this, &Form1::aboutClick);

    const Qt::Alignment sideAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    m_label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("   Play as X"),
                         twipsRect(120, 6240, 1335, 375), comicSans(9, true), sideAlignment, true);
    m_label2->setForeColor(pureRed);
    connect(m_label2, &Label::clicked, this, &Form1::playAsXClick);

    m_label4 = makeLabel(this, QStringLiteral("Label4"), QStringLiteral("   Play as O"),
                         twipsRect(1560, 6240, 1335, 375), comicSans(9, true), sideAlignment, true);
    connect(m_label4, &Label::clicked, this, &Form1::playAsOClick);

    buildFrame();

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(500);
    connect(m_timer1, &QTimer::timeout, this, &Form1::timerTick);
}

void Form1::buildFrame() {
    m_frame1 = new Frame(QStringLiteral("AI"), this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setGeometry(twipsRect(120, 3960, 2775, 2175));
    m_frame1->setFont(comicSans(8.4));
    QPalette framePalette = m_frame1->palette();
    framePalette.setColor(QPalette::Window, Qt::white);
    framePalette.setColor(QPalette::WindowText, Qt::black);
    m_frame1->setPalette(framePalette);

    const QFont frameFont = comicSans(8.4);
    m_label8 =
        makeLabel(m_frame1, QStringLiteral("Label8"), QString(), twipsRect(2160, 480, 495, 255),
                  smallFonts(6), Qt::AlignLeft | Qt::AlignVCenter, false);
    m_label8->setBackColor(white);
    m_label8->setAccessibleName(QStringLiteral("Progress"));

    m_label1 = makeLabel(m_frame1, QStringLiteral("Label1"),
                         QStringLiteral("Thinking Depth: 5 (OK)"), twipsRect(120, 240, 2535, 255),
                         frameFont, Qt::AlignLeft | Qt::AlignVCenter, false);
    m_label1->setBackColor(white);

    for (int i = 1; i <= 8; ++i) {
        auto* button = makeLabel(m_frame1, QStringLiteral("Label7(%1)").arg(i), QString::number(i),
                                 twipsRect(120 + 240 * (i - 1), 480, 255, 255), frameFont,
                                 Qt::AlignCenter, true);
        button->setAccessibleName(QStringLiteral("Thinking depth %1").arg(i));
        connect(button, &Label::clicked, this, [this, i] { depthClick(i); });
        m_label7[i] = button;
    }

    m_shape3 = new RectangleShape(m_frame1);
    m_shape3->setObjectName(QStringLiteral("Shape3"));
    m_shape3->setGeometry(twipsRect(120, 240, 2535, 495));
    m_shape3->setAccessibleName(QStringLiteral("Outline of the thinking depth"));

    m_shape1 = new RectangleShape(m_frame1);
    m_shape1->setObjectName(QStringLiteral("Shape1"));
    m_shape1->setGeometry(twipsRect(120, 720, 2535, 975));
    m_shape1->setAccessibleName(QStringLiteral("Outline of the reply"));

    m_text1 = new TextBox(m_frame1);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(twipsRect(240, 840, 2295, 735));
    m_text1->setFont(comicSans(9));
    m_text1->setAccessibleName(QStringLiteral("Computer's reply"));
    m_text1->setText(QStringLiteral("Welcome!!!\r\n"));

    auto makeOption = [this](const char* name, const QString& text, QRect geometry,
                             const QString& toolTip) {
        auto* option = new QRadioButton(text, m_frame1);
        option->setObjectName(QLatin1String(name));
        option->setGeometry(geometry);
        option->setToolTip(toolTip);
        option->setFont(defaultFont());
        option->setAutoFillBackground(true);
        QPalette colours = option->palette();
        colours.setColor(QPalette::Button, systemWindow());
        colours.setColor(QPalette::WindowText, systemWindowText());
        option->setPalette(colours);
        return option;
    };
    m_option1 = makeOption(
        "Option1", QStringLiteral("Doubles"), twipsRect(120, 1800, 1455, 255),
        QStringLiteral("The AI will preffer to make a double hit in the future rather than a fast "
                       "winning. It will also prefer to lose by a single hit rather than a double "
                       "hit."));
    m_option2 = makeOption(
        "Option2", QStringLiteral("Singles"), twipsRect(1440, 1800, 1215, 255),
        QStringLiteral("The AI will preffer a fast win rather than a double hit in the future. It "
                       "will also prefer to lose from a double hit in the future in order to avoid "
                       "losing in the next round."));
    m_option2->setChecked(true);
}

bool Form1::doubles() const {
    return m_option1->isChecked();
}

bool Form1::playerPlaysX() const {
    return m_label2->foreColor() == pureRed;
}

} // namespace morvel
