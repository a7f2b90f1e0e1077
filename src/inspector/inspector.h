// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The hidden inspector: a small tool window "Secret" whose nine grey boxes, laid out like the
// board, show what the computer made of every cell at its last move. It opens only through a
// staged display that pretends to log the user on.

#include <QWidget>

#include <array>
#include <vector>

namespace morvel {

class Label;
class LineShape;
class Announcer;
class RatingsTable;
class Runtime;
struct InspectorElementDesign;

class Inspector : public QWidget {
    Q_OBJECT
public:
    explicit Inspector(Runtime& runtime);

    // Shows the window, plays the staged display with its fixed waits, then shows the grid and
    // the boxes, with the focus on their table. Stops early if the window is unloaded while it
    // yields. Played from the keyboard, the window is made the active one too, so that the keys
    // and a screen reader follow it.
    void openWithLogOnDisplay(bool fromKeyboard = false);

    // The rating shown for cell 1 to 9.
    QString rating(int cell) const;
    void showRating(int cell, const QString& text);

    QStringList printedLines() const { return m_printed; }

    // Closes the window for good: it is hidden at once and deleted once control returns to the
    // event loop. Nothing may use it afterwards.
    void unload();

signals:
    void closedByUser();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    void bind(const InspectorElementDesign& design, QWidget* element);
    void print(const QString& line);
    void tellPrinted();
    void clearPrinted();
    void paintPrinted();

    Runtime& m_runtime;
    QWidget* m_clientArea = nullptr;       // the whole window, or the area below its title bar
    RatingsTable* m_ratings = nullptr;     // holds the boxes
    std::array<Label*, 9> m_ratingBoxes{}; // cell k's at k - 1
    std::vector<LineShape*> m_gridLines;   // in the order they are shown
    QStringList m_printed;
    QStringList m_untold;                  // printed, not yet told a screen reader
    Announcer* m_logOnAnnouncer = nullptr; // tells a screen reader the printed lines
    bool m_unloaded = false;
};

} // namespace morvel
