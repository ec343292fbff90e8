// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Countdown.h"

#include "Beschriftung.h"
#include "Linie.h"
#include "Twips.h"

#include <QTimer>

Countdown::Countdown(Linie *balken, QTimer *timer, Beschriftung *meldung, Feld<int> &verloren)
    : m_balken(balken)
    , m_timer(timer)
    , m_meldung(meldung)
    , m_verloren(verloren)
{
}

const QString &Countdown::Zeitmeldung()
{
    static const QString text = QStringLiteral(
        "Du warst zu langsam und hast damit verloren. 30 Sekunden sind wohl zu wenig für dich");
    return text;
}

void Countdown::tick()
{
    // The model keeps the countdown's state; this method only carries each tick's result to the
    // bar: the new right end, a colour only when the model reports one, and whether time has run
    // out.
    const Countdownmodell::Tick t = m_modell.tick();
    m_balken->setX2(t.x2);
    if (t.farbe)
        m_balken->setFarbe(QColor(farbeAusBgr(*t.farbe)));
    if (!t.abgelaufen)
        return;

    // Stopping first keeps Timer3 from ticking an already expired model again.
    m_timer->stop();
    m_balken->hide();
    // The defeat runs inside this raise and writes a taunt; the message
    // below takes its place.
    m_verloren.erhoehe();
    m_meldung->setText(Zeitmeldung());
}

void Countdown::starte()
{
    m_timer->start();
    m_balken->show();
}

void Countdown::setzeZurueck()
{
    m_modell.setzeZurueck();
    m_balken->setX2(m_modell.x2());
    // Yellow is set directly because the model's reset hands back no colour.
    m_balken->setFarbe(QColor(farbeAusBgr(Countdownmodell::Gelb)));
}
