// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// A one-line text field without a border in its own colours, read-only for
// the displays of the game state.
class Textfeld : public QLineEdit
{
    Q_OBJECT
public:
    explicit Textfeld(QWidget *parent = nullptr);

    void setFarben(QColor schrift, QColor hintergrund);

signals:
    void mausBewegt();

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
};
