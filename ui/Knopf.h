// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button in the graphical style: its back colour shows, and a long
// caption wraps onto several lines instead of being cut.
class Knopf : public QPushButton
{
    Q_OBJECT
public:
    explicit Knopf(QWidget *parent = nullptr);

    void setFarbe(QColor farbe);
    QColor farbe() const { return m_farbe; }

    // Where the caption is drawn; long answers must fit into this.
    static QRect textBereich(const QRect &knopf) { return knopf.adjusted(3, 2, -3, -2); }

signals:
    void mausBewegt();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    QColor m_farbe;
};
