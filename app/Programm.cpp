// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Programm.h"

#include "Bilder.h"
#include "Ende.h"
#include "Fensterart.h"
#include "Hauptfenster.h"
#include "Intro.h"
#include "Spielbetrieb.h"

#include <QApplication>
#include <QEventLoopLocker>
#include <QMetaObject>

Programm::Programm(const QString &einstellungsDatei, Zufall &zufall, Klang &klang, Tempo tempo,
                   std::function<void()> beenden, Taktgeber *taktgeber, Fensteruhr *fensteruhr)
    : m_einstellungsDatei(einstellungsDatei)
    , m_zufall(zufall)
    , m_klang(klang)
    , m_tempo(tempo)
    , m_beenden(std::move(beenden))
    , m_taktgeber(taktgeber)
    , m_fensteruhr(fensteruhr)
{
}

Programm::~Programm()
{
    delete m_intro.data();
}

void Programm::starten(const std::function<void(QWidget *)> &vorDemZeigen)
{
    m_intro = new Intro(m_zufall, m_klang, m_tempo, m_fensteruhr);
    // Closing the splash unloads it.
    m_intro->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_intro, &Intro::hauptfensterZeigen, this, &Programm::hauptfensterZeigen);
    if (vorDemZeigen)
        vorDemZeigen(m_intro);
    m_intro->show();
}

void Programm::hauptfensterZeigen()
{
    if (m_hauptfenster || m_ende)
        return;
    m_betrieb = std::make_unique<Spielbetrieb>(m_einstellungsDatei, m_zufall, m_taktgeber);
    m_hauptfenster = std::make_unique<Hauptfenster>(*m_betrieb);
    connect(m_hauptfenster.get(), &Hauptfenster::verlassen, this, &Programm::endeZeigen);
    // The splash goes before the main window shows: a desktop that sees two
    // windows of the game at once numbers the second one's title.
    if (m_intro)
        m_intro->hide();
    fensterart::zeigeHauptfenster(m_hauptfenster.get());
}

void Programm::endeZeigen()
{
    if (m_ende || m_geschlossen)
        return;
    // The main window is closed for good. It goes, with its window's buffer,
    // before the closing window is built, so that the two never take memory
    // at once; not at once, though, as its own close event is still on the
    // way back. For that one turn of the event loop no window is open, and
    // the lock keeps Qt from taking that for the end of the program.
    m_geschlossen = std::move(m_hauptfenster);
    QMetaObject::invokeMethod(
        this,
        [this, offenHalten = std::make_shared<QEventLoopLocker>()] {
            m_geschlossen.reset();
            m_betrieb.reset(); // the game shown in it
            Bilder::aufraeumen(); // its pictures, which nothing shows any more
            m_ende = std::make_unique<Ende>(m_beenden, m_tempo, m_fensteruhr);
            m_ende->show();
        },
        Qt::QueuedConnection);
}

void Programm::allesBeenden()
{
    // Every window still open (info, rules, cheats) goes with the process.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
