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

#include "Form1.h"
#include "Form1Ui.h"
#include "Fragenkatalog.h"
#include "Intro.h"
#include "Klang.h"
#include "Messpunkt.h"
#include "Programm.h"
#include "Rahmen.h"
#include "Spielstand.h"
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
        Start::nachErstemBild(splash, [] {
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
    Programm programm(ordner.filePath(QStringLiteral("Wissolant.wso")), zufall, klang, Tempo::ungebremst(),
                      [&] { beendet = true; });
    // The rest of the set-up where the game does it: once the splash shows
    // its first picture, with the splash's memory already taken.
    programm.starten([](QWidget *splash) { Start::nachErstemBild(splash, Start::spaeterEinrichten); });
    QApplication::processEvents();
    Intro *intro = programm.intro();
    for (int takt = 1; takt <= 14; ++takt) {
        intro->Timer1_Timer();
        QApplication::processEvents();
        intro->repaint();
    }
    intro->Image5_Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();

    Form1 &f = *programm.hauptfenster();
    using Klick = void (Form1::*)();
    static constexpr Klick klicks[8] = {
        &Form1::Commanda_Click, &Form1::Commandb_Click, &Form1::Commandc_Click, &Form1::Commandd_Click,
        &Form1::Commande_Click, &Form1::Commandf_Click, &Form1::Commandg_Click, &Form1::Commandh_Click,
    };
    f.repaint();
    f.Image37_Click();
    f.Image50_Click();
    f.Image51_Click();
    for (int i = 0; i < 5; ++i)
        f.Timer4_Timer();
    while (f.stand().Fragen.wert() <= 15 && f.stand().Verloren.wert() == 0) {
        const bool zweites = !f.form().Frame2->isHidden();
        for (int i = 0; i < 7; ++i)
            zweites ? f.Timer2_Timer() : f.Timer1_Timer();
        f.repaint();
        const int knopf = Fragenkatalog::Loesungen(f.stand().ZufallFrage.wert()).unicode() - u'A';
        (f.*klicks[knopf])();
        f.repaint();
        if (f.stand().Fragen.wert() <= 15)
            f.stand().Fragen.wert() <= 8 ? f.Image42_Click() : f.Image43_Click();
    }
    f.Timer5_Timer();
    f.repaint();
    const bool gewonnen = f.stand().Fragen.wert() == 16;

    // The info, rules and cheats windows, opened from the main window.
    f.Image49_Click();
    f.Image55_Click();
    f.Image64_Click();
    QApplication::processEvents();
    for (QWidget *fenster : QApplication::topLevelWidgets())
        if (fenster->isVisible())
            fenster->repaint();

    f.Image45_Click();
    QElapsedTimer uhr;
    uhr.start();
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
