// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPen>
#include <QPoint>
#include <QString>
#include <QtGlobal>

class QPainter;

// Where the closing window's rays go: one-pixel lines in window pixels.
class Strahlenziel
{
public:
    virtual ~Strahlenziel() = default;
    virtual void linie(QPoint von, QPoint nach, QRgb farbe) = 0;
};

// Copies `Bild` (the redraw image of a picture box, read pixel by pixel)
// onto `Fenster` with rays from (StrahlX, StrahlY) to every pixel's place,
// its top-left corner landing on (ZielLinks, ZielOben), and paints the
// rays' trails over in `Farbe`, the decimal text of a colour 0x00BBGGRR.
void Einstrahlen(const QImage &Bild, qint16 &StrahlX, qint16 &StrahlY, qint16 &ZielLinks, qint16 &ZielOben,
                 QString &Farbe, Strahlenziel &Fenster);

// Draws one stretch of a run of rays, [ab, bis) in the order Einstrahlen
// gives them, and only counts the others: a run can be drawn bit by bit by
// running Einstrahlen again for each bit, without keeping tens of thousands
// of rays in between. With ab == bis it only counts.
class Strahlenstrecke final : public Strahlenziel
{
public:
    // `maler` draws in window pixels (translated, if its image is only the
    // part of the window the rays reach).
    Strahlenstrecke(QPainter *maler, qsizetype ab, qsizetype bis);

    void linie(QPoint von, QPoint nach, QRgb farbe) override;
    qsizetype anzahl() const { return m_n; }

private:
    QPainter *m_maler;
    QPen m_stift;
    qsizetype m_ab;
    qsizetype m_bis;
    qsizetype m_n = 0;
};
