// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <Qt>

#include <span>

class QKeyEvent;

// Every key the game answers to, in one table: where a key is pressed, what
// it does there. A window asks what a key means where the player is and
// then does it; how it gets there (before or after the focused control)
// is the window's affair. The README's key table says the same, row for
// row.
namespace tasten {

// Where a key is pressed. One screen can be several places at once (a
// focused answer button on a task's screen is also the main window); the
// window asks them from the most particular one on.
enum class Ort {
    Vorspann,      // the splash
    Bildknopf,     // a picture that acts as a button has the focus
    Antwortknopf,  // an answer button that can be used has the focus
    Textfeld,      // the name field or the cheat console has the focus
    Ergebnisruhe,  // a winner or defeat screen that has only just appeared
    Highscore,     // the highscore panel is open
    Ergebnis,      // the winner or defeat screen
    Bonuswahl,     // the bonus panel, while a picture can be picked
    Hauptfenster,  // the main window, on any screen
    Fensterfokus,  // the main window itself holds the focus: none of its controls does
    Seitenfenster, // the rules, info or cheats window
};

enum class Aktion {
    Keine,
    ZumSpiel,   // leaves the splash for the game, as 'zum Spiel' does
    Druecken,   // presses the focused picture or button
    Leeren,     // empties the offered name, as a typed letter does
    Loeschen,   // deletes in the field and types nothing
    Abwarten,   // taken and dropped: the result stays on the screen
    Zurueck,    // 'zurück' of the highscore panel
    Ende,       // 'Ende'
    Waehlen,    // the bonus picture of that number
    Schritt,    // the one next step that can be taken
    Antworten,  // the answer button that shows that number
    Fokusfolge, // the focus to the next control in reading order, with Shift the one before
    Fokuspfeil, // the focus to the nearest control in the arrow's direction
    Konsole,    // shows the cheat console
    Schliessen, // closes the window
};

// Which modifier keys may be held with a row's keys.
enum class Zusatz {
    Keiner,   // none at all
    OhneStrg, // Shift, but no Ctrl, Alt or Meta
    Beliebig, // any
};

struct Zeile
{
    Ort ort;
    QList<Qt::Key> tasten;
    Zusatz zusatz;
    // Whether a key held down acts again with each repeat; otherwise it
    // acts once, when it goes down.
    bool wiederholt;
    Aktion aktion;
};

// The whole table; where rows of one place share a key, the first one counts.
std::span<const Zeile> tabelle();

// What `taste` does at `ort`; Aktion::Keine where the table gives it nothing there.
Aktion aktion(Ort ort, const QKeyEvent &taste);

// The keys that do `aktion` at `ort`.
QList<Qt::Key> tastenFuer(Ort ort, Aktion aktion);

} // namespace tasten
