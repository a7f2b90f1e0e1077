// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/titlebar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>
#include <qpa/qwindowsysteminterface_p.h>

#include <algorithm>

namespace morvel {

namespace {

constexpr int margin = 6;
constexpr int iconSize = 16;
constexpr int buttonSize = 22;

enum class Glyph { Minimise, Close };

// A bold line or cross in the text colour, drawn at twice the size for sharp screens.
QIcon glyphIcon(Glyph glyph, const QColor& colour) {
    constexpr int scale = 2;
    QPixmap pixmap(iconSize * scale, iconSize * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    const QRectF box(4, 4, iconSize - 8, iconSize - 8);
    if (glyph == Glyph::Minimise) {
        painter.drawLine(box.bottomLeft(), box.bottomRight());
    } else {
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.topRight());
    }
    return QIcon(pixmap);
}

QToolButton* addButton(QWidget& bar, Glyph glyph, const QString& name) {
    auto* button = new QToolButton(&bar);
    button->setIcon(glyphIcon(glyph, bar.palette().color(QPalette::WindowText)));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setAutoRaise(true);
    // Plain glyphs that show where the pointer is and when they are pressed.
    button->setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid transparent; border-radius: 3px; }"
        "QToolButton:hover { background: palette(light); border-color: palette(mid); }"
        "QToolButton:pressed { background: palette(mid); border-color: palette(dark); }"));
    // Like the platform's title bar, it stays out of the window's keyboard order.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(name);
    button->setAccessibleName(name);
    return button;
}

// A modal box of another window blocks the bar's buttons, and so what a screen reader does with
// them, as it blocks a click on them.
bool blockedByBox(const QWidget& window) {
    const QWidget* box = QApplication::activeModalWidget();
    return box && box != &window && !box->isAncestorOf(&window);
}

// A modal box blocks the input of the window it belongs to before any widget sees it. A press on
// that window's own title bar, outside its buttons, still moves the window, as a window manager's
// title bar does.
class MoveBlockedWindows : public QWindowSystemEventHandler {
public:
    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override {
        if (event->type == QWindowSystemInterfacePrivate::Mouse) {
            const auto* mouse = static_cast<QWindowSystemInterfacePrivate::MouseEvent*>(event);
            if (mouse->buttonType == QEvent::MouseButtonPress && mouse->button == Qt::LeftButton &&
                mouse->window && startsMove(*mouse->window, mouse->localPos.toPoint()))
                return true;
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }

private:
    static bool startsMove(QWindow& window, QPoint position) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() != &window || !blockedByBox(*widget))
                continue;
            const auto* bar = widget->findChild<TitleBar*>(QString(), Qt::FindDirectChildrenOnly);
            const QPoint onBar = bar ? bar->mapFrom(widget, position) : QPoint();
            if (!bar || !bar->rect().contains(onBar) || bar->childAt(onBar))
                return false;
            window.startSystemMove();
            return true;
        }
        return false;
    }
};

} // namespace

TitleBar::TitleBar(QWidget& window)
    : QWidget(&window) {
    setObjectName(QStringLiteral("TitleBar"));
    // The desktop's colours and font, not the window's own: every role set, so that none is
    // taken from the window.
    QPalette desktop = QApplication::palette();
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    setPalette(desktop);
    QFont title = QApplication::font();
    title.setBold(true);
    setFont(title);
    setGeometry(edge, edge, window.width() - 2 * edge, barHeight);
    window.installEventFilter(this);
    static MoveBlockedWindows moveBlockedWindows;
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(&moveBlockedWindows);

    QToolButton* close = addButton(*this, Glyph::Close, QStringLiteral("Close"));
    connect(close, &QToolButton::clicked, &window, [&window] {
        if (!blockedByBox(window))
            window.close();
    });
    if (window.windowFlags() & Qt::WindowMinimizeButtonHint) {
        QToolButton* minimise = addButton(*this, Glyph::Minimise, QStringLiteral("Minimise"));
        connect(minimise, &QToolButton::clicked, &window, [&window] {
            if (!blockedByBox(window))
                window.showMinimized();
        });
    }

    connect(&window, &QWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
    connect(&window, &QWidget::windowIconChanged, this, qOverload<>(&QWidget::update));
}

// The bar spans the window inside its edge, whatever its width, with the buttons at its right
// end: close, then minimise. With no frame of the compositor's around it, the window draws its
// edge itself, in the desktop's colours, before it paints anything of its own.
bool TitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != parent())
        return false;
    if (event->type() == QEvent::Resize)
        resize(parentWidget()->width() - 2 * edge, barHeight);
    if (event->type() == QEvent::Paint) {
        // One device pixel on every side, the outermost, at any scale: a logical pixel's line
        // on the right and at the bottom would fall inside the last device pixels.
        QPainter painter(parentWidget());
        const qreal ratio = parentWidget()->devicePixelRatioF();
        painter.scale(1 / ratio, 1 / ratio);
        const int width = qRound(parentWidget()->width() * ratio);
        const int height = qRound(parentWidget()->height() * ratio);
        // Where the bar's first device pixels fall inside the edge's, its ground reaches the edge.
        const int barBottom = qRound(edge * ratio) + qRound(barHeight * ratio);
        painter.fillRect(1, 1, width - 2, barBottom - 1, ground());
        const QColor edgeColour = palette().color(QPalette::Dark);
        painter.fillRect(0, 0, width, 1, edgeColour);
        painter.fillRect(0, height - 1, width, 1, edgeColour);
        painter.fillRect(0, 0, 1, height, edgeColour);
        painter.fillRect(width - 1, 0, 1, height, edgeColour);
    }
    return false;
}

void TitleBar::resizeEvent(QResizeEvent*) {
    int right = width() - margin;
    for (QToolButton* button : findChildren<QToolButton*>()) {
        right -= buttonSize;
        button->setGeometry(right, (barHeight - buttonSize) / 2, buttonSize, buttonSize);
        right -= 2;
    }
}

// A shade darker than the desktop's window colour, so that the bar stands apart from a box's
// body as from the game's white.
QColor TitleBar::ground() const {
    return palette().color(QPalette::Window).darker(112);
}

void TitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ground());
    const QWidget* window = this->window();
    const QIcon icon = window->windowIcon();
    int left = margin;
    if (!icon.isNull()) {
        icon.paint(&painter, QRect(left, (barHeight - iconSize) / 2, iconSize, iconSize));
        left += iconSize + margin;
    }

    // The title is centred over the whole bar where it fits between the icon and the buttons.
    const QList<QToolButton*> buttons = findChildren<QToolButton*>();
    int right = width() - margin;
    for (const QToolButton* button : buttons)
        right = std::min(right, button->x() - margin);
    const QFontMetrics metrics(font());
    const int room = right - left;
    const QString title = metrics.elidedText(window->windowTitle(), Qt::ElideRight, room);
    const int titleWidth = metrics.horizontalAdvance(title);
    const int centred = (width() - titleWidth) / 2;
    const int x = std::clamp(centred, left, std::max(left, right - titleWidth));
    painter.setPen(palette().color(window->isActiveWindow() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::WindowText));
    painter.drawText(QRect(x, 0, titleWidth, barHeight), Qt::AlignLeft | Qt::AlignVCenter, title);

    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, barHeight - 1, width() - 1, barHeight - 1);
}

void TitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

// The window passes its activation on to its children; the title greys while it is inactive.
bool TitleBar::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        update();
    return QWidget::event(event);
}

namespace {

// Qt keeps a frame on any window that asks for a title or its buttons.
void replaceFrame(QWidget& window) {
    new TitleBar(window); // which reads the buttons off the window's flags first
    constexpr Qt::WindowFlags frameHints = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                           Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                                           Qt::WindowContextHelpButtonHint;
    window.setWindowFlags((window.windowFlags() & ~frameHints) | Qt::FramelessWindowHint);
}

} // namespace

QWidget& decorate(QWidget& window, bool ownTitleBar) {
    constexpr int edge = TitleBar::edge;
    if (window.layout()) {
        if (ownTitleBar) {
            replaceFrame(window);
            window.setContentsMargins(window.contentsMargins() + QMargins() + edge +
                                      QMargins(0, TitleBar::barHeight, 0, 0));
        }
        return window;
    }
    const QSize size = window.size();
    QPoint areaAt(0, 0);
    if (ownTitleBar) {
        // The bar takes its width from the window's size when it is made.
        window.setFixedSize(size.width() + 2 * edge,
                            size.height() + TitleBar::barHeight + 2 * edge);
        replaceFrame(window);
        areaAt = QPoint(edge, edge + TitleBar::barHeight);
    }
    auto* area = new ClientArea(&window);
    area->setObjectName(QStringLiteral("ClientArea"));
    area->setGeometry(QRect(areaAt, size));
    return *area;
}

} // namespace morvel
