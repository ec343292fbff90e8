// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Zeichenflaeche.h"

#include <QList>
#include <QtGlobal>

class Aufzeichnung;
class Zufall;

// Erases `flaeche` block by block in its back colour. `stil` 5 grows a square
// from the middle outward, 2 goes column by column, 4 picks blocks at
// random. `blocks` is clamped to 5..100 in the caller's variable. Random
// draws come from `zufall`, which is not reseeded here.
void Ausblenden(Aufzeichnung &flaeche, qint16 stil, qint16 &blocks, Zufall &zufall);

// Nearest whole number, an exact half going to the even neighbour.
int rundeGerade(double wert);

// One thing a dissolve does to its box.
struct Schritt
{
    enum Art : quint8 { Farbe, Fuellen, Pumpen };
    Art art;
    QRgb farbe = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Stands in for a picture box and writes down what is done to it, so that
// the dissolve can be shown at a pace a person can follow.
class Aufzeichnung final : public Zeichenflaeche
{
public:
    explicit Aufzeichnung(const Zeichenflaeche &vorlage);

    int innenBreite() const override { return m_breite; }
    int innenHoehe() const override { return m_hoehe; }
    QRgb hintergrund() const override { return m_hintergrund; }
    QRgb zeichenFarbe() const override { return m_zeichenFarbe; }
    void setzeZeichenFarbe(QRgb farbe) override;
    void fuellen(int x1, int y1, int x2, int y2) override;
    // Where the dissolve lets the window handle its pending events.
    void pumpen();

    const QList<Schritt> &schritte() const { return m_schritte; }

    // Carries out steps from `ab` on `ziel`, at least up to `mindestens`
    // (exclusive) and then on to the next pump, where a dissolve hands
    // control back to the event loop; returns where it stopped.
    qsizetype abspielen(Zeichenflaeche &ziel, qsizetype ab, qsizetype mindestens) const;

private:
    int m_breite;
    int m_hoehe;
    QRgb m_hintergrund;
    QRgb m_zeichenFarbe;
    QList<Schritt> m_schritte;
};
