#pragma once

#include "Spielkontext.h"

#include <QString>

// One attempt from its count to its end: the highscore and attempt records,
// the defeat and victory screens, and the way back to a start screen.
class Versuch
{
public:
    explicit Versuch(Spielkontext &k);

    static const QString &spruch(int nummer); // taunts 1..5

    // Replaces highscore and holder when the score beats the highscore.
    void UpdateRekord();
    // Counted when the bonus chance ends, so a broken-off attempt counts too.
    void zaehle();

    // Reactions: Verloren reaching 1, Fragen reaching 16.
    void niederlage();
    void sieg();
    // Timer5, once, 2000 ms after a victory.
    void nachDemSieg();
    // Image44.
    void neuerVersuch();

private:
    Spielkontext &m_k;
};
