// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Intro.h"
#include "Tempo.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class Ende;
class Fensteruhr;
class Hauptfenster;
class Spielbetrieb;
class Klang;
class Taktgeber;
class Zufall;

// The process from start to end: the splash first; its start picture opens
// the main window; leaving the main window shows the closing window, which
// ends the process.
class Programm : public QObject
{
    Q_OBJECT
public:
    // `zufall` and `klang` must outlive the program. `beenden` ends the
    // process; by default it closes every window and quits the event loop.
    // `taktgeber` runs the game's clocks, by default the main window's timers;
    // `fensteruhr` those of the splash and then of the closing window, by
    // default each window's own.
    Programm(const QString &einstellungsDatei, Zufall &zufall, Klang &klang, Tempo tempo = {},
             std::function<void()> beenden = allesBeenden, Taktgeber *taktgeber = nullptr,
             Fensteruhr *fensteruhr = nullptr);
    ~Programm() override;

    // Shows the splash; `vorDemZeigen` may look at it first.
    void starten(const std::function<void(QWidget *)> &vorDemZeigen = {});

    Ende *ende() const { return m_ende.get(); }

    static void allesBeenden();

private:
    void hauptfensterZeigen();
    void endeZeigen();

    QString m_einstellungsDatei;
    Zufall &m_zufall;
    Klang &m_klang;
    Tempo m_tempo;
    std::function<void()> m_beenden;
    Taktgeber *m_taktgeber;
    Fensteruhr *m_fensteruhr;
    QPointer<Intro> m_intro;
    // The game, from the main window's opening until it is gone.
    std::unique_ptr<Spielbetrieb> m_betrieb;
    std::unique_ptr<Hauptfenster> m_hauptfenster;
    // Closed; goes on the next turn of the event loop, before the closing
    // window is built.
    std::unique_ptr<Hauptfenster> m_geschlossen;
    std::unique_ptr<Ende> m_ende;
};
