// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A window that lists the keys the main window answers, as --help and the manual page list them:
// a table of two columns, the keys and what they do, with the focus on it. Escape closes it.

#include <QDialog>

namespace morvel {

class KeyList : public QDialog {
    Q_OBJECT
public:
    explicit KeyList(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace morvel
