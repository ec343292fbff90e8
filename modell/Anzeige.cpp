// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Anzeige.h"

#include "Aufgabenbuch.h"
#include "Fragenkatalog.h"
#include "Spiel.h"
#include "Takte.h"

#include <array>
#include <utility>

namespace {

// Bit i stands for answer button i; Alle sets one bit for each button, and the masks below pick
// buttons A to F (bits 0–5), E and F (bits 4–5), and G and H (bits 6–7).
constexpr int Alle = (1 << aufgabenbuch::Antwortknoepfe) - 1;
constexpr int AbisF = 0x3F;
constexpr int EundF = 0x30;
constexpr int GundH = 0xC0;

// Tasks whose panel kind is AbNeun get the later introduction; every other task gets the one for
// tasks up to eight.
Anzeige::Panel einfuehrungspanel(int aufgabe)
{
    return aufgabenbuch::aufgabe(aufgabe).panel == aufgabenbuch::Panel::AbNeun ? Anzeige::Panel::EinfuehrungAbNeun
                                                                                : Anzeige::Panel::EinfuehrungBisAcht;
}

} // namespace

Anzeige::Anzeige(const Spiel &spiel, QObject *eltern)
    : QObject(eltern)
    , m_spiel(spiel)
{
    // Set without a signal: no one can be connected to the object while it is still being built.
    m_stand.meldung = willkommen();
    const Spiel *s = &spiel;
    connect(s, &Spiel::namenseingabeBegonnen, this, [this] { oeffne(Panel::Namenseingabe); });
    connect(s, &Spiel::bonusBegonnen, this, [this] { oeffne(Panel::Bonus); });
    connect(s, &Spiel::bonusGewaehlt, this, [this] { setze(m_stand.bonusWaehlbar, &Anzeige::bonusWaehlbarGeaendert, false); });
    connect(s, &Spiel::aufgabeGestellt, this, &Anzeige::aufgabeGestellt);
    connect(s, &Spiel::frageGezeigt, this, [this](const QString &frage) {
        // Written with the buttons' captions; the window hears of it there.
        m_stand.meldung = frage;
    });
    // The open panel closes first; then every button becomes usable and the time bar shows.
    connect(s, &Spiel::countdownBegonnen, this, [this] {
        schliesse();
        // Buttons the task does not use stay hidden, so enabling them does no harm.
        setzeKnoepfe(m_stand.knoepfeSichtbar, Alle);
        setze(m_stand.balken, &Anzeige::balkenSichtbarGeaendert, true);
    });
    // Each remaining time goes out together with the colour stage it falls into.
    connect(s, &Spiel::restzeitGeaendert, this, [this](int rest) { emit balkenGeaendert(rest, farbstufe(rest)); });
    connect(s, &Spiel::beantwortet, this, &Anzeige::beantwortet);
    connect(s, &Spiel::niederlage, this, &Anzeige::niederlage);
    connect(s, &Spiel::zeitAbgelaufen, this, [this] {
        // The defeat wrote a taunt; the time-out's own message takes its place.
        setzeMeldung(zeitmeldung());
    });
    connect(s, &Spiel::sieg, this, &Anzeige::sieg);
    // The right mark is cleared; the wrong mark is left as it stands.
    connect(s, &Spiel::siegVollendet, this, [this] { setzeUrteil(false, m_stand.falsch); });
    connect(s, &Spiel::neuerVersuchBegonnen, this, &Anzeige::neuerVersuch);
}

const QString &Anzeige::willkommen()
{
    static const QString t = QStringLiteral("Willkommen bei dem Grübelturm");
    return t;
}

const QString &Anzeige::naechsterVersuch()
{
    static const QString t = QStringLiteral("Der nächste Versuch");
    return t;
}

const QString &Anzeige::spruchText(int spruch)
{
    static const std::array<QString, aufgabenbuch::Sprueche.n> sprueche = {
        QStringLiteral("Tja das Quiz ist wohl zu schwer für dich"),
        QStringLiteral("Du wirst das Grübelturm nie schaffen, aber versuch es ruhig"),
        QStringLiteral("Sind die Fragen zu schwer oder bist du zu dumm?"),
        QStringLiteral("Wissolant ist zu schwer für dich, oder?"),
        QStringLiteral("Nicht so einfach wie du gedacht hast, nicht wahr?"),
    };
    // The spruch numbers start at Sprueche.a, so the index is shifted down by it; at() throws for
    // a number outside the list.
    return sprueche.at(spruch - aufgabenbuch::Sprueche.a);
}

const QString &Anzeige::zeitmeldung()
{
    // Built once, on first call, with takte::CountdownSekunden filled in.
    static const QString t =
        QStringLiteral("Du warst zu langsam und hast damit verloren. %1 Sekunden sind wohl zu wenig für dich")
            .arg(takte::CountdownSekunden);
    return t;
}

const QString &Anzeige::verloren()
{
    static const QString t = QStringLiteral("Verloren");
    return t;
}

const QString &Anzeige::siegText()
{
    static const QString t = QStringLiteral(
        "UNGLAUBLICH. Du hast es wirklich geschafft, das Grübelturm. GRATULATION du bist der Champ.");
    return t;
}

const QString &Anzeige::versucheText()
{
    static const QString t = QStringLiteral("Versuche hast du gebraucht, um das Spiel durchzuspielen.");
    return t;
}

// Counts the thresholds that restTakte has reached or gone below, whatever their order; with
// thresholds 20, 10 and 5, a rest of 7 gives stage 2.
int Anzeige::farbstufe(int restTakte)
{
    int stufe = 0;
    for (int ab : takte::FarbstufenAb) {
        if (restTakte <= ab)
            ++stufe;
    }
    return stufe;
}

// The title comes first, then exactly the task's buttons show (3 buttons give 0b111), leaving
// which are usable untouched: they become usable only when the countdown starts. The right mark
// clears and the wrong one stays.
void Anzeige::aufgabeGestellt(int aufgabe)
{
    const aufgabenbuch::Aufgabe &zeile = aufgabenbuch::aufgabe(aufgabe);
    setze(m_stand.balken, &Anzeige::balkenSichtbarGeaendert, false);
    setzeStatus(aufgabenbuch::titel(aufgabe));
    setzeKnoepfe((1 << zeile.knoepfe) - 1, m_stand.knoepfeBedienbar);
    setzeUrteil(false, m_stand.falsch);
    oeffne(einfuehrungspanel(aufgabe));
    setze(m_stand.weiter, &Anzeige::weiterGeaendert, Panel::Keins);
    // A photograph stays up while its task is answered, and goes with the next.
    const Quizfrage *frage = Fragenkatalog::finde(aufgabe, m_spiel.stand().frage);
    // 0 means no picture: the task shows none, or the catalog holds no question for it.
    setze(m_stand.foto, &Anzeige::fotoGeaendert, zeile.mitFoto && frage ? frage->foto : 0);
}

void Anzeige::beantwortet(bool richtig)
{
    const int naechste = m_spiel.stand().aufgabe + 1;
    // Both marks only ever add up within a round: once right stays right, once wrong stays wrong.
    setzeUrteil(m_stand.richtig || richtig, m_stand.falsch || !richtig);
    // E and F stay on screen, out of use, unless task 15 comes next; G and H go.
    int sichtbar = m_stand.knoepfeSichtbar & ~GundH;
    if (richtig && naechste == aufgabenbuch::Aufgaben)
        sichtbar &= ~EundF;
    // A to F become unusable; the bits of G and H may stay set in the usable mask, as those
    // buttons are hidden.
    setzeKnoepfe(sichtbar, m_stand.knoepfeBedienbar & ~AbisF);
    // The picture that leads on belongs to the panel of the task that comes next.
    if (richtig && naechste <= aufgabenbuch::Aufgaben)
        setze(m_stand.weiter, &Anzeige::weiterGeaendert, einfuehrungspanel(naechste));
}

void Anzeige::niederlage()
{
    // The buttons keep their visibility and all turn unusable.
    setzeKnoepfe(0, m_stand.knoepfeBedienbar);
    setze(m_stand.balken, &Anzeige::balkenSichtbarGeaendert, false);
    setzeMeldung(spruchText(m_spiel.stand().spruch));
    setzeStatus(verloren());
    setze(m_stand.foto, &Anzeige::fotoGeaendert, 0);
    setze(m_stand.weiter, &Anzeige::weiterGeaendert, Panel::Keins);
}

void Anzeige::sieg()
{
    setzeKnoepfe(0, m_stand.knoepfeBedienbar);
    setzeMeldung(siegText());
    setze(m_stand.balken, &Anzeige::balkenSichtbarGeaendert, false);
    setzeStatus(versucheText());
    setze(m_stand.weiter, &Anzeige::weiterGeaendert, Panel::Keins);
}

void Anzeige::neuerVersuch()
{
    setze(m_stand.bonusWaehlbar, &Anzeige::bonusWaehlbarGeaendert, true);
    // A new try keeps the right mark and clears the wrong one, and the bonus can be chosen again.
    setzeUrteil(m_stand.richtig, false);
    setze(m_stand.balken, &Anzeige::balkenSichtbarGeaendert, false);
    setzeMeldung(naechsterVersuch());
    setzeStatus(QString());
}

void Anzeige::oeffne(Panel panel)
{
    // The new panel comes first, then the one under it goes: the screen
    // never shows the game bare in between, and the keyboard focus moves
    // from the one panel into the other.
    emit panelGeoeffnet(panel);
    schliesse();
    // Stored only after schliesse(), so the panel just opened is not the one closed.
    m_offen = panel;
}

void Anzeige::schliesse()
{
    // std::exchange hands the signal the panel that was open and leaves Keins, so a second call
    // emits nothing.
    if (m_offen != Panel::Keins)
        emit panelGeschlossen(std::exchange(m_offen, Panel::Keins));
}

void Anzeige::setzeMeldung(const QString &text)
{
    m_stand.meldung = text;
    // Emits every time, even when the text has not changed.
    emit meldungGeaendert(text);
}

void Anzeige::setzeStatus(const QString &text)
{
    m_stand.status = text;
    emit statusGeaendert(text);
}

void Anzeige::setzeKnoepfe(int sichtbar, int bedienbar)
{
    // Both fields go through one tie, so a single knoepfeGeaendert carries visible and usable
    // masks together.
    setze(std::tie(m_stand.knoepfeSichtbar, m_stand.knoepfeBedienbar), &Anzeige::knoepfeGeaendert, sichtbar,
          bedienbar);
}

void Anzeige::setzeUrteil(bool richtig, bool falsch)
{
    // Both marks go through one tie, so a single urteilGeaendert carries the pair.
    setze(std::tie(m_stand.richtig, m_stand.falsch), &Anzeige::urteilGeaendert, richtig, falsch);
}
