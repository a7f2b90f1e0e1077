// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One of the program's pictures as an image box shows it: the two-colour bitmap, and the same
// drawing at a higher resolution for high-density screens.

#include "elements/pngfile.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include <memory>

namespace morvel {

// A drawing read from its file the first time it is used; its copies share what was read. Most
// screens never need a picture's fine drawing, which is sixteen times the bitmap's size.
class Drawing {
public:
    Drawing() = default;
    explicit Drawing(const QString& file)
        : m_read(std::make_shared<Read>(Read{file, QPixmap()})) {}

    const QPixmap& pixmap() const {
        if (!m_read->file.isEmpty()) {
            m_read->pixmap = QPixmap::fromImage(readPng(m_read->file));
            m_read->file.clear();
        }
        return m_read->pixmap;
    }
    operator const QPixmap&() const { return pixmap(); }
    bool isNull() const { return pixmap().isNull(); }
    QSize size() const { return pixmap().size(); }
    QImage toImage() const { return pixmap().toImage(); }

private:
    struct Read {
        QString file; // until it is read
        QPixmap pixmap;
    };
    std::shared_ptr<Read> m_read = std::make_shared<Read>();
};

struct Picture {
    int number = 0; // the resource number; 0 for no picture
    Drawing bitmap;
    Drawing fine;

    bool isNull() const { return number == 0; }
};

} // namespace morvel
