// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A main window on a temporary settings file, with chance under the test's
// control and time on a hand-driven clock, and the moves a player makes,
// played as mouse clicks that the window's own hit-testing delivers.

#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "Hauptfenster.h"
#include "HauptfensterUi.h"
#include "Knopf.h"
#include "Linie.h"
#include "Rahmen.h"
#include "Spielrunde.h"
#include "Textfeld.h"
#include "Twips.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A left click in the middle of `w`, sent to its window as the windowing
// system would, so that it lands on whatever the player would hit there.
inline void klickeAuf(QWidget *w, Qt::KeyboardModifiers tasten = {})
{
    QWidget *fenster = w->window();
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, tasten, w->mapTo(fenster, w->rect().center()));
}

class Spieltisch
{
public:
    Spieltisch() { oeffne(); }

    QString datei() const { return m_ordner.filePath(QStringLiteral("Wissolant.wso")); }

    // A new window on the same file, as after a restart of the program.
    void oeffne()
    {
        f.reset();
        f = std::make_unique<Hauptfenster>(datei(), zufall, &uhr);
        f->show();
    }

    HauptfensterUi &ui() { return f->widgets(); }
    Spiel &spiel() { return f->spiel(); }
    const Spiel::Stand &stand() { return f->spiel().stand(); }
    Spielrunde runde() { return {f->spiel(), zufall, uhr}; }

    QByteArray bytes() const
    {
        QFile d(datei());
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
    }
    void schreibe(const QByteArray &inhalt) const
    {
        QFile d(datei());
        if (d.open(QIODevice::WriteOnly | QIODevice::Truncate))
            d.write(inhalt);
    }

    // Start picture, name, bonus pick and the two and a half seconds after
    // it: task 1's panel is open afterwards. A null `name` confirms the
    // field as it is.
    void starte(const QString &name, int bonus, int punkte, int buttons, int id)
    {
        klickeAuf(ui().startBild);
        if (!name.isNull())
            ui().namensfeld->setText(name);
        klickeAuf(ui().nameWeiterBild);
        zufall.lege(bonus, ziehung::bonus().n, ziehung::bonus().a);
        klickeAuf(ui().bonusBilder[0]);
        zufall.lege(punkte, ziehung::einsatz(1).n, ziehung::einsatz(1).a);
        zufall.lege(buttons, ziehung::buttons().n, ziehung::buttons().a);
        zufall.lege(id, ziehung::kennungen(1).n, ziehung::kennungen(1).a);
        uhr.vergehe(takte::intervall::Bonus * takte::BonusEndetBei);
    }

    // Lets the open intro panel run its seven seconds.
    void panelAbwarten() { runde().einfuehrungAbwarten(); }

    // Clicks the next-task picture with the draws of the task it prepares.
    void naechste(int punkte, int buttons, int buttons2, int id)
    {
        const int k = stand().aufgabe;
        runde().legeAufgabe(k, punkte, buttons, buttons2, id);
        klickeAuf(k <= 8 ? ui().naechsteBisAcht : ui().naechsteAbNeun);
    }

    void klicke(int knopf) { klickeAuf(ui().antworten[knopf]); }
    void richtig() { klicke(Spielrunde::rechterKnopf(stand().aufgabe, stand().frage)); }
    void falsch() { klicke(Spielrunde::falscherKnopf(stand().aufgabe, stand().frage)); }

    // Plays right answers until task `bis` is open and its countdown runs;
    // every task takes the lowest id of its pool and the lowest stake.
    void spieleBis(int bis)
    {
        panelAbwarten();
        while (stand().aufgabe < bis) {
            richtig();
            const int k = stand().aufgabe;
            naechste(ziehung::einsatz(k).a, 1, ziehung::buttons2(k).a, ziehung::kennungen(k).a);
            panelAbwarten();
        }
    }

    // Task k open with question `id` on show and its countdown running.
    void oeffneAufgabe(int k, int id)
    {
        starte(QString(), 1, ziehung::einsatz(1).a, 1, k == 1 ? id : 1);
        panelAbwarten();
        while (stand().aufgabe < k) {
            richtig();
            const int n = stand().aufgabe;
            naechste(ziehung::einsatz(n).a, 1, ziehung::buttons2(n).a, n == k ? id : ziehung::kennungen(n).a);
            panelAbwarten();
        }
    }

    SkriptZufall zufall;
    Handuhr uhr;
    std::unique_ptr<Hauptfenster> f;

private:
    QTemporaryDir m_ordner;
};

using Uhr = Taktgeber::Uhr;
using namespace std::chrono_literals;
inline int rechterKnopf(int aufgabe, int id)
{
    return Spielrunde::rechterKnopf(aufgabe, id);
}
inline int falscherKnopf(int aufgabe, int id)
{
    return Spielrunde::falscherKnopf(aufgabe, id);
}

inline QColor farbe(unsigned bgr)
{
    return QColor(farbeAusBgr(bgr));
}
