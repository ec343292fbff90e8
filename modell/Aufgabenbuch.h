// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

class Zufall;

// The fifteen tasks, one row each: everything that sets one task apart from
// another in the rules. The game, the question bank's checks and the tests
// read it here; how a task looks lives beside the main window.
namespace aufgabenbuch {

constexpr int Aufgaben = 15;
// A to H: the most answer buttons a task uses.
constexpr int Antwortknoepfe = 8;

// n values from a on, as Zufall::ziehe takes them.
struct Bereich
{
    int n, a;
    constexpr int letzter() const { return a + n - 1; }
    constexpr bool enthaelt(int wert) const { return wert >= a && wert <= letzter(); }
};

// The two introduction panels; each has its own next-task picture.
enum class Panel { BisAcht, AbNeun };

struct Aufgabe
{
    int nummer;
    const char16_t *titel;       // the status line while the task runs
    const char16_t *einfuehrung; // what its introduction panel says
    Bereich einsatz;             // points at stake
    Bereich kennungen;           // ids of its questions
    Bereich anordnungAussen;     // layouts of E..H; n = 0: it uses none of them
    int knoepfe;                 // answer buttons in use, A on
    Panel panel;                 // the introduction panel it opens in
    bool mitFoto;                // its questions come with a photograph, up while it is answered
};

// Task 1 draws from forty ids; its 21..40 are the numbers of task 2's pool,
// but the task that presents an id decides which record it stands for.
constexpr std::array<Aufgabe, Aufgaben> Buch = {{
    {1, u"1. Aufgabe: Ganz normale Frage",
     u"Du mußt einfach die Frage lösen, indem du auf einer der 4 Antwortmöglichkeiten klickst.",
     {11, 5}, {40, 1}, {0, 0}, 4, Panel::BisAcht, false},
    {2, u"2. Aufgabe: Der Partner",
     u"Finde zu dem oben stehendem Wort den passenden Partner oder auch den einzigen nicht passenden Partner. "
     u"Es gibt 4 Möglichkeiten",
     {6, 10}, {20, 21}, {0, 0}, 4, Panel::BisAcht, false},
    {3, u"3. Aufgabe: Guinness Rekorde",
     u"Ganz einfach: Du mußt nur wissen, ob es den Rerkord gibt oder nicht. Also nur 2 Antwortmöglichkeiten.",
     {11, 10}, {20, 41}, {0, 0}, 2, Panel::BisAcht, false},
    {4, u"4. Aufgabe: Fotoaction?",
     u"Es erscheint gleich ein Bild von einem Prominenten und du mußt erraten wer es ist, indem du auf einer der "
     u"4 Antworten klickst",
     {6, 15}, {20, 61}, {0, 0}, 4, Panel::BisAcht, true},
    {5, u"5. Aufgabe: ABCXYZ",
     u"Es wird eine Frage gestellt, bei der der Anfangsbuchstabe des gesuchten Begriffs angegeben ist. Es gibt "
     u"also 4 Antwortmöglichkeiten mit dem selben Anfangsbuchstaben.",
     {21, 10}, {20, 81}, {0, 0}, 4, Panel::BisAcht, false},
    {6, u"6. Aufgabe: Computer@Frage", u"Eine Frage zum Thema Computer.",
     {11, 20}, {20, 101}, {0, 0}, 4, Panel::BisAcht, false},
    {7, u"7. Aufgabe: Jeopardy",
     u"Jeopardy kennen sie bestimmt aus dem Fernsehen. Es wird ihnen eine Antwort gestellt und sie müssen die "
     u"Frage herausfinden.",
     {31, 10}, {20, 121}, {0, 0}, 4, Panel::BisAcht, false},
    {8, u"8. Aufgabe: Werbung",
     u"Jetzt kommt WERBUNG. Es erscheinen nun unvollständige Werbeslogen, die sie vervollständigen müssen.",
     {21, 20}, {20, 141}, {0, 0}, 4, Panel::BisAcht, false},
    {9, u"9. Aufgabe: Tierworld", u"Es kommen Fragen zum Thema Tiere.",
     {41, 10}, {20, 161}, {0, 0}, 4, Panel::AbNeun, false},
    {10, u"10. Aufgabe: Tipptime",
     u"Können sie gut schätzen? Denn nun kommt eine Aussage mit einer Zahl und sie müssen sagen, ob die Zahl "
     u"stimmt, kleiner sein muss oder in Wirklichkeit größer ist.",
     {31, 20}, {20, 181}, {0, 0}, 3, Panel::AbNeun, false},
    {11, u"11. Aufgabe: Sport ist Mord",
     u"Bei dieser Frage sollten sie ein Sportexperte sein um die Frage zu lösen. Also Fragen zum Thema Sport.",
     {31, 30}, {20, 201}, {0, 0}, 4, Panel::AbNeun, false},
    {12, u"12. Aufgabe: Reimtime",
     u"Nun kommt wieder etwas leichteres. Sie müssen nur einen unvollständigen Spruch vervollständigen.",
     {51, 30}, {20, 221}, {0, 0}, 4, Panel::AbNeun, false},
    {13, u"13. Aufgabe: What`s wrong?",
     u"Was ist falsch? Es wird ihnen ein Rekord gezeigt, wo ein Detail falsch ist. Sie müssen also nur sagen was "
     u"falsch ist.",
     {51, 40}, {20, 241}, {0, 0}, 4, Panel::AbNeun, false},
    {14, u"14. Aufgabe: Die unmögliche Frage",
     u"Sehr gut, aber jetzt kommt die unmögliche Frage mit 6 möglichen Antworten, von denen nur eine richtig ist.",
     {61, 50}, {20, 261}, {2, 1}, 6, Panel::AbNeun, false},
    {15, u"15. Aufgabe: Die unmögliche Frage",
     u"Super, sie haben die unmögliche Frage mit sehr viel Glück beantwortet. Aber nun fliegen sie raus. Es gibt "
     u"8 mögliche Antworten.",
     {101, 100}, {20, 281}, {4, 3}, 8, Panel::AbNeun, false},
}};

constexpr bool inReihe()
{
    for (int i = 0; i < Aufgaben; ++i) {
        const Aufgabe &z = Buch[i];
        if (z.nummer != i + 1 || z.knoepfe < 2 || z.knoepfe > Antwortknoepfe)
            return false;
        // E and F come with the fifth and sixth button, G and H with the seventh and eighth.
        if ((z.anordnungAussen.n > 0) != (z.knoepfe > 4))
            return false;
    }
    return true;
}
static_assert(inReihe(), "each row stands at its task's number, with 2 to 8 buttons, E..H laid out when used");

// Task k, 1..15.
constexpr const Aufgabe &aufgabe(int k) { return Buch.at(k - 1); }

// Layouts of the answer buttons A..D, the same for every task.
constexpr Bereich Anordnungen{8, 1};
// Taunt after a defeat, and the bonus picked before task 1.
constexpr Bereich Sprueche{5, 1};
constexpr Bereich Bonuswahl{3, 1};
// The points of bonus pick 1..3.
constexpr int bonusPunkte(int wahl) { return 90 + 10 * wahl; }

// The texts of the row, as the screen takes them.
const QString &titel(int k);
const QString &einfuehrung(int k);
// "100, 110 oder 120": what the bonus can bring, lowest first.
QString bonusBetraege();

int ziehe(Zufall &zufall, Bereich b);

} // namespace aufgabenbuch
