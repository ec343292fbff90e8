// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QtGlobal>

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

// Keeps the rays, so that they can be drawn at a pace a person can follow.
class Strahlenbuch final : public Strahlenziel
{
public:
    // Window pixels fit 16 bits: 12 bytes a ray instead of 20, for tens of
    // thousands of rays.
    struct Linie
    {
        qint16 vonX, vonY, nachX, nachY;
        QRgb farbe;
        QPoint von() const { return {vonX, vonY}; }
        QPoint nach() const { return {nachX, nachY}; }
    };

    void linie(QPoint von, QPoint nach, QRgb farbe) override
    {
        m_linien.append(Linie{qint16(von.x()), qint16(von.y()), qint16(nach.x()), qint16(nach.y()), farbe});
    }
    const QList<Linie> &linien() const { return m_linien; }

    // Draws the lines [ab, bis) onto `ziel`, one pixel wide, without smoothing.
    void zeichne(QImage &ziel, qsizetype ab, qsizetype bis) const;

private:
    QList<Linie> m_linien;
};
