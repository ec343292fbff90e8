// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A label with a transparent back that wraps its text at word boundaries
// inside its box and reports clicks and mouse moves (links, hover rules).
class Beschriftung : public QLabel
{
    Q_OBJECT
public:
    explicit Beschriftung(QWidget *parent = nullptr);

    void setFarbe(QColor farbe);
    QColor farbe() const;

signals:
    void geklickt();
    void mausBewegt();
};
