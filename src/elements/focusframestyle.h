// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The desktop's style for the option buttons, but with the dotted focus frame that every other
// element of the windows shows, instead of the style's own.

#include <QProxyStyle>

namespace morvel {

class FocusFrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace morvel
