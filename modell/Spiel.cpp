// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spiel.h"

#include "Aufgabenbuch.h"
#include "Fragenkatalog.h"
#include "Rekordbuch.h"
#include "Takte.h"
#include "Urteil.h"
#include "Zufall.h"

namespace {

struct Code
{
    const char *text;
    Spiel::Thema thema;
};

constexpr Code Codes[] = {
    {"kerzenglanz", Spiel::Thema::Weihnachten},
    {"nebel", Spiel::Thema::Geister},
    {"alltag", Spiel::Thema::Alltag},
};

} // namespace

Spiel::Spiel(Zufall &zufall, const Rekordbuch &rekordbuch, Taktgeber &taktgeber, QObject *eltern)
    : QObject(eltern)
    , m_zufall(zufall)
    , m_rekordbuch(rekordbuch)
    , m_taktgeber(taktgeber)
{
    m_stand.spieler = QStringLiteral("Spieler1");
    m_stand.rekord = m_rekordbuch.leseRekord();
    m_stand.versuche = m_rekordbuch.leseVersuche();
    m_stand.rekordhalter = m_rekordbuch.leseRekordhalter();
    m_stand.restTakte = takte::CountdownTakte;
    m_taktgeber.tickt = [this](Taktgeber::Uhr uhr) { takt(uhr); };
}

Spiel::~Spiel()
{
    m_taktgeber.tickt = nullptr;
    verlasse();
}

QString Spiel::code(Thema thema)
{
    for (const Code &code : Codes) {
        if (code.thema == thema)
            return QLatin1String(code.text);
    }
    return {};
}

bool Spiel::ueberspringbar() const
{
    return m_stand.einfuehrungSekunden >= takte::WeiterAb && laeuft(Taktgeber::Uhr::Einfuehrung);
}

bool Spiel::nimmtAntwort(int knopf) const
{
    return knopf >= 0 && laeuft(Taktgeber::Uhr::Countdown) && knopf < aufgabenbuch::aufgabe(m_stand.aufgabe).knoepfe;
}

// --- the player's moves ---------------------------------------------------

void Spiel::starte()
{
    if (m_phase != Phase::Start)
        return;
    m_phase = Phase::Namenseingabe;
    setzeRestTakte(takte::CountdownTakte);
    setzePunktestand(0);
    emit namenseingabeBegonnen();
}

void Spiel::bestaetigeName(const QString &name)
{
    if (m_phase != Phase::Namenseingabe)
        return;
    m_phase = Phase::Bonus;
    m_stand.spieler = name;
    emit spielerGeaendert(name);
    emit bonusBegonnen();
}

void Spiel::waehleBonus()
{
    if (m_phase != Phase::Bonus || m_bonusGewaehlt)
        return;
    // Whichever picture was clicked: all three draw alike.
    m_zufall.reseed();
    m_stand.bonusWahl = aufgabenbuch::ziehe(m_zufall, aufgabenbuch::Bonuswahl);
    setzePunktestand(m_stand.punktestand + aufgabenbuch::bonusPunkte(m_stand.bonusWahl));
    m_bonusGewaehlt = true;
    emit bonusGewaehlt();
    starteUhr(Taktgeber::Uhr::Bonus);
}

void Spiel::ueberspringe()
{
    if (ueberspringbar())
        schliesseEinfuehrung();
}

void Spiel::antworte(int knopf)
{
    // Only while the countdown runs, and only once: the answer stops it.
    if (!nimmtAntwort(knopf))
        return;

    // The verdict's consequences, the next task's introduction, the victory
    // or the defeat, come before the stake is counted: the victory's
    // highscore check sees the score without the stake of task 15.
    const bool richtig = urteil::richtig(m_stand.aufgabe, m_stand.frage, knopf);
    emit beantwortet(richtig);
    if (richtig) {
        loese();
        setzePunktestand(m_stand.punktestand + m_stand.einsatz);
    } else {
        verliere();
    }
    stoppeUhr(Taktgeber::Uhr::Countdown);
}

void Spiel::naechsteAufgabe()
{
    if (!m_naechsteBereit)
        return;
    m_naechsteBereit = false;
    stelleAufgabe(m_stand.aufgabe);
}

void Spiel::neuerVersuch()
{
    if (m_phase != Phase::Niederlage && m_phase != Phase::Sieg)
        return;
    // The victory's second highscore check, the one with task 15's stake,
    // waits for the pause; by then the next attempt may have set the score
    // to 0. It must not lose the points: the check is made now, while the
    // score is still the final one.
    if (laeuft(Taktgeber::Uhr::Siegpause))
        aktualisiereRekord();
    m_phase = Phase::Start;
    stoppeUhr(Taktgeber::Uhr::Ergebnisruhe);
    m_bonusGewaehlt = false;
    m_stand.aufgabe = 0;
    m_stand.frage = 0;
    m_stand.bonusTakte = 0;
    emit neuerVersuchBegonnen();
    setzeRestTakte(takte::CountdownTakte);
}

void Spiel::cheat(const QString &text)
{
    for (const Code &code : Codes) {
        if (text == QLatin1String(code.text)) {
            emit themaGewechselt(code.thema);
            return;
        }
    }
}

void Spiel::verlasse()
{
    for (int i = 0; i < Taktgeber::Anzahl; ++i)
        stoppeUhr(static_cast<Taktgeber::Uhr>(i));
}

// --- the clocks -----------------------------------------------------------

void Spiel::starteUhr(Taktgeber::Uhr uhr)
{
    static constexpr std::chrono::milliseconds Intervalle[Taktgeber::Anzahl] = {
        takte::intervall::Einfuehrung, takte::intervall::Countdown, takte::intervall::Bonus,
        takte::intervall::Siegpause, takte::intervall::Ergebnisruhe,
    };
    const int i = static_cast<int>(uhr);
    m_laeuft[i] = true;
    m_taktgeber.starte(uhr, Intervalle[i]);
}

void Spiel::stoppeUhr(Taktgeber::Uhr uhr)
{
    m_laeuft[static_cast<int>(uhr)] = false;
    m_taktgeber.stoppe(uhr);
}

void Spiel::takt(Taktgeber::Uhr uhr)
{
    // A tick that was due when its clock stopped is dropped.
    if (!laeuft(uhr))
        return;
    switch (uhr) {
    case Taktgeber::Uhr::Einfuehrung:
        einfuehrungTakt();
        break;
    case Taktgeber::Uhr::Countdown:
        countdownTakt();
        break;
    case Taktgeber::Uhr::Bonus:
        bonusTakt();
        break;
    case Taktgeber::Uhr::Siegpause:
        siegpauseTakt();
        break;
    case Taktgeber::Uhr::Ergebnisruhe:
        stoppeUhr(uhr);
        break;
    }
}

void Spiel::bonusTakt()
{
    ++m_stand.bonusTakte;
    if (m_stand.bonusTakte == takte::GewinnBei)
        emit bonusGewonnen(m_stand.punktestand);
    if (m_stand.bonusTakte == takte::BonusEndetBei)
        beendeBonus();
}

void Spiel::beendeBonus()
{
    stoppeUhr(Taktgeber::Uhr::Bonus);
    m_phase = Phase::Aufgabe;
    emit aufgabenBegonnen();
    // Stored before the first task begins, so an attempt broken off in task 1 still counts.
    zaehleVersuch();
    m_stand.aufgabe = 1;
    emit aufgabeErreicht(1);
    stelleAufgabe(1);
}

void Spiel::einfuehrungTakt()
{
    ++m_stand.einfuehrungSekunden;
    if (m_stand.einfuehrungSekunden == takte::WeiterAb)
        emit ueberspringbarGeworden();
    if (m_stand.einfuehrungSekunden == takte::SchliesstBei)
        schliesseEinfuehrung();
}

void Spiel::schliesseEinfuehrung()
{
    m_stand.einfuehrungSekunden = 0;
    stoppeUhr(Taktgeber::Uhr::Einfuehrung);
    starteUhr(Taktgeber::Uhr::Countdown);
    emit countdownBegonnen();
}

void Spiel::countdownTakt()
{
    setzeRestTakte(m_stand.restTakte - 1);
    if (m_stand.restTakte > 0)
        return;
    stoppeUhr(Taktgeber::Uhr::Countdown);
    verliere();
    emit zeitAbgelaufen();
}

void Spiel::siegpauseTakt()
{
    stoppeUhr(Taktgeber::Uhr::Siegpause);
    // The final score now, or 0 if a new attempt has already begun.
    aktualisiereRekord();
    emit siegVollendet();
}

// --- the end of a task ----------------------------------------------------

void Spiel::loese()
{
    ++m_stand.aufgabe;
    if (m_stand.aufgabe > Aufgaben) {
        gewinne();
        return;
    }
    m_naechsteBereit = true;
    emit aufgabeErreicht(m_stand.aufgabe);
}

void Spiel::verliere()
{
    m_phase = Phase::Niederlage;
    aktualisiereRekord();
    m_zufall.reseed();
    m_stand.spruch = aufgabenbuch::ziehe(m_zufall, aufgabenbuch::Sprueche);
    emit niederlage();
    starteUhr(Taktgeber::Uhr::Ergebnisruhe);
}

void Spiel::gewinne()
{
    m_phase = Phase::Sieg;
    aktualisiereRekord();
    // Only the stored count starts again; the screen still shows how many it took.
    m_rekordbuch.loescheVersuche();
    emit sieg();
    starteUhr(Taktgeber::Uhr::Siegpause);
    starteUhr(Taktgeber::Uhr::Ergebnisruhe);
}

void Spiel::aktualisiereRekord()
{
    if (!Rekordbuch::schlaegt(m_stand.punktestand, m_stand.rekord))
        return;
    m_stand.rekord = QString::number(m_stand.punktestand);
    m_rekordbuch.speichereRekord(m_stand.rekord);
    m_stand.rekordhalter = m_stand.spieler;
    m_rekordbuch.speichereRekordhalter(m_stand.rekordhalter);
    emit rekordGeaendert(m_stand.rekord, m_stand.rekordhalter);
}

void Spiel::zaehleVersuch()
{
    if (m_stand.versuche < Rekordbuch::MaxVersuche)
        ++m_stand.versuche;
    m_rekordbuch.speichereVersuche(m_stand.versuche);
    emit versucheGeaendert(m_stand.versuche);
}

// --- preparing a task -----------------------------------------------------

void Spiel::stelleAufgabe(int aufgabe)
{
    const aufgabenbuch::Aufgabe &zeile = aufgabenbuch::aufgabe(aufgabe);
    // Stake and layouts share one reseed, the question gets its own.
    m_zufall.reseed();
    m_stand.einsatz = aufgabenbuch::ziehe(m_zufall, zeile.einsatz);
    emit einsatzGeaendert(m_stand.einsatz);
    zieheAnordnung(aufgabe);
    m_zufall.reseed();
    m_stand.frage = aufgabenbuch::ziehe(m_zufall, zeile.kennungen);
    starteUhr(Taktgeber::Uhr::Einfuehrung);
    emit aufgabeGestellt(aufgabe);
    zeigeFrage(aufgabe, m_stand.frage);
    setzeRestTakte(takte::CountdownTakte);
}

void Spiel::zieheAnordnung(int aufgabe)
{
    // A layout drawn twice in a row leaves the buttons where they stand.
    const int anordnung = aufgabenbuch::ziehe(m_zufall, aufgabenbuch::Anordnungen);
    if (anordnung != m_stand.anordnung) {
        m_stand.anordnung = anordnung;
        emit anordnungGeaendert(anordnung);
    }
    if (aufgabenbuch::aufgabe(aufgabe).anordnungAussen.n == 0)
        return;
    const int aussen = aufgabenbuch::ziehe(m_zufall, aufgabenbuch::aufgabe(aufgabe).anordnungAussen);
    if (aussen != m_stand.anordnungAussen) {
        m_stand.anordnungAussen = aussen;
        emit anordnungAussenGeaendert(aussen);
    }
}

void Spiel::zeigeFrage(int aufgabe, int frage)
{
    // A question the bank does not hold leaves the screen as it is.
    const Quizfrage *f = Fragenkatalog::finde(aufgabe, frage);
    if (!f)
        return;
    const int inBenutzung = qMin(aufgabenbuch::aufgabe(aufgabe).knoepfe, int(f->antworten.size()));
    emit frageGezeigt(f->text, f->antworten.mid(0, inBenutzung));
}

void Spiel::setzeRestTakte(int rest)
{
    m_stand.restTakte = rest;
    emit restzeitGeaendert(rest);
}

void Spiel::setzePunktestand(int punkte)
{
    m_stand.punktestand = punkte;
    emit punktestandGeaendert(punkte);
}
