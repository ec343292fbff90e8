// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Intro.h"

#include "Abspieler.h"
#include "Ausblenden.h"
#include "Bild.h"
#include "Bildfeld.h"
#include "Bilder.h"
#include "Klang.h"
#include "Start.h"
#include "Twips.h"
#include "Zentrieren.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <memory>

namespace {

Bildfeld *bildfeld(QWidget *eltern, const char *name, int l, int o, int b, int h)
{
    auto *feld = new Bildfeld(eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setHintergrund(farbeAusBgr(0x00000000));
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
    pal.setColor(QPalette::Window, QColor(farbeAusBgr(0x00000000)));
    setPalette(pal);

    Picture1 = bildfeld(this, "Picture1", 360, 240, 7575, 3495);
    Picture1->setBild(Bilder::lade(QStringLiteral("macher_logo")));
    Picture2 = bildfeld(this, "Picture2", 2160, 960, 4095, 1935);
    Picture3 = bildfeld(this, "Picture3", 1560, 600, 5295, 2535);
    Picture4 = bildfeld(this, "Picture4", 840, 360, 6495, 3015);

    Image5 = new Bild(this);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->setGestreckt(true);
    twips::setze(Image5, 2760, 4080, 2775, 1080);
    Image5->alsKnopf(QStringLiteral("zum Spiel"));
    connect(Image5, &Bild::geklickt, this, &Intro::Image5_Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Intro::Timer1_Timer);

    zentriere(this);

    Picture2->hide();
    Picture3->hide();
    Picture4->hide();
    Image5->hide();
    Timer1->start();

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
    Picture2->setBild(Bilder::lade(QStringLiteral("present")));
    Picture3->setBild(Bilder::lade(QStringLiteral("titelspruch")));
    Picture4->setBild(Bilder::lade(QStringLiteral("spielname")));
    Image5->setBildName(QStringLiteral("zum_spiel"));
    Image5->setCursor(Bilder::schwarzerPfeil());
}

Intro::~Intro() = default;

bool Intro::blendetAus() const
{
    for (const Abspieler *a : findChildren<Abspieler *>(Qt::FindDirectChildrenOnly))
        if (a->laeuft())
            return true;
    return false;
}

void Intro::Timer1_Timer()
{
    // Also for a splash whose first picture has not been reported yet.
    erstesBildGezeigt();
    ++m_introTakt;
    switch (m_introTakt) {
    case 5:
        ausblenden(Picture1, 5, 320, m_tempo.stil5, [this] {
            Picture1->hide();
            Picture2->show();
        });
        break;
    case 8:
        ausblenden(Picture2, 2, 80, m_tempo.stil2, [this] {
            Picture2->hide();
            Picture3->show();
        });
        break;
    case 12:
        ausblenden(Picture3, 4, 80, m_tempo.stil4, [this] {
            Picture3->hide();
            Picture4->show();
        });
        break;
    case 14:
        Image5->show();
        // Window managers leave a splash unfocused; without the keyboard a
        // player who does not use the mouse could never go on to the game.
        Image5->setFocus();
        activateWindow();
        break;
    case 23:
        Timer1->stop();
        break;
    default:
        break;
    }
}

void Intro::ausblenden(Bildfeld *Pic, qint16 Stil, qint16 Blocks, std::chrono::milliseconds dauer,
                       std::function<void()> danach)
{
    // The dissolve is worked out first and then shown step by step by its
    // own timer: run inside this tick, it would hold up Timer1, whose ticks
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

void Intro::Image5_Click()
{
    setCursor(Qt::WaitCursor);
    Image5->setCursor(Qt::WaitCursor);
    klangAnhalten();
    // Nothing is drawn into the splash any more: its pictures go before the
    // main window is built, which would otherwise hold both at once.
    for (Bildfeld *feld : {Picture1, Picture2, Picture3, Picture4})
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

void Intro::closeEvent(QCloseEvent *e)
{
    // Nothing more is drawn into a closed window, and its clip goes with it.
    Timer1->stop();
    for (Abspieler *a : findChildren<Abspieler *>(Qt::FindDirectChildrenOnly))
        a->abbrechen();
    klangAnhalten();
    e->accept();
}
