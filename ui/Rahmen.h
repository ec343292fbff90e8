// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFrame>

// A borderless panel in a solid colour that covers whatever lies below it.
class Rahmen : public QFrame
{
    Q_OBJECT
public:
    explicit Rahmen(QWidget *parent = nullptr);

    void setFarbe(QColor farbe);

signals:
    void mausBewegt();

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
};
