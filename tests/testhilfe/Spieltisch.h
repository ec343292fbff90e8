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
#include "Fensterteile.h"
#include "Knopf.h"
#include "Linie.h"
#include "Rahmen.h"
#include "Spielfenster.h"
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

// Moves as clicks in the main window, where the player makes them.
class Klickweg final : public Zugweg
{
public:
    explicit Klickweg(Fensterteile &ui)
        : m_ui(ui)
    {
    }
    void starte(Spiel &) override { klickeAuf(m_ui.startBild); }
    // A null name confirms the field as it is.
    void bestaetigeName(Spiel &, const QString &name) override
    {
        if (!name.isNull())
            m_ui.namensfeld->setText(name);
        klickeAuf(m_ui.nameWeiterBild);
    }
    void waehleBonus(Spiel &) override { klickeAuf(m_ui.bonusBilder[0]); }
    void antworte(Spiel &, int knopf) override { klickeAuf(m_ui.antworten[knopf]); }
    // The picture of the panel the next task opens in.
    void naechsteAufgabe(Spiel &s) override
    {
        const bool zweites = aufgabenbuch::aufgabe(s.stand().aufgabe).panel == aufgabenbuch::Panel::AbNeun;
        klickeAuf(zweites ? m_ui.naechsteAbNeun : m_ui.naechsteBisAcht);
    }

private:
    Fensterteile &m_ui;
};

class Spieltisch
{
public:
    Spieltisch() { oeffne(); }

    QString datei() const { return m_ordner.filePath(QStringLiteral("Wissolant.wso")); }

    // A new window on the same file, as after a restart of the program.
    void oeffne()
    {
        m_weg.reset();
        f.reset();
        f = std::make_unique<Spielfenster>(datei(), zufall, &uhr);
        m_teile = Fensterteile(f.get());
        m_weg = std::make_unique<Klickweg>(m_teile);
        f->show();
    }

    Fensterteile &ui() { return m_teile; }
    Spiel &spiel() { return f->spiel(); }
    const Spiel::Stand &stand() { return spiel().stand(); }
    const Anzeige &anzeige() { return f->anzeige(); }
    bool verloren() { return spiel().phase() == Spiel::Phase::Niederlage; }
    // The same moves, made by clicks.
    Spielrunde runde() { return {spiel(), zufall, uhr, m_weg.get()}; }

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
    bool starte(const QString &name, int bonus, int punkte, int anordnung, int id)
    {
        return runde().beginne(name, bonus, punkte, anordnung, id);
    }

    // Lets the open intro panel run its seven seconds.
    void panelAbwarten() { runde().einfuehrungAbwarten(); }

    // Clicks the next-task picture with the draws of the task it prepares.
    void naechste(int punkte, int anordnung, int aussen, int id) { runde().naechste(punkte, anordnung, aussen, id); }

    void klicke(int knopf) { runde().klicke(knopf); }
    void richtig() { runde().richtig(); }
    void falsch() { runde().falsch(); }

    // Plays right answers until task `bis` is open and its countdown runs;
    // every task takes the lowest id of its pool and the lowest stake.
    bool spieleBis(int bis) { return runde().spieleBis(bis); }

    // Task k open with question `id` on show and its countdown running.
    bool oeffneAufgabe(int k, int id) { return runde().oeffneAufgabe(k, id); }

    SkriptZufall zufall;
    Handuhr uhr;
    std::unique_ptr<Spielfenster> f;

private:
    Fensterteile m_teile;
    std::unique_ptr<Klickweg> m_weg;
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
