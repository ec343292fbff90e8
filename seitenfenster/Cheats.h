// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Seitenfenster.h"

#include <QWidget>

#include <array>

class Beschriftung;
class Bild;
class Knopf;
class Linie;

// Lists the codes of the cheat console and shows where the console appears.
class Cheats : public QWidget, public Seitenfenster<Cheats>
{
    Q_OBJECT
public:
    explicit Cheats(QWidget *parent = nullptr);

    // Client area: the controls reach 449 px to the right and 409 px down.
    static constexpr int Breite = 454;
    static constexpr int Hoehe = 412;

    // How to reach the console: the instructions, and a screenshot of the
    // start screen with a note and a pointer to where the console shows.
    struct Anleitung
    {
        Bild *titel;
        Beschriftung *text;
        Bild *screenshot;
        Beschriftung *kastenHinweis;
        Linie *zeiger;
    };
    // The codes: Christmas, haunted and plain look, top down.
    struct Codes
    {
        Beschriftung *ueberschrift;
        std::array<Beschriftung *, 3> zeilen;
    };

    const Anleitung &anleitung() const { return m_anleitung; }
    const Codes &codes() const { return m_codes; }
    Knopf *zurueck() const { return m_zurueck; }

private:
    void baue();

    Anleitung m_anleitung{};
    Codes m_codes{};
    Knopf *m_zurueck = nullptr;
};
