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

// The whole game: what the player does goes in, what happens in the game
// comes out as signals, in the order in which it happens. Answering the
// last task, for one, wins the game (and checks the highscore) before the
// stake of that task is added. What the windows make of it is worked out
// by `Anzeige`; nothing here knows of a screen.
class Spiel : public QObject
{
    Q_OBJECT
public:
    static constexpr int Aufgaben = aufgabenbuch::Aufgaben;
    // The value `aufgabe` takes when the last task has been answered right.
    static constexpr int AlleGeloest = Aufgaben + 1;
    static constexpr int Antwortknoepfe = aufgabenbuch::Antwortknoepfe;

    enum class Phase {
        Start,          // before an attempt: the start picture leads on
        Namenseingabe,  // the player gives a name
        Bonus,          // the bonus chance, before and after the pick
        Aufgabe,        // a task's introduction, its countdown, or its verdict
        Niederlage,
        Sieg,
    };
    Q_ENUM(Phase)
    enum class Thema { Alltag, Weihnachten, Geister };
    Q_ENUM(Thema)

    struct Stand
    {
        int aufgabe = 0;       // 1..15 while a task runs; 16 once all are answered
        int frage = 0;         // id of the question on show
        int anordnung = 0;     // layout of the answer buttons A..D, 1..8
        int anordnungAussen = 0; // layout of E..H, 1..6 (tasks 14 and 15)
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
    bool laeuft(Taktgeber::Uhr uhr) const { return m_laeuft[static_cast<int>(uhr)]; }
    // A result screen that has only just appeared: the keys that take the
    // next step leave it alone for a moment.
    bool ergebnisFrisch() const { return laeuft(Taktgeber::Uhr::Ergebnisruhe); }
    // Whether answer button `knopf` (0..7 = A..H) takes an answer now: one
    // the task uses, while its countdown runs.
    bool nimmtAntwort(int knopf) const;

    // What to type into the cheat console for a theme.
    static QString code(Thema thema);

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
    // Countdown ticks left of takte::CountdownTakte.
    void restzeitGeaendert(int restTakte);
    void anordnungGeaendert(int anordnung);
    void anordnungAussenGeaendert(int anordnung);

    // The course of an attempt, in the order a player meets it.
    void namenseingabeBegonnen();
    void bonusBegonnen();
    void bonusGewaehlt();
    void bonusGewonnen(int punkte);
    // The bonus chance is over and task 1 begins.
    void aufgabenBegonnen();
    // The player has reached task `aufgabe`, before it is drawn.
    void aufgabeErreicht(int aufgabe);
    // Stake, layouts and question of task `aufgabe` are drawn; its introduction runs.
    void aufgabeGestellt(int aufgabe);
    // The question and the answers of the buttons in use, A first.
    void frageGezeigt(const QString &frage, const QStringList &antworten);
    void ueberspringbarGeworden();
    void countdownBegonnen();
    void beantwortet(bool richtig);
    // The countdown ran out; the defeat came just before.
    void zeitAbgelaufen();
    void niederlage();
    void sieg();
    // Two seconds after a victory: the highscore holds the final score now.
    void siegVollendet();
    void neuerVersuchBegonnen();
    void themaGewechselt(Spiel::Thema thema);

private:
    bool ueberspringbar() const;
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
    void stelleAufgabe(int aufgabe);
    void zieheAnordnung(int aufgabe);
    void zeigeFrage(int aufgabe, int frage);

    void setzeRestTakte(int rest);
    void setzePunktestand(int punkte);

    Zufall &m_zufall;
    const Rekordbuch &m_rekordbuch;
    Taktgeber &m_taktgeber;
    Stand m_stand;
    Phase m_phase = Phase::Start;
    bool m_laeuft[Taktgeber::Anzahl] = {};
    bool m_bonusGewaehlt = false;
    // A right answer waits for the player to go on to the next task.
    bool m_naechsteBereit = false;
};
