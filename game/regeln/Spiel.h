// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aufgabenbuch.h"
#include "Taktgeber.h"

#include <QObject>
#include <QString>
#include <QStringList>

class Rekordbuch;
class Zufall;

// The whole game: what the player does goes in, what the windows are to
// show comes out as signals, in the order in which it happens. Answering
// the last task, for one, wins the game (and checks the highscore) before
// the stake of that task is added; a time-out writes its message over the
// taunt that the defeat chose. Nothing here looks at a window.
class Spiel : public QObject
{
    Q_OBJECT
public:
    static constexpr int Aufgaben = aufgabenbuch::Aufgaben;
    // The value `aufgabe` takes when the last task has been answered right.
    static constexpr int AlleGeloest = Aufgaben + 1;
    static constexpr int Antwortknoepfe = aufgabenbuch::Antwortknoepfe;

    enum class Phase {
        Start,          // start screen: the start picture leads on
        Namenseingabe,  // the name panel is open
        Bonus,          // the bonus panel is open, before and after the pick
        Aufgabe,        // a task's introduction, its countdown, or its verdict
        Niederlage,
        Sieg,
    };
    Q_ENUM(Phase)
    // The panels that lie over the game while open.
    enum class Panel { Namenseingabe, Bonus, EinfuehrungBisAcht, EinfuehrungAbNeun };
    Q_ENUM(Panel)
    // The picture that leads to the next task after a right answer.
    enum class Weiter { Keins, BisAcht, AbNeun };
    Q_ENUM(Weiter)
    enum class Thema { Alltag, Weihnachten, Geister };
    Q_ENUM(Thema)

    struct Stand
    {
        int aufgabe = 0;       // 1..15 while a task runs; 16 once all are answered
        int frage = 0;         // id of the question on show
        int anordnung = 0;     // layout of the answer buttons A..D, 1..8
        int anordnungAussen = 0; // layout of E..H, 1..6 (tasks 14 and 15)
        bool verloren = false; // the attempt has failed
        int einfuehrungSekunden = 0;
        int spruch = 0;        // taunt of the last defeat, 1..5
        int versuche = 0;      // attempts since the last victory
        int einsatz = 0;       // points at stake on the current task
        QString rekord;        // highscore, decimal digits as stored
        QString rekordhalter;
        int bonusWahl = 0;     // 1..3 for 100, 110, 120 points
        int bonusTakte = 0;    // half seconds since the bonus pick
        int punktestand = 0;
        QString spieler;
        int restTakte = 0;     // countdown ticks left
    };

    // `rekordbuch` is read once here and written whenever a record changes;
    // it, `zufall` and `taktgeber` must outlive the game.
    Spiel(Zufall &zufall, const Rekordbuch &rekordbuch, Taktgeber &taktgeber, QObject *eltern = nullptr);
    ~Spiel() override;

    const Stand &stand() const { return m_stand; }
    Phase phase() const { return m_phase; }
    Thema thema() const { return m_thema; }
    bool laeuft(Taktgeber::Uhr uhr) const { return m_laeuft[static_cast<int>(uhr)]; }
    // A result screen that has only just appeared: the keys that take the
    // next step leave it alone for a moment.
    bool ergebnisFrisch() const { return laeuft(Taktgeber::Uhr::Ergebnisruhe); }
    // What the windows show right now, for the one that starts to listen.
    const QString &meldung() const { return m_meldung; }
    const QString &status() const { return m_status; }
    int knoepfeSichtbar() const { return m_sichtbar; }   // bit i = button i
    int knoepfeBedienbar() const { return m_bedienbar; }
    bool richtigSichtbar() const { return m_richtig; }
    bool falschSichtbar() const { return m_falsch; }
    bool balkenSichtbar() const { return m_balken; }
    Weiter weiter() const { return m_weiter; }
    int foto() const { return m_foto; } // 1..20, 0: none
    bool bonusWaehlbar() const { return m_bonusWaehlbar; }
    bool ueberspringbar() const;
    // Whether answer button `knopf` (0..7 = A..H) takes an answer now.
    bool nimmtAntwort(int knopf) const;

    // What to type into the cheat console for a theme.
    static QString code(Thema thema);
    static const QString &spruchText(int spruch); // 1..5
    static const QString &zeitmeldung();
    static const QString &siegText();
    static const QString &versucheText();
    static const QString &willkommen();
    static const QString &naechsterVersuch();
    // 0..4: full and yellow, then the four warmer colours on ticks 100, 150, 200 and 250.
    static int farbstufe(int restTakte);

    // What the player does.
    void starte();
    void bestaetigeName(const QString &name);
    void waehleBonus();
    void ueberspringe();
    void antworte(int knopf);
    void naechsteAufgabe();
    void neuerVersuch();
    // A text typed into the cheat console; a code switches the look.
    void cheat(const QString &text);
    // The window goes: nothing of a running task goes on.
    void verlasse();

signals:
    void punktestandGeaendert(int punkte);
    void spielerGeaendert(const QString &name);
    void rekordGeaendert(const QString &punkte, const QString &halter);
    void versucheGeaendert(int versuche);
    void einsatzGeaendert(int punkte);
    void meldungGeaendert(const QString &text);
    void statusGeaendert(const QString &text);
    // The countdown bar: ticks left of 300, its colour step, and whether it shows.
    void restzeitGeaendert(int restTakte, int farbstufe);
    void balkenSichtbarGeaendert(bool sichtbar);
    void panelGeoeffnet(Spiel::Panel panel);
    void panelGeschlossen(Spiel::Panel panel);
    // Task `aufgabe` is written into its still closed introduction panel.
    void einfuehrungGeschrieben(int aufgabe);
    void ueberspringbarGeworden();
    void bonusWaehlbarGeaendert(bool waehlbar);
    void bonusGewonnen(int punkte);
    void anordnungGeaendert(int anordnung);
    void anordnungAussenGeaendert(int anordnung);
    // Bits 0..7 stand for the buttons A..H.
    void knoepfeGeaendert(int sichtbar, int bedienbar);
    // The question and the answers of the buttons in use, A first.
    void frageGezeigt(const QString &frage, const QStringList &antworten);
    void fotoGeaendert(int foto);
    void urteilGeaendert(bool richtigSichtbar, bool falschSichtbar);
    void weiterGeaendert(Spiel::Weiter weiter);
    void namenseingabeBegonnen();
    // The bonus chance is over and task 1 begins.
    void aufgabenBegonnen();
    void niederlage();
    void sieg();
    // Two seconds after a victory: the highscore holds the final score now.
    void siegVollendet();
    void neuerVersuchBegonnen();
    void themaGewechselt(Spiel::Thema thema);

private:
    void takt(Taktgeber::Uhr uhr);
    void starteUhr(Taktgeber::Uhr uhr);
    void stoppeUhr(Taktgeber::Uhr uhr);

    void bonusTakt();
    void beendeBonus();
    void einfuehrungTakt();
    void schliesseEinfuehrung();
    void countdownTakt();
    void siegpauseTakt();

    void loese();       // a right answer raises the task
    void verliere();    // the first failure
    void gewinne();     // the last task answered right
    void aktualisiereRekord();
    void zaehleVersuch();
    void zieheEinsatz(int aufgabe);
    void zieheAnordnung(int aufgabe);
    void zeigeFrage(int aufgabe, int frage);
    void oeffneEinfuehrung(int aufgabe);

    void setzeMeldung(const QString &text);
    void setzeStatus(const QString &text);
    void setzeKnoepfe(int sichtbar, int bedienbar);
    void setzeUrteil(bool richtig, bool falsch);
    void setzeWeiter(Weiter weiter);
    void setzeFoto(int foto);
    void setzeBalken(bool sichtbar);
    void setzeRestTakte(int rest);
    void setzePunktestand(int punkte);

    Zufall &m_zufall;
    const Rekordbuch &m_rekordbuch;
    Taktgeber &m_taktgeber;
    Stand m_stand;
    Phase m_phase = Phase::Start;
    Thema m_thema = Thema::Alltag;
    bool m_laeuft[Taktgeber::Anzahl] = {};
    QString m_meldung;
    QString m_status;
    int m_sichtbar = 0;
    int m_bedienbar = 0;
    bool m_richtig = false;
    bool m_falsch = false;
    bool m_balken = false;
    Weiter m_weiter = Weiter::Keins;
    int m_foto = 0;
    bool m_bonusWaehlbar = true;
};
