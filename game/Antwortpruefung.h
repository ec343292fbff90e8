#pragma once

#include "Spielkontext.h"

// Judges a click on an answer button against the key of the question on
// show, then takes the buttons out of play until the next task.
class Antwortpruefung
{
public:
    explicit Antwortpruefung(Spielkontext &k);

    // `index` 0..7 = Commanda..Commandh.
    void klick(int index);

private:
    Spielkontext &m_k;
};
