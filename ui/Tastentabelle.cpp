// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tastentabelle.h"

#include <QKeyEvent>

#include <array>

namespace tasten {

namespace {

using enum Ort;
using enum Aktion;
using enum Zusatz;

const QList<Qt::Key> WeiterTasten{Qt::Key_Return, Qt::Key_Enter};

} // namespace

std::span<const Zeile> tabelle()
{
    static const std::array zeilen{
        // Any key that presses a button leaves the splash, from its first
        // picture on, before 'zum Spiel' has come up.
        Zeile{Vorspann, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}, Keiner, false, ZumSpiel},
        Zeile{Bildknopf, {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}, Keiner, false, Druecken},
        // Space is the button's own, as on any push button.
        Zeile{Antwortknopf, WeiterTasten, OhneStrg, false, Druecken},
        // What the fields make of keys: Return and Tab leave the text as it
        // is; Escape counts as typed and so replaces the offered name.
        Zeile{Textfeld, WeiterTasten, Beliebig, true, Schritt},
        Zeile{Textfeld, {Qt::Key_Tab, Qt::Key_Backtab}, Beliebig, true, Fokusfolge},
        Zeile{Textfeld, {Qt::Key_Escape}, Beliebig, true, Leeren},
        Zeile{Textfeld, {Qt::Key_Delete}, Beliebig, true, Loeschen},
        // The step key that used to follow each answer by habit must not
        // throw the result away unseen, held down or not.
        Zeile{Ergebnisruhe, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}, OhneStrg, true, Abwarten},
        Zeile{Highscore, {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}, OhneStrg, false, Zurueck},
        Zeile{Ergebnis, {Qt::Key_Escape}, OhneStrg, false, Ende},
        Zeile{Bonuswahl, {Qt::Key_1, Qt::Key_2, Qt::Key_3}, OhneStrg, false, Waehlen},
        Zeile{Hauptfenster, WeiterTasten, OhneStrg, false, Schritt},
        Zeile{Hauptfenster,
              {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8},
              OhneStrg, false, Antworten},
        Zeile{Hauptfenster, {Qt::Key_Tab, Qt::Key_Backtab}, OhneStrg, true, Fokusfolge},
        Zeile{Hauptfenster, {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}, OhneStrg, true, Fokuspfeil},
        Zeile{Fensterfokus, {Qt::Key_Q}, Beliebig, true, Konsole},
        Zeile{Seitenfenster, {Qt::Key_Escape}, Keiner, true, Schliessen},
    };
    return zeilen;
}

namespace {

bool passt(Zusatz zusatz, Qt::KeyboardModifiers gehalten)
{
    switch (zusatz) {
    case Keiner:
        return gehalten == Qt::NoModifier;
    case OhneStrg:
        return !(gehalten & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    case Beliebig:
        break;
    }
    return true;
}

} // namespace

Aktion aktion(Ort ort, const QKeyEvent &taste)
{
    for (const Zeile &z : tabelle()) {
        if (z.ort != ort || !z.tasten.contains(Qt::Key(taste.key())) || !passt(z.zusatz, taste.modifiers()))
            continue;
        if (taste.isAutoRepeat() && !z.wiederholt)
            return Keine;
        return z.aktion;
    }
    return Keine;
}

QList<Qt::Key> tastenFuer(Ort ort, Aktion aktion)
{
    QList<Qt::Key> tasten;
    for (const Zeile &z : tabelle()) {
        if (z.ort == ort && z.aktion == aktion)
            tasten += z.tasten;
    }
    return tasten;
}

} // namespace tasten
