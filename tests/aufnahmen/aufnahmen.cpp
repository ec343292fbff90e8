// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of every window at fixed moments of one scripted run, written as
// PNG files into the folder given as the first argument: what a change that
// must not alter the look is compared by, picture against picture.

#include "Spieltisch.h"

#include "Cheats.h"
#include "Ende.h"
#include "Info.h"
#include "Intro.h"
#include "Spielregeln.h"
#include "StummerKlang.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QTimer>

namespace {

QDir ziel;
int nummer = 0;
bool fehler = false;

void aufnahme(QWidget *w, const char *name)
{
    QCoreApplication::processEvents();
    const QImage bild = w->grab().toImage();
    const QString datei = ziel.filePath(QStringLiteral("%1_%2.png").arg(++nummer, 2, 10, QLatin1Char('0'))
                                            .arg(QLatin1String(name)));
    if (bild.isNull() || bild.size() != w->size() || !bild.save(datei)) {
        QTextStream(stderr) << "keine Aufnahme: " << datei << '\n';
        fehler = true;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    registriereSchriften();
    ziel = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    ziel.mkpath(QStringLiteral("."));

    {
        SkriptZufall zufall;
        StummerKlang klang;
        FensterHanduhr uhr;
        Intro intro(zufall, klang, Tempo::ungebremst(), &uhr);
        intro.show();
        aufnahme(&intro, "intro_anfang");
        for (int takt = 1; takt <= 14; ++takt) {
            uhr.tick(Fensteruhr::Uhr::Zeitleiste);
            aufnahme(&intro, qPrintable(QStringLiteral("intro_takt%1").arg(takt)));
        }
    }

    Spieltisch t;
    Hauptfenster &f = *t.f;
    Fensterteile &ui = t.ui();
    // The answers go to the game itself: a click would leave its button red
    // under the mouse in the pictures.
    Spielrunde runde{t.spiel(), t.zufall, t.uhr};
    aufnahme(&f, "start");
    klickeAuf(ui.highscoreBild);
    aufnahme(&f, "highscore_leer");
    klickeAuf(ui.zurueckBild);
    klickeAuf(ui.startBild);
    aufnahme(&f, "namenseingabe");
    ui.namensfeld->setText(QStringLiteral("Anna"));
    klickeAuf(ui.nameWeiterBild);
    aufnahme(&f, "bonus");
    t.zufall.lege(2, 3, 1);
    klickeAuf(ui.bonusBilder[0]);
    t.uhr.tick(Uhr::Bonus);
    aufnahme(&f, "bonus_gewonnen");
    t.zufall.lege(9, 11, 5);
    t.zufall.lege(3, 8, 1);
    t.zufall.lege(25, 40, 1);
    t.uhr.tick(Uhr::Bonus, 4);
    aufnahme(&f, "aufgabe01_panel");
    t.uhr.tick(Uhr::Einfuehrung, 3);
    aufnahme(&f, "aufgabe01_panel_weiter");
    klickeAuf(ui.weiterBisAcht);
    aufnahme(&f, "aufgabe01_frage");
    t.uhr.tick(Uhr::Countdown, 120);
    aufnahme(&f, "aufgabe01_balken");
    runde.richtig();
    aufnahme(&f, "aufgabe01_richtig");
    // Tasks 2 to 15, each with its own layout and a question from the middle of its pool.
    for (int k = 2; k <= 15; ++k) {
        runde.naechste(aufgabenbuch::aufgabe(k).einsatz.a + 1, (k % 8) + 1, k == 15 ? 3 + k % 4 : 1 + k % 2, aufgabenbuch::aufgabe(k).kennungen.a + 7);
        aufnahme(&f, qPrintable(QStringLiteral("aufgabe%1_panel").arg(k, 2, 10, QLatin1Char('0'))));
        t.panelAbwarten();
        aufnahme(&f, qPrintable(QStringLiteral("aufgabe%1_frage").arg(k, 2, 10, QLatin1Char('0'))));
        runde.richtig();
        aufnahme(&f, qPrintable(QStringLiteral("aufgabe%1_richtig").arg(k, 2, 10, QLatin1Char('0'))));
    }
    t.uhr.tick(Uhr::Siegpause);
    aufnahme(&f, "sieg");
    klickeAuf(ui.highscoreBild);
    aufnahme(&f, "highscore");
    klickeAuf(ui.zurueckBild);
    klickeAuf(ui.cheatsBild);
    aufnahme(Cheats::zeige(), "cheats");
    klickeAuf(ui.spielInfosBild);
    klickeAuf(ui.neuerVersuchBild);
    aufnahme(&f, "neuer_versuch");
    aufnahme(Spielregeln::zeige(), "regeln");
    klickeAuf(ui.infosBild);
    aufnahme(Info::zeige(), "info");

    // A defeat by a wrong answer, with the Christmas look, and one by time-out.
    ui.konsole->show();
    aufnahme(&f, "konsole");
    ui.konsole->setText(QStringLiteral("kerzenglanz"));
    t.zufall.lege(1, 3, 1);
    t.starte(QString(), 1, 5, 5, 3);
    t.panelAbwarten();
    aufnahme(&f, "weihnachten_frage");
    t.zufall.lege(4, 5, 1);
    runde.falsch();
    aufnahme(&f, "niederlage");
    klickeAuf(ui.neuerVersuchBild);
    ui.konsole->setText(QStringLiteral("nebel"));
    t.starte(QString(), 3, 15, 8, 40);
    runde.spieleBis(4);
    aufnahme(&f, "geister_foto");
    t.zufall.lege(2, 5, 1);
    t.uhr.tick(Uhr::Countdown, 300);
    aufnahme(&f, "zeit_um");
    ui.konsole->setText(QStringLiteral("alltag"));
    aufnahme(&f, "alltag");

    {
        FensterHanduhr uhr;
        Ende ende([] {}, Tempo::ungebremst(), &uhr);
        ende.show();
        aufnahme(&ende, "ende_anfang");
        uhr.tick(Fensteruhr::Uhr::Zeitleiste);
        aufnahme(&ende, "ende_fertig");
    }

    // The side windows' other looks: each panel of the rules, and the info
    // window's site link showing the address and lit under the mouse.
    Spielregeln *regeln = Spielregeln::zeige();
    klickeAuf(regeln->hauptseite().punkteLink);
    aufnahme(regeln, "regeln_punkte");
    klickeAuf(regeln->punkte().zurueck);
    klickeAuf(regeln->hauptseite().andereInfosLink);
    aufnahme(regeln, "regeln_andere_infos");
    Info *info = Info::zeige();
    for (int takt = 0; takt < 2; ++takt)
        QMetaObject::invokeMethod(info->webseite().wechsel, "timeout");
    aufnahme(info, "info_adresse");
    // Straight to the window: other windows may lie over it on the desktop.
    for (const QPoint schritt : {QPoint(0, 0), QPoint(1, 0)})
        QTest::mouseMove(info->windowHandle(), info->webseite().link->geometry().center() + schritt);
    aufnahme(info, "info_link_unter_der_maus");
    return fehler ? 1 : 0;
}
