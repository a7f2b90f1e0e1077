// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/fileicon.h"

#include "elements/pngfile.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace morvel {

namespace {

class FileIconEngine : public QIconEngine {
public:
    explicit FileIconEngine(const QMap<int, QString>& files)
        : m_files(files) {}

    QIconEngine* clone() const override { return new FileIconEngine(m_files); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : m_files.keys())
            sizes << QSize(side, side);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return drawnSize(sideFor(size), size);
    }

    // The window icon is drawn as it is in every mode. Read as an image, the picture does not
    // go to the cache that keeps every pixmap read from a file.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = sideFor(size);
        const QPixmap picture = QPixmap::fromImage(readPng(m_files.value(side)));
        const QSize drawn = drawnSize(side, size);
        return drawn == picture.size()
                   ? picture
                   : picture.scaled(drawn, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
    }

private:
    // A picture larger than the size asked for is made smaller to fit it; a smaller one is
    // drawn as it is.
    static QSize drawnSize(int side, const QSize& asked) {
        const QSize picture(side, side);
        return picture.boundedTo(asked) == picture ? picture
                                                   : picture.scaled(asked, Qt::KeepAspectRatio);
    }

    // As Qt's own icons choose: the smallest picture at least the size asked for, or else the
    // largest.
    int sideFor(const QSize& size) const {
        const auto atLeast = m_files.lowerBound(qMax(size.width(), size.height()));
        return atLeast == m_files.end() ? m_files.lastKey() : atLeast.key();
    }

    QMap<int, QString> m_files;
};

} // namespace

QIcon iconReadWhenAsked(const QMap<int, QString>& files) {
    return QIcon(new FileIconEngine(files));
}

} // namespace morvel
