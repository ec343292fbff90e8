// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Taktgeber.h"
#include "Tempo.h"

#include <QWidget>

#include <chrono>
#include <memory>

class Bild;
class Bildfeld;
class Klang;
class Zufall;

// The splash: the maker's logo, 'Present', the title phrase and the game's
// name one after another on a timeline of whole seconds (`Zeitleiste`), the first three
// erased block by block, then the start picture 'zum Spiel'.
class Intro : public QWidget
{
    Q_OBJECT
public:
    // `zufall` and `klang` must outlive the window, and so must `uhr`, the
    // clocks of its timeline and its dissolves; by default the window's own.
    Intro(Zufall &zufall, Klang &klang, Tempo tempo = {}, Fensteruhr *uhr = nullptr, QWidget *parent = nullptr);
    ~Intro() override;

    // Outer size; the window has no frame, so this is also its inside.
    static constexpr int BreiteTwips = 8265;
    static constexpr int HoeheTwips = 5610;

    // Seconds of the timeline gone by.
    int introTakt() const { return m_introTakt; }
    // Whether a dissolve is still being shown.
    bool blendetAus() const;

signals:
    // The start picture was clicked: the main window is to be shown now,
    // before the splash closes.
    void hauptfensterZeigen();

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    // One step of the timeline: at which second, counted from the start,
    // what happens.
    struct Schritt
    {
        std::chrono::seconds bei;
        void (*was)(Intro &);
    };
    static const Schritt Zeitleiste[];

    void sekunde();
    void zumSpielGeklickt();
    void zumSpielZeigen();
    // Erases `weg` block by block over `dauer`, then shows `dann` in its place.
    void ausblenden(Bildfeld *weg, qint16 Stil, qint16 Blocks, std::chrono::milliseconds dauer, Bildfeld *dann);
    void klangAnhalten();
    // Starts the clip and reads the pictures that are not seen yet.
    void erstesBildGezeigt();

    Zufall &m_zufall;
    Klang &m_klang;
    Tempo m_tempo;
    std::unique_ptr<QtFensteruhr> m_eigeneUhr;
    Fensteruhr *m_uhr;
    Bildfeld *m_macherLogo;
    Bildfeld *m_presentBild;
    Bildfeld *m_titelspruch;
    Bildfeld *m_spielname;
    Bild *m_zumSpielBild;
    int m_introTakt = 0;
    bool m_klangAus = false;
    bool m_erstesBildGezeigt = false;
    bool m_verlassen = false;
};
