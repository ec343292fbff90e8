// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Tempo.h"

#include <QImage>
#include <QWidget>

#include <functional>

class Beschriftung;
class Bild;
class QTimer;

// The closing window: the game's name, "Ein Spiel von", and below them the
// author's name built ray by ray; then the process ends.
class Ende : public QWidget
{
    Q_OBJECT
public:
    // `beenden` ends the process once the picture is complete.
    Ende(std::function<void()> beenden, Tempo tempo = {}, QWidget *parent = nullptr);
    ~Ende() override;

    static constexpr int BreiteTwips = 6075;
    static constexpr int HoeheTwips = 5640;

    Bild *spielnameBild;
    Beschriftung *einSpielVon;
    Beschriftung *webAdresse;
    // The hidden box with the author's name, 3255 × 1695 twips at 1320, 3120,
    // as the rays read it: the picture on the box's black.
    QImage autorenbild;
    QTimer *strahlenTakt;

    int endeTakt() const { return m_endeTakt; }
    // What the rays have drawn so far onto the part of the window they
    // reach, `strahlenFeld()`, whose top-left corner is the picture's (0, 0).
    const QImage &flaeche() const { return m_flaeche; }
    QRect strahlenFeld() const { return m_feld; }
    qsizetype gezeichneteLinien() const { return m_gezeichnet; }

    void zeichne();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    std::function<void()> m_beenden;
    Tempo m_tempo;
    int m_endeTakt = 0;
    QRect m_feld;
    QImage m_flaeche;
    qsizetype m_gezeichnet = 0;
};
