// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Spiel.h"

#include "Aufgabenbuch.h"
#include "Fragenkatalog.h"
#include "Rekordbuch.h"
#include "Takte.h"
#include "Urteil.h"
#include "Zufall.h"

#include <array>

namespace {

constexpr int Alle = (1 << Spiel::Antwortknoepfe) - 1;
constexpr int AbisF = 0x3F;
constexpr int EundF = 0x30;
constexpr int GundH = 0xC0;
constexpr int AbisD = 0x0F;

// Stores `wert` in `feld` and says whether that changed it: the windows
// hear of a change only, not of every step that leaves a thing as it is.
template <typename T>
bool ersetze(T &feld, T wert)
{
    if (feld == wert)
        return false;
    feld = wert;
    return true;
}

// The first `n` buttons, A on.
constexpr int ersteKnoepfe(int n)
{
    return (1 << n) - 1;
}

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

aufgabenbuch::Panel panel(int aufgabe)
{
    return aufgabenbuch::aufgabe(aufgabe).panel;
}

Spiel::Panel einfuehrungspanel(int aufgabe)
{
    return panel(aufgabe) == aufgabenbuch::Panel::AbNeun ? Spiel::Panel::EinfuehrungAbNeun
                                                          : Spiel::Panel::EinfuehrungBisAcht;
}

} // namespace

Spiel::Spiel(Zufall &zufall, const Rekordbuch &rekordbuch, Taktgeber &taktgeber, QObject *eltern)
    : QObject(eltern)
    , m_zufall(zufall)
    , m_rekordbuch(rekordbuch)
    , m_taktgeber(taktgeber)
    , m_meldung(willkommen())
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

const QString &Spiel::spruchText(int spruch)
{
    static const std::array<QString, 5> sprueche = {
        QStringLiteral("Tja das Quiz ist wohl zu schwer für dich"),
        QStringLiteral("Du wirst das Grübelturm nie schaffen, aber versuch es ruhig"),
        QStringLiteral("Sind die Fragen zu schwer oder bist du zu dumm?"),
        QStringLiteral("Wissolant ist zu schwer für dich, oder?"),
        QStringLiteral("Nicht so einfach wie du gedacht hast, nicht wahr?"),
    };
    return sprueche.at(spruch - 1);
}

const QString &Spiel::zeitmeldung()
{
    static const QString t =
        QStringLiteral("Du warst zu langsam und hast damit verloren. %1 Sekunden sind wohl zu wenig für dich")
            .arg(takte::CountdownSekunden);
    return t;
}

const QString &Spiel::siegText()
{
    static const QString t = QStringLiteral(
        "UNGLAUBLICH. Du hast es wirklich geschafft, das Grübelturm. GRATULATION du bist der Champ.");
    return t;
}

const QString &Spiel::versucheText()
{
    static const QString t = QStringLiteral("Versuche hast du gebraucht, um das Spiel durchzuspielen.");
    return t;
}

const QString &Spiel::willkommen()
{
    static const QString t = QStringLiteral("Willkommen bei dem Grübelturm");
    return t;
}

const QString &Spiel::naechsterVersuch()
{
    static const QString t = QStringLiteral("Der nächste Versuch");
    return t;
}

int Spiel::farbstufe(int restTakte)
{
    int stufe = 0;
    for (int ab : takte::FarbstufenAb) {
        if (restTakte <= ab)
            ++stufe;
    }
    return stufe;
}

bool Spiel::ueberspringbar() const
{
    return m_stand.einfuehrungSekunden >= takte::WeiterAb && laeuft(Taktgeber::Uhr::Einfuehrung);
}

bool Spiel::nimmtAntwort(int knopf) const
{
    if (knopf < 0 || knopf >= Antwortknoepfe || !laeuft(Taktgeber::Uhr::Countdown))
        return false;
    const int bit = 1 << knopf;
    return (m_sichtbar & bit) && (m_bedienbar & bit);
}

// --- the player's moves ---------------------------------------------------

void Spiel::starte()
{
    if (m_phase != Phase::Start)
        return;
    m_phase = Phase::Namenseingabe;
    setzeRestTakte(takte::CountdownTakte);
    setzePunktestand(0);
    emit panelGeoeffnet(Panel::Namenseingabe);
    emit namenseingabeBegonnen();
}

void Spiel::bestaetigeName(const QString &name)
{
    if (m_phase != Phase::Namenseingabe)
        return;
    m_phase = Phase::Bonus;
    m_stand.spieler = name;
    emit spielerGeaendert(name);
    emit panelGeoeffnet(Panel::Bonus);
    emit panelGeschlossen(Panel::Namenseingabe);
}

void Spiel::waehleBonus()
{
    if (m_phase != Phase::Bonus || !m_bonusWaehlbar)
        return;
    // Whichever picture was clicked: all three draw alike.
    m_zufall.reseed();
    m_stand.bonusWahl = aufgabenbuch::ziehe(m_zufall, aufgabenbuch::Bonuswahl);
    setzePunktestand(m_stand.punktestand + aufgabenbuch::bonusPunkte(m_stand.bonusWahl));
    m_bonusWaehlbar = false;
    emit bonusWaehlbarGeaendert(false);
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
    if (urteil::richtig(m_stand.aufgabe, m_stand.frage, knopf)) {
        setzeUrteil(true, m_falsch);
        loese();
    } else {
        setzeUrteil(m_richtig, true);
        verliere();
    }

    if (m_richtig)
        setzePunktestand(m_stand.punktestand + m_stand.einsatz);
    stoppeUhr(Taktgeber::Uhr::Countdown);
    // E and F stay on screen, out of use, unless task 15 comes next; G and H go.
    int sichtbar = m_sichtbar & ~GundH;
    if (m_stand.aufgabe == Aufgaben)
        sichtbar &= ~EundF;
    setzeKnoepfe(sichtbar, m_bedienbar & ~AbisF);
    // The picture that leads on belongs to the panel of the task that comes next.
    if (!m_stand.verloren && m_stand.aufgabe <= Aufgaben)
        setzeWeiter(panel(m_stand.aufgabe) == aufgabenbuch::Panel::AbNeun ? Weiter::AbNeun : Weiter::BisAcht);
}

void Spiel::naechsteAufgabe()
{
    if (m_weiter == Weiter::Keins)
        return;
    const int k = m_stand.aufgabe;
    setzeBalken(false);
    // Stake and layouts share one reseed, the question gets its own.
    m_zufall.reseed();
    zieheEinsatz(k);
    zieheAnordnung(k);
    m_zufall.reseed();
    m_stand.frage = aufgabenbuch::ziehe(m_zufall, aufgabenbuch::aufgabe(k).kennungen);
    setzeStatus(aufgabenbuch::titel(k));
    setzeKnoepfe(ersteKnoepfe(aufgabenbuch::aufgabe(k).knoepfe), m_bedienbar);
    setzeUrteil(false, m_falsch);
    oeffneEinfuehrung(k);
    zeigeFrage(k, m_stand.frage);
    setzeWeiter(Weiter::Keins);
    setzeRestTakte(takte::CountdownTakte);
    // A photograph stays up while its task is answered, and goes with the next.
    if (!aufgabenbuch::aufgabe(k).mitFoto)
        setzeFoto(0);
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
    emit neuerVersuchBegonnen();
    m_bonusWaehlbar = true;
    emit bonusWaehlbarGeaendert(true);
    setzeUrteil(m_richtig, false);
    setzeBalken(false);
    setzeRestTakte(takte::CountdownTakte);
    m_stand.aufgabe = 0;
    m_stand.frage = 0;
    m_stand.verloren = false;
    m_stand.bonusTakte = 0;
    setzeMeldung(naechsterVersuch());
    setzeStatus(QString());
}

void Spiel::cheat(const QString &text)
{
    for (const Code &code : Codes) {
        if (text == QLatin1String(code.text)) {
            m_thema = code.thema;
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
    emit panelGeschlossen(Panel::Bonus);
    m_phase = Phase::Aufgabe;
    emit aufgabenBegonnen();
    m_zufall.reseed();
    zieheEinsatz(1);
    // Stored before the first task begins, so an attempt broken off in task 1 still counts.
    zaehleVersuch();
    setzeStatus(aufgabenbuch::titel(1));
    // From the stake's sequence, without a reseed of its own.
    zieheAnordnung(1);
    m_stand.aufgabe = 1;
    emit einfuehrungGeschrieben(1);
    oeffneEinfuehrung(1);
    m_zufall.reseed();
    m_stand.frage = aufgabenbuch::ziehe(m_zufall, aufgabenbuch::aufgabe(1).kennungen);
    zeigeFrage(1, m_stand.frage);
    setzeKnoepfe(m_sichtbar | AbisD, m_bedienbar);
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
    emit panelGeschlossen(einfuehrungspanel(m_stand.aufgabe));
    // Buttons the task does not use stay hidden, so enabling them does no harm.
    setzeKnoepfe(m_sichtbar, Alle);
    m_stand.einfuehrungSekunden = 0;
    stoppeUhr(Taktgeber::Uhr::Einfuehrung);
    starteUhr(Taktgeber::Uhr::Countdown);
    setzeBalken(true);
}

void Spiel::countdownTakt()
{
    setzeRestTakte(m_stand.restTakte - 1);
    if (m_stand.restTakte > 0)
        return;
    stoppeUhr(Taktgeber::Uhr::Countdown);
    setzeBalken(false);
    // The defeat writes a taunt; the time-out's own message takes its place.
    verliere();
    setzeMeldung(zeitmeldung());
}

void Spiel::siegpauseTakt()
{
    setzeUrteil(false, m_falsch);
    stoppeUhr(Taktgeber::Uhr::Siegpause);
    // The final score now, or 0 if a new attempt has already begun.
    aktualisiereRekord();
    emit siegVollendet();
}

// --- the end of a task ----------------------------------------------------

void Spiel::loese()
{
    ++m_stand.aufgabe;
    if (m_stand.aufgabe <= Aufgaben)
        emit einfuehrungGeschrieben(m_stand.aufgabe);
    else
        gewinne();
}

void Spiel::verliere()
{
    if (m_stand.verloren)
        return;
    m_stand.verloren = true;
    m_phase = Phase::Niederlage;
    aktualisiereRekord();
    setzeKnoepfe(0, m_bedienbar);
    setzeBalken(false);
    m_zufall.reseed();
    m_stand.spruch = aufgabenbuch::ziehe(m_zufall, aufgabenbuch::Sprueche);
    setzeMeldung(spruchText(m_stand.spruch));
    setzeStatus(QStringLiteral("Verloren"));
    emit niederlage();
    starteUhr(Taktgeber::Uhr::Ergebnisruhe);
    setzeFoto(0);
    setzeWeiter(Weiter::Keins);
}

void Spiel::gewinne()
{
    m_phase = Phase::Sieg;
    aktualisiereRekord();
    setzeKnoepfe(0, m_bedienbar);
    setzeMeldung(siegText());
    // Only the stored count starts again; the screen still shows how many it took.
    m_rekordbuch.loescheVersuche();
    setzeBalken(false);
    setzeStatus(versucheText());
    setzeWeiter(Weiter::Keins);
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

void Spiel::zieheEinsatz(int aufgabe)
{
    m_stand.einsatz = aufgabenbuch::ziehe(m_zufall, aufgabenbuch::aufgabe(aufgabe).einsatz);
    emit einsatzGeaendert(m_stand.einsatz);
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

void Spiel::oeffneEinfuehrung(int aufgabe)
{
    emit panelGeoeffnet(einfuehrungspanel(aufgabe));
    starteUhr(Taktgeber::Uhr::Einfuehrung);
}

void Spiel::zeigeFrage(int aufgabe, int frage)
{
    // A question the bank does not hold leaves the screen as it is.
    const Quizfrage *f = Fragenkatalog::finde(aufgabe, frage);
    if (!f)
        return;
    const int inBenutzung = qMin(aufgabenbuch::aufgabe(aufgabe).knoepfe, int(f->Antworten.size()));
    emit frageGezeigt(f->Fragetext, f->Antworten.mid(0, inBenutzung));
    m_meldung = f->Fragetext;
    if (f->Foto >= 1)
        setzeFoto(f->Foto);
}

// --- what the windows show ------------------------------------------------

void Spiel::setzeMeldung(const QString &text)
{
    m_meldung = text;
    emit meldungGeaendert(text);
}

void Spiel::setzeStatus(const QString &text)
{
    m_status = text;
    emit statusGeaendert(text);
}

void Spiel::setzeKnoepfe(int sichtbar, int bedienbar)
{
    if (sichtbar == m_sichtbar && bedienbar == m_bedienbar)
        return;
    m_sichtbar = sichtbar;
    m_bedienbar = bedienbar;
    emit knoepfeGeaendert(sichtbar, bedienbar);
}

void Spiel::setzeUrteil(bool richtig, bool falsch)
{
    if (richtig == m_richtig && falsch == m_falsch)
        return;
    m_richtig = richtig;
    m_falsch = falsch;
    emit urteilGeaendert(richtig, falsch);
}

void Spiel::setzeWeiter(Weiter weiter)
{
    if (ersetze(m_weiter, weiter))
        emit weiterGeaendert(weiter);
}

void Spiel::setzeFoto(int foto)
{
    if (ersetze(m_foto, foto))
        emit fotoGeaendert(foto);
}

void Spiel::setzeBalken(bool sichtbar)
{
    if (ersetze(m_balken, sichtbar))
        emit balkenSichtbarGeaendert(sichtbar);
}

void Spiel::setzeRestTakte(int rest)
{
    m_stand.restTakte = rest;
    emit restzeitGeaendert(rest, farbstufe(rest));
}

void Spiel::setzePunktestand(int punkte)
{
    m_stand.punktestand = punkte;
    emit punktestandGeaendert(punkte);
}
