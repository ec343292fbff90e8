// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QVariant>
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
// A control remembers the twips it was placed at, so that a place that is
// no whole pixel (Top 10000) still reads back as the design wrote it.
inline void merke(QWidget *w, int links, int oben)
{
    w->setProperty("twipsLinks", links);
    w->setProperty("twipsOben", oben);
}
inline void setze(QWidget *w, int links, int oben, int breite, int hoehe)
{
    w->setGeometry(rechteck(links, oben, breite, hoehe));
    merke(w, links, oben);
}
inline void bewege(QWidget *w, int links, int oben)
{
    w->move(px(links), px(oben));
    merke(w, links, oben);
}
inline int links(const QWidget *w)
{
    const QVariant t = w->property("twipsLinks");
    return t.isValid() && px(t.toInt()) == w->x() ? t.toInt() : twips(w->x());
}
inline int oben(const QWidget *w)
{
    const QVariant t = w->property("twipsOben");
    return t.isValid() && px(t.toInt()) == w->y() ? t.toInt() : twips(w->y());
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
