// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A window of the game's size with one caption in the game's caption face and one picture: what
// any program that shows Morvel's first window must at least do.
// Usage: startup-floor-window WIDTH HEIGHT PICTURE.png

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: startup-floor-window WIDTH HEIGHT PICTURE.png\n");
        return 2;
    }
    // The caption face as the game asks for it: by its name, with the same look-alikes.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont face = QApplication::font();
    face.setFamilies({QStringLiteral("Comic Sans MS")});
    face.setPointSizeF(15.6);

    QWidget window;
    window.setFixedSize(arguments[1].toInt(), arguments[2].toInt());
    auto* layout = new QVBoxLayout(&window);
    auto* caption = new QLabel(QStringLiteral("New Game"));
    caption->setFont(face);
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap(arguments[3]));
    layout->addWidget(caption);
    layout->addWidget(picture);
    window.show();
    return QApplication::exec();
}
