// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's link to the hidden inspector: loading it hidden, unloading it, and the
// gesture that opens it, watched on the main window: the right button pressed on the window's
// bare background and released there with Shift alone held; or, for the keyboard, Shift with
// the key that stands for the right button.

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace morvel {

class Inspector;
class Runtime;

class InspectorLink : public QObject {
    Q_OBJECT
public:
    // `background` is where the window's elements lie, which counts as bare where no element is.
    InspectorLink(QWidget& window, QWidget& background, Runtime& runtime);
    ~InspectorLink() override;

    // The inspector, loaded hidden first if it is not loaded.
    Inspector& inspector();
    Inspector* loaded() const { return m_inspector; }
    void unload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open(bool fromKeyboard);
    bool isBareBackground(QPoint position) const;
    static bool isOpeningKey(const QKeyEvent& key);

    QWidget& m_window;
    QWidget& m_background;
    Runtime& m_runtime;
    QPointer<Inspector> m_inspector;
    bool m_rightPressOnBackground = false; // the gesture began on the background
    bool m_opening = false;                // while the staged display plays
};

} // namespace morvel
