// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

// The game is laid out in twips, 15 to a logical pixel; code that moves a
// control writes twips so that it reads like the window design.
namespace twips {

constexpr int ProPixel = 15;

constexpr int px(int t)
{
    return (t >= 0 ? t + ProPixel / 2 : t - ProPixel / 2) / ProPixel;
}
constexpr int twips(int pixel)
{
    return pixel * ProPixel;
}
inline QRect rechteck(int links, int oben, int breite, int hoehe)
{
    return QRect(px(links), px(oben), px(breite), px(hoehe));
}
inline void setze(QWidget *w, int links, int oben, int breite, int hoehe)
{
    w->setGeometry(rechteck(links, oben, breite, hoehe));
}
inline void bewege(QWidget *w, int links, int oben)
{
    w->move(px(links), px(oben));
}
inline int links(const QWidget *w)
{
    return twips(w->x());
}
inline int oben(const QWidget *w)
{
    return twips(w->y());
}
inline void setzeLinks(QWidget *w, int l)
{
    bewege(w, l, oben(w));
}
inline void setzeOben(QWidget *w, int o)
{
    bewege(w, links(w), o);
}

} // namespace twips

// The design keeps every colour as one 24-bit number with blue in the high
// byte and red in the low one (0x00BBGGRR); this turns it into Qt's RGB.
constexpr QRgb farbeAusBgr(unsigned bgr)
{
    return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
