// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's controls as a test finds them: by the names they carry,
// the names a screen reader's scripts and the end-to-end tests use too.

#include "Beschriftung.h"
#include "Bild.h"
#include "Knopf.h"
#include "Linie.h"
#include "Rahmen.h"
#include "Textfeld.h"

#include <array>

struct Fensterteile
{
    Fensterteile() = default;
    // Looks up every control by object name beneath `fenster`, so after it returns no pointer here
    // is null; the first missing name aborts the whole test run through qFatal instead of failing
    // later on a null dereference.
    explicit Fensterteile(QWidget *fenster)
    {
        // A generic lambda, so one helper fills pointers of every control type; `findChild` casts
        // to the pointer type, so a child with the right name but the wrong class also counts as
        // missing.
        const auto finde = [fenster]<typename T>(T *&ziel, const QString &name) {
            ziel = fenster->findChild<T *>(name);
            if (!ziel)
                qFatal("Das Hauptfenster hat kein \"%s\"", qPrintable(name));
        };
        // Builds the name to look for: without `k` it is the bare name, and with `k` the number is
        // appended, so n("foto", 3) gives "foto3". The default of -1 means a `k` of 0 would still
        // append "0".
        const auto n = [](const char *name, int k = -1) {
            return k < 0 ? QLatin1String(name) : QLatin1String(name) + QString::number(k);
        };
        finde(logo, n("logo"));
        finde(meldung, n("meldung"));
        finde(status, n("status"));
        finde(countdownBalken, n("countdownBalken"));
        finde(spielerAnzeige, n("spielerAnzeige"));
        finde(punkteAnzeige, n("punkteAnzeige"));
        finde(einsatzUeberschrift, n("einsatzUeberschrift"));
        finde(einsatzAnzeige, n("einsatzAnzeige"));
        finde(einsatzEinheit, n("einsatzEinheit"));
        // The answer buttons are named by letter rather than number: index 0 gives "antwortA" and
        // index 7 gives "antwortH", so the array size must stay within the letters the window
        // uses.
        for (int i = 0; i < int(antworten.size()); ++i)
            finde(antworten[i], QStringLiteral("antwort%1").arg(QLatin1Char(char('A' + i))));
        finde(richtigBild, n("richtigBild"));
        finde(falschBild, n("falschBild"));
        finde(naechsteBisAcht, n("naechsteBisAcht"));
        finde(naechsteAbNeun, n("naechsteAbNeun"));
        finde(neuerVersuchBild, n("neuerVersuchBild"));
        finde(winnerBild, n("winnerBild"));
        finde(versucheAnzeige, n("versucheAnzeige"));
        // Photos are numbered from 1, so fotos[0] is "foto1" and fotos[19] is "foto20".
        for (int i = 0; i < int(fotos.size()); ++i)
            finde(fotos[i], n("foto", i + 1));
        finde(startBild, n("startBild"));
        finde(spielInfosBild, n("spielInfosBild"));
        finde(highscoreBild, n("highscoreBild"));
        finde(infosBild, n("infosBild"));
        finde(cheatsBild, n("cheatsBild"));
        finde(endeBild, n("endeBild"));
        finde(konsole, n("konsole"));
        // Each name list pairs by index with its four-element array; the loop bound of 4 below
        // must match both lists and both arrays.
        const char *weihnachten[] = {"weihnachtsmann", "schneemann", "zuckerstange", "geschenk"};
        const char *geister[] = {"kuerbis", "mond", "gespenst", "totenkopf"};
        for (int i = 0; i < 4; ++i) {
            finde(weihnachtsDeko[i], n(weihnachten[i]));
            finde(geisterDeko[i], n(geister[i]));
        }
        finde(einfuehrungBisAcht, n("einfuehrungBisAcht"));
        finde(einfuehrungAbNeun, n("einfuehrungAbNeun"));
        // `k` counts from 1 so that aufgabenBilder[0] is "aufgabenBild1" and the last entry is
        // "aufgabenBild15".
        for (int k = 1; k <= int(aufgabenBilder.size()); ++k)
            finde(aufgabenBilder[k - 1], n("aufgabenBild", k));
        finde(weiterBisAcht, n("weiterBisAcht"));
        finde(weiterAbNeun, n("weiterAbNeun"));
        finde(titelBisAcht, n("titelBisAcht"));
        finde(titelAbNeun, n("titelAbNeun"));
        finde(erklaerungBisAcht, n("erklaerungBisAcht"));
        finde(erklaerungAbNeun, n("erklaerungAbNeun"));
        finde(highscorePanel, n("highscorePanel"));
        finde(derBesteBild, n("derBesteBild"));
        finde(zurueckBild, n("zurueckBild"));
        finde(rekordhalterAnzeige, n("rekordhalterAnzeige"));
        finde(rekordAnzeige, n("rekordAnzeige"));
        finde(namePanel, n("namePanel"));
        finde(nameWeiterBild, n("nameWeiterBild"));
        finde(namensfeld, n("namensfeld"));
        finde(bonusPanel, n("bonusPanel"));
        // The bonus pictures are found as "bonusBild1" to "bonusBild3".
        for (int i = 0; i < int(bonusBilder.size()); ++i)
            finde(bonusBilder[i], n("bonusBild", i + 1));
        finde(bonusErklaerung, n("bonusErklaerung"));
        finde(bonusGewinn, n("bonusGewinn"));
    }

    // These pointers do not own their widgets and are never deleted here; they point into the
    // window passed to the constructor and are valid only while that window lives.
    Bild *logo = nullptr;
    Beschriftung *meldung = nullptr, *status = nullptr;
    Linie *countdownBalken = nullptr;
    Beschriftung *spielerAnzeige = nullptr, *punkteAnzeige = nullptr;
    Beschriftung *einsatzUeberschrift = nullptr, *einsatzAnzeige = nullptr, *einsatzEinheit = nullptr;
    // Each array's size sets how many numbered or lettered controls the constructor demands, so it
    // must match the window's layout.
    std::array<Knopf *, 8> antworten{};
    Bild *richtigBild = nullptr, *falschBild = nullptr;
    Bild *naechsteBisAcht = nullptr, *naechsteAbNeun = nullptr;
    Bild *neuerVersuchBild = nullptr, *winnerBild = nullptr;
    Textfeld *versucheAnzeige = nullptr;
    std::array<Bild *, 20> fotos{};
    Bild *startBild = nullptr, *spielInfosBild = nullptr, *highscoreBild = nullptr, *infosBild = nullptr;
    Bild *cheatsBild = nullptr, *endeBild = nullptr;
    Textfeld *konsole = nullptr;
    std::array<Bild *, 4> weihnachtsDeko{}, geisterDeko{};
    Rahmen *einfuehrungBisAcht = nullptr, *einfuehrungAbNeun = nullptr;
    std::array<Bild *, 15> aufgabenBilder{};
    Bild *weiterBisAcht = nullptr, *weiterAbNeun = nullptr;
    Beschriftung *titelBisAcht = nullptr, *erklaerungBisAcht = nullptr;
    Beschriftung *titelAbNeun = nullptr, *erklaerungAbNeun = nullptr;
    Rahmen *highscorePanel = nullptr;
    Bild *derBesteBild = nullptr, *zurueckBild = nullptr;
    Textfeld *rekordhalterAnzeige = nullptr, *rekordAnzeige = nullptr;
    Rahmen *namePanel = nullptr;
    Bild *nameWeiterBild = nullptr;
    Textfeld *namensfeld = nullptr;
    Rahmen *bonusPanel = nullptr;
    std::array<Bild *, 3> bonusBilder{};
    Beschriftung *bonusErklaerung = nullptr, *bonusGewinn = nullptr;
};
