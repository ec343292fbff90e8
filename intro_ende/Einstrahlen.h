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

// Copies `bild` (the redraw image of a picture box, read pixel by pixel)
// onto `fenster` with rays from (strahlX, strahlY) to every pixel's place,
// its top-left corner landing on (zielLinks, zielOben), and paints the
// rays' trails over in `farbe`, the decimal text of a colour 0x00BBGGRR.
void Einstrahlen(const QImage &bild, qint16 strahlX, qint16 strahlY, qint16 zielLinks, qint16 zielOben,
                 const QString &farbe, Strahlenziel &fenster);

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
