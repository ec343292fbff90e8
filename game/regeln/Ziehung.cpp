// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ziehung.h"

#include "Zufall.h"

#include <array>

namespace ziehung {

namespace {

struct Tabelle
{
    Bereich einsatz, kennungen, buttons2;
};

// Task 1 draws from forty ids; its 21..40 are the numbers of task 2's pool,
// but the task that presents an id decides which record it stands for.
constexpr std::array<Tabelle, 15> Tabellen = {{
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

const std::array<QString, 15> &titelListe()
{
    static const std::array<QString, 15> t = {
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

} // namespace

Bereich einsatz(int aufgabe) { return Tabellen.at(aufgabe - 1).einsatz; }
Bereich kennungen(int aufgabe) { return Tabellen.at(aufgabe - 1).kennungen; }
Bereich buttons() { return {8, 1}; }
Bereich buttons2(int aufgabe) { return Tabellen.at(aufgabe - 1).buttons2; }
const QString &titel(int aufgabe) { return titelListe().at(aufgabe - 1); }
Bereich spruch() { return {5, 1}; }
Bereich bonus() { return {3, 1}; }

int ziehe(Zufall &zufall, Bereich b)
{
    return zufall.ziehe(b.n, b.a);
}

} // namespace ziehung
