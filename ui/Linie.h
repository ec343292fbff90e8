// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// A line control: two end points in the parent's twips, a width in pixels
// and a colour. It takes no mouse events, so whatever lies under it still
// gets them.
class Linie : public QWidget
{
    Q_OBJECT
public:
    explicit Linie(QWidget *parent = nullptr);

    void setEnden(int x1, int y1, int x2, int y2);
    void setX2(int x2) { setEnden(m_x1, m_y1, x2, m_y2); }
    int x1() const { return m_x1; }
    int y1() const { return m_y1; }
    int x2() const { return m_x2; }
    int y2() const { return m_y2; }

    void setBreite(int pixel);
    int breite() const { return m_breite; }
    void setFarbe(QColor farbe);
    QColor farbe() const { return m_farbe; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void passeAn();

    int m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
    int m_breite = 1;
    QColor m_farbe = Qt::black;
};
