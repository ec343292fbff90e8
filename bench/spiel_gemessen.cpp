// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's side of bench_start, a program of its own so that nothing of the
// benchmark library is loaded into the process being measured:
//   spiel_gemessen --spiel    the game's own start (Start::spielen); prints
//                             the steady clock once the splash has shown its
//                             first picture, then ends
//   spiel_gemessen --partie   one whole game through the program's own
//                             windows, the side windows opened too,
//                             stopping before each paint for its parent to
//                             read its memory (Messpunkt.h)
// Screens are painted the way a player's screen is, into the window's own
// backing store; nothing is grabbed into pictures of its own.

#include "Aufgabenbuch.h"
#include "Bild.h"
#include "Hauptfenster.h"
#include "Knopf.h"
#include "OffenesFenster.h"
#include "ErstesBild.h"
#include "Fragenkatalog.h"
#include "Ende.h"
#include "Intro.h"
#include "Klang.h"
#include "Messpunkt.h"
#include "Programm.h"
#include "Handuhr.h"
#include "Takte.h"
#include "Start.h"
#include "Uhr.h"
#include "Zufall.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace {

// The game's own start, up to the splash's first picture.
int spiel(int argc, char **argv)
{
    QApplication app(argc, argv);
    return Start::spielen([](QWidget *splash) {
        nachErstemBild(splash, [] {
            std::printf("%lld\n", uhrNs());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
}

class Erstes final : public Zufall
{
public:
    void reseed() override {}
    double next() override { return 0.0; }
};

// One whole game through the program's own windows, every screen painted as
// a player would see it, the dissolves and the rays drawn at once.
int partie(int argc, char **argv)
{
    QApplication app(argc, argv);
    Messpunkte messpunkte;
    Start::einrichten();
    QTemporaryDir ordner;
    Erstes zufall;
    Soundeffekt klang(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
    bool beendet = false;
    Handuhr spieluhr;
    FensterHanduhr fensteruhr;
    Programm programm(ordner.filePath(QStringLiteral("Wissolant.wso")), zufall, klang, Tempo::ungebremst(),
                      [&] { beendet = true; }, &spieluhr, &fensteruhr);
    // The rest of the set-up where the game does it: once the splash shows
    // its first picture, with the splash's memory already taken.
    programm.starten([](QWidget *splash) { nachErstemBild(splash, Start::spaeterEinrichten); });
    QApplication::processEvents();
    auto *intro = offenesFenster<Intro>();
    for (int takt = 1; takt <= 14; ++takt) {
        fensteruhr.tick(Fensteruhr::Uhr::Zeitleiste);
        QApplication::processEvents();
        intro->repaint();
    }
    auto *zumSpiel = intro->findChild<Bild *>(QStringLiteral("zumSpielBild"));
    emit zumSpiel->geklickt();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();

    // Played through the window's own controls; every draw takes the first
    // choice, so each task asks the first question of its pool.
    Hauptfenster &f = *offenesFenster<Hauptfenster>();
    const auto bild = [&f](const char *name) { return f.findChild<Bild *>(QLatin1String(name)); };
    f.repaint();
    emit bild("startBild")->geklickt();
    emit bild("nameWeiterBild")->geklickt();
    emit bild("bonusBild1")->geklickt();
    spieluhr.vergehe(takte::intervall::Bonus * takte::BonusEndetBei);
    for (int k = 1; k <= aufgabenbuch::Aufgaben; ++k) {
        spieluhr.vergehe(takte::intervall::Einfuehrung * takte::SchliesstBei);
        f.repaint();
        const int knopf = Fragenkatalog::finde(k, aufgabenbuch::aufgabe(k).kennungen.a)->richtig;
        f.findChild<Knopf *>(QStringLiteral("antwort%1").arg(QLatin1Char(char('A' + knopf))))->click();
        f.repaint();
        if (k < aufgabenbuch::Aufgaben)
            emit bild(aufgabenbuch::aufgabe(k + 1).panel == aufgabenbuch::Panel::AbNeun ? "naechsteAbNeun"
                                                                                          : "naechsteBisAcht")
                ->geklickt();
    }
    spieluhr.vergehe(takte::intervall::Siegpause);
    f.repaint();
    const bool gewonnen = bild("winnerBild")->isVisible();

    // The info, rules and cheats windows, opened from the main window.
    for (const char *name : {"infosBild", "spielInfosBild", "cheatsBild"})
        emit bild(name)->geklickt();
    QApplication::processEvents();
    for (QWidget *fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible())
            fenster->repaint();

    f.close();
    QElapsedTimer uhr;
    uhr.start();
    while (!offenesFenster<Ende>() && uhr.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    // The closing window's rays begin on its clock.
    fensteruhr.vergehe(std::chrono::milliseconds(10));
    while (!beendet && uhr.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return gewonnen && beendet ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--spiel") == 0)
        return spiel(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--partie") == 0)
        return partie(argc, argv);
    std::fputs("spiel_gemessen --spiel | --partie\n", stderr);
    return 2;
}
