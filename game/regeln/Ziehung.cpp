// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ziehung.h"

#include "Zufall.h"

#include <array>

namespace ziehung {

namespace {

// One row per task, in task order. Each Bereich is n values from a on. For example, task 1's stake
// {11, 5} covers 5..15, and its ids {40, 1} cover 1..40.
struct Tabelle
{
    // buttons2 are the layouts of buttons E..H. Only the last two rows use them: {2, 1} gives
    // layouts 1..2, and {4, 3} gives layouts 3..6.
    Bereich einsatz, kennungen, buttons2;
};

// Task 1 draws from forty ids; its 21..40 are the numbers of task 2's pool,
// but the task that presents an id decides which record it stands for.
constexpr std::array<Tabelle, Aufgaben> Tabellen = {{
    {{11, 5}, {40, 1}, {0, 0}},
    {{6, 10}, {20, 21}, {0, 0}},
    {{11, 10}, {20, 41}, {0, 0}},
    {{6, 15}, {20, 61}, {0, 0}},
    {{21, 10}, {20, 81}, {0, 0}},
    {{11, 20}, {20, 101}, {0, 0}},
    {{31, 10}, {20, 121}, {0, 0}},
    {{21, 20}, {20, 141}, {0, 0}},
    {{41, 10}, {20, 161}, {0, 0}},
    {{31, 20}, {20, 181}, {0, 0}},
    {{31, 30}, {20, 201}, {0, 0}},
    {{51, 30}, {20, 221}, {0, 0}},
    {{51, 40}, {20, 241}, {0, 0}},
    {{61, 50}, {20, 261}, {2, 1}},
    {{101, 100}, {20, 281}, {4, 3}},
}};

// A function-local static, so the titles are built once on the first call and shared by every
// later call. Indexed by task minus one, like Tabellen.
const std::array<QString, Aufgaben> &titelListe()
{
    static const std::array<QString, Aufgaben> t = {
        QStringLiteral("1. Aufgabe: Ganz normale Frage"),
        QStringLiteral("2. Aufgabe: Der Partner"),
        QStringLiteral("3. Aufgabe: Guinness Rekorde"),
        QStringLiteral("4. Aufgabe: Fotoaction?"),
        QStringLiteral("5. Aufgabe: ABCXYZ"),
        QStringLiteral("6. Aufgabe: Computer@Frage"),
        QStringLiteral("7. Aufgabe: Jeopardy"),
        QStringLiteral("8. Aufgabe: Werbung"),
        QStringLiteral("9. Aufgabe: Tierworld"),
        QStringLiteral("10. Aufgabe: Tipptime"),
        QStringLiteral("11. Aufgabe: Sport ist Mord"),
        QStringLiteral("12. Aufgabe: Reimtime"),
        QStringLiteral("13. Aufgabe: What`s wrong?"),
        QStringLiteral("14. Aufgabe: Die unmögliche Frage"),
        QStringLiteral("15. Aufgabe: Die unmögliche Frage"),
    };
    return t;
}

// Built once on the first call, in the same task order as titelListe and Tabellen.
const std::array<QString, Aufgaben> &einfuehrungen()
{
    static const std::array<QString, Aufgaben> t = {
        QStringLiteral("Du mußt einfach die Frage lösen, indem du auf einer der 4 Antwortmöglichkeiten klickst."),
        QStringLiteral("Finde zu dem oben stehendem Wort den passenden Partner oder auch den einzigen nicht passenden Partner. Es gibt 4 Möglichkeiten"),
        QStringLiteral("Ganz einfach: Du mußt nur wissen, ob es den Rerkord gibt oder nicht. Also nur 2 Antwortmöglichkeiten."),
        QStringLiteral("Es erscheint gleich ein Bild von einem Prominenten und du mußt erraten wer es ist, indem du auf einer der 4 Antworten klickst"),
        QStringLiteral("Es wird eine Frage gestellt, bei der der Anfangsbuchstabe des gesuchten Begriffs angegeben ist. Es gibt also 4 Antwortmöglichkeiten mit dem selben Anfangsbuchstaben."),
        QStringLiteral("Eine Frage zum Thema Computer."),
        QStringLiteral("Jeopardy kennen sie bestimmt aus dem Fernsehen. Es wird ihnen eine Antwort gestellt und sie müssen die Frage herausfinden."),
        QStringLiteral("Jetzt kommt WERBUNG. Es erscheinen nun unvollständige Werbeslogen, die sie vervollständigen müssen."),
        QStringLiteral("Es kommen Fragen zum Thema Tiere."),
        QStringLiteral("Können sie gut schätzen? Denn nun kommt eine Aussage mit einer Zahl und sie müssen sagen, ob die Zahl stimmt, kleiner sein muss oder in Wirklichkeit größer ist."),
        QStringLiteral("Bei dieser Frage sollten sie ein Sportexperte sein um die Frage zu lösen. Also Fragen zum Thema Sport."),
        QStringLiteral("Nun kommt wieder etwas leichteres. Sie müssen nur einen unvollständigen Spruch vervollständigen."),
        QStringLiteral("Was ist falsch? Es wird ihnen ein Rekord gezeigt, wo ein Detail falsch ist. Sie müssen also nur sagen was falsch ist."),
        QStringLiteral("Sehr gut, aber jetzt kommt die unmögliche Frage mit 6 möglichen Antworten, von denen nur eine richtig ist."),
        QStringLiteral("Super, sie haben die unmögliche Frage mit sehr viel Glück beantwortet. Aber nun fliegen sie raus. Es gibt 8 mögliche Antworten."),
    };
    return t;
}

} // namespace

// `aufgabe` is 1-based. A 0 or a value above Aufgaben makes at() throw std::out_of_range. For
// example, einsatz(2) returns row 1's {6, 10}, the stakes 10..15.
Bereich einsatz(int aufgabe) { return Tabellen.at(aufgabe - 1).einsatz; }
Bereich kennungen(int aufgabe) { return Tabellen.at(aufgabe - 1).kennungen; }
// Eight layouts, 1..8, for A..D. The same range serves every task, so it takes no task number.
Bereich buttons() { return {8, 1}; }
Bereich buttons2(int aufgabe) { return Tabellen.at(aufgabe - 1).buttons2; }
// Returns a reference into the function-local static, so it stays valid for the whole run.
const QString &titel(int aufgabe) { return titelListe().at(aufgabe - 1); }
const QString &einfuehrung(int aufgabe) { return einfuehrungen().at(aufgabe - 1); }
// A taunt is drawn from 1..5 and a bonus from 1..3. The bonus draw feeds bonusPunkte, so 1 gives
// 100 points and 3 gives 120.
Bereich spruch() { return {5, 1}; }
Bereich bonus() { return {3, 1}; }

// Passes the count first and the start second, the order Zufall::ziehe takes. For example,
// kennungen(3) = {20, 41} becomes ziehe(20, 41), an id in 41..60.
int ziehe(Zufall &zufall, Bereich b)
{
    return zufall.ziehe(b.n, b.a);
}

} // namespace ziehung
