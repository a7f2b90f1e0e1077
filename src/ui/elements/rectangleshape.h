#pragma once

// A hollow rectangle outline, one pixel wide. It takes no mouse input.

#include <QWidget>

namespace morvel {

class RectangleShape : public QWidget {
    Q_OBJECT
public:
    explicit RectangleShape(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace morvel
