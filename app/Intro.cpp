// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Intro.h"

#include "Abspieler.h"
#include "Ausblenden.h"
#include "Bild.h"
#include "Bildfeld.h"
#include "Bilder.h"
#include "Gestaltung.h"
#include "Klang.h"
#include "Start.h"
#include "Tastentabelle.h"
#include "Twips.h"
#include "Zentrieren.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <memory>

namespace {

Bildfeld *bildfeld(QWidget *eltern, const char *name, int l, int o, int b, int h)
{
    auto *feld = new Bildfeld(eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setHintergrund(farbeAusBgr(gestaltung::Schwarz));
    feld->setzeTwips(l, o, b, h);
    return feld;
}

} // namespace

Intro::Intro(Zufall &zufall, Klang &klang, Tempo tempo, QWidget *parent)
    : QWidget(parent)
    , m_zufall(zufall)
    , m_klang(klang)
    , m_tempo(tempo)
{
    setObjectName(QStringLiteral("Intro"));
    // No title bar and no taskbar button.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // Shown where the desktop lists windows all the same (Wayland knows no
    // splash type), and not to be taken for the main window there.
    setWindowTitle(QStringLiteral("Wissolant – Vorspann"));
    // A splash-type window would not count as the last window of the process.
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(twips::px(BreiteTwips), twips::px(HoeheTwips));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(farbeAusBgr(gestaltung::Schwarz)));
    setPalette(pal);

    macherLogo = bildfeld(this, "macherLogo", 360, 240, 7575, 3495);
    macherLogo->setBild(Bilder::lade(QStringLiteral("macher_logo")));
    presentBild = bildfeld(this, "presentBild", 2160, 960, 4095, 1935);
    titelspruch = bildfeld(this, "titelspruch", 1560, 600, 5295, 2535);
    spielname = bildfeld(this, "spielname", 840, 360, 6495, 3015);

    zumSpielBild = new Bild(this);
    zumSpielBild->setObjectName(QStringLiteral("zumSpielBild"));
    zumSpielBild->setGestreckt(true);
    twips::setze(zumSpielBild, 2760, 4080, 2775, 1080);
    zumSpielBild->alsKnopf(QStringLiteral("zum Spiel"));
    connect(zumSpielBild, &Bild::geklickt, this, &Intro::zumSpielGeklickt);

    sekundenTakt = new QTimer(this);
    sekundenTakt->setObjectName(QStringLiteral("sekundenTakt"));
    sekundenTakt->setInterval(1000);
    connect(sekundenTakt, &QTimer::timeout, this, &Intro::sekunde);

    zentriere(this);

    presentBild->hide();
    titelspruch->hide();
    spielname->hide();
    zumSpielBild->hide();
    sekundenTakt->start();

    // Only the maker's logo is seen at first; the other pictures are read
    // once it is on the screen, so that the splash appears without delay.
    // The clip starts with that picture: opening the sound system, which
    // may even start a helper process, does not hold the picture up.
    Start::nachErstemBild(this, [this] { erstesBildGezeigt(); });
}

void Intro::erstesBildGezeigt()
{
    if (m_erstesBildGezeigt)
        return;
    m_erstesBildGezeigt = true;
    if (!m_klangAus)
        m_klang.abspielen();
    presentBild->setBild(Bilder::lade(QStringLiteral("present")));
    titelspruch->setBild(Bilder::lade(QStringLiteral("titelspruch")));
    spielname->setBild(Bilder::lade(QStringLiteral("spielname")));
    zumSpielBild->setBildName(QStringLiteral("zum_spiel"));
    zumSpielBild->setCursor(Bilder::schwarzerPfeil());
    // Window managers leave a splash unfocused; a player who does not use
    // the mouse must be able to go on to the game from the first picture.
    activateWindow();
}

Intro::~Intro() = default;

bool Intro::blendetAus() const
{
    for (const Abspieler *a : findChildren<Abspieler *>(Qt::FindDirectChildrenOnly))
        if (a->laeuft())
            return true;
    return false;
}

void Intro::sekunde()
{
    // Also for a splash whose first picture has not been reported yet.
    erstesBildGezeigt();
    ++m_introTakt;
    switch (m_introTakt) {
    case 5:
        ausblenden(macherLogo, 5, 320, m_tempo.stil5, [this] {
            macherLogo->hide();
            presentBild->show();
        });
        break;
    case 8:
        ausblenden(presentBild, 2, 80, m_tempo.stil2, [this] {
            presentBild->hide();
            titelspruch->show();
        });
        break;
    case 12:
        ausblenden(titelspruch, 4, 80, m_tempo.stil4, [this] {
            titelspruch->hide();
            spielname->show();
        });
        break;
    case 14:
        zumSpielBild->show();
        // Window managers leave a splash unfocused; without the keyboard a
        // player who does not use the mouse could never go on to the game.
        zumSpielBild->setFocus();
        activateWindow();
        break;
    case 23:
        sekundenTakt->stop();
        break;
    default:
        break;
    }
}

void Intro::ausblenden(Bildfeld *Pic, qint16 Stil, qint16 Blocks, std::chrono::milliseconds dauer,
                       std::function<void()> danach)
{
    // The dissolve is worked out first and then shown step by step by its
    // own timer: run inside this tick, it would hold up sekundenTakt, whose ticks
    // would be lost while it draws.
    auto aufzeichnung = std::make_shared<Aufzeichnung>(*Pic);
    Ausblenden(*aufzeichnung, Stil, Blocks, m_zufall);

    auto *spieler = new Abspieler(
        aufzeichnung->schritte().size(), dauer,
        [aufzeichnung, Pic](qsizetype ab, qsizetype mindestens) { return aufzeichnung->abspielen(*Pic, ab, mindestens); },
        m_tempo.uhr, this);
    connect(spieler, &Abspieler::fertig, this, [spieler, danach = std::move(danach)] {
        spieler->deleteLater();
        danach();
    });
    spieler->start();
}

void Intro::zumSpielGeklickt()
{
    if (m_verlassen)
        return;
    m_verlassen = true;
    setCursor(Qt::WaitCursor);
    zumSpielBild->setCursor(Qt::WaitCursor);
    klangAnhalten();
    // Nothing is drawn into the splash any more: its pictures go before the
    // main window is built, which would otherwise hold both at once.
    for (Bildfeld *feld : {macherLogo, presentBild, titelspruch, spielname})
        feld->loslassen();
    emit hauptfensterZeigen();
    close();
}

void Intro::klangAnhalten()
{
    if (!m_klangAus) {
        m_klangAus = true;
        m_klang.anhalten();
    }
}

void Intro::keyPressEvent(QKeyEvent *e)
{
    // The keys that press a button go on to the game as a click on 'zum
    // Spiel' does, also before that picture has come up.
    if (tasten::aktion(tasten::Ort::Vorspann, *e) == tasten::Aktion::ZumSpiel) {
        zumSpielGeklickt();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Intro::closeEvent(QCloseEvent *e)
{
    // Nothing more is drawn into a closed window, and its clip goes with it.
    sekundenTakt->stop();
    for (Abspieler *a : findChildren<Abspieler *>(Qt::FindDirectChildrenOnly))
        a->abbrechen();
    klangAnhalten();
    e->accept();
}
