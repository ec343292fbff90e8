#pragma once

#include "Spielkontext.h"

#include <QString>

class Aufgabenfolge;
class Bild;
class Countdown;

// Prepares each task: the stake, the button layout and the question, drawn
// from the task's ranges, then the question presented behind the task's
// still open intro panel.
class Fragenziehung
{
public:
    Fragenziehung(Spielkontext &k, Aufgabenfolge &aufgaben, Countdown &countdown);

    // Draw ranges of task k: n values from a on, as Zufall::ziehe takes them.
    struct Bereich
    {
        int n, a;
    };
    static Bereich einsatz(int k);
    static Bereich kennungen(int k);
    static Bereich buttons2(int k); // {0, 0} for the tasks without E..H
    static const QString &titel(int k);

    // Draws Punkte of task k and copies it into the stake display.
    void zieheEinsatz(int k);

    // Click on Image42 or Image43: prepares the task that Fragen holds.
    void naechsteAufgabe(Bild *geklickt);
    // Last step of the bonus chance: the question of task 1.
    void ersteFrage();

    // Writes the record of task k with id n; a missing record writes nothing.
    void praesentiere(int k, int n);

private:
    void setzeSichtbarkeit(int k);

    Spielkontext &m_k;
    Aufgabenfolge &m_aufgaben;
    Countdown &m_countdown;
};
