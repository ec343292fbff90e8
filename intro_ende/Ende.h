// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Taktgeber.h"
#include "Tempo.h"

#include <QImage>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

// The closing window: the game's name, "Ein Spiel von", and below them the
// author's name built ray by ray; then the process ends.
class Ende : public QWidget
{
    Q_OBJECT
public:
    // `beenden` ends the process once the picture is complete. `uhr`, the
    // clocks of its timeline and its rays, must outlive the window; by
    // default the window's own.
    Ende(std::function<void()> beenden, Tempo tempo = {}, Fensteruhr *uhr = nullptr, QWidget *parent = nullptr);
    ~Ende() override;

    static constexpr int BreiteTwips = 6075;
    static constexpr int HoeheTwips = 5640;

    // The hidden box with the author's name, 3255 × 1695 twips at 1320, 3120,
    // as the rays read it: the picture on the box's black.
    const QImage &autorenbild() const { return m_autorenbild; }

    // Steps of the timeline done so far.
    int schritt() const { return m_schritt; }
    // What the rays have drawn so far onto the part of the window they
    // reach, `strahlenFeld()`, whose top-left corner is the picture's (0, 0).
    const QImage &flaeche() const { return m_flaeche; }
    QRect strahlenFeld() const { return m_feld; }
    qsizetype gezeichneteLinien() const { return m_gezeichnet; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    // One step of the timeline: how long after the step before (`fest`,
    // and the time of `Tempo` that `dazu` names, if any) what happens. The
    // rays begin as soon as the window is up; the step after them waits
    // until they are done.
    struct Schritt
    {
        std::chrono::milliseconds fest;
        std::chrono::milliseconds Tempo::*dazu;
        void (*was)(Ende &);
    };
    static const Schritt Zeitleiste[];

    void naechsterSchritt();
    void strahlenBeginnen();

    std::function<void()> m_beenden;
    Tempo m_tempo;
    std::unique_ptr<QtFensteruhr> m_eigeneUhr;
    Fensteruhr *m_uhr;
    int m_schritt = 0;
    QRect m_feld;
    QImage m_autorenbild;
    QImage m_flaeche;
    qsizetype m_gezeichnet = 0;
};
