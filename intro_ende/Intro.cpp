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
#include "Randlos.h"
#include "ErstesBild.h"
#include "Tastentabelle.h"
#include "Twips.h"
#include "Zentrieren.h"

#include <QCloseEvent>
#include <QKeyEvent>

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

// What the splash shows when. The clip starts with the first picture; the
// timeline stops once it has run out.
const Intro::Schritt Intro::Zeitleiste[] = {
    {std::chrono::seconds(5),
     [](Intro &i) { i.ausblenden(i.m_macherLogo, 5, 320, i.m_tempo.stil5, i.m_presentBild); }},
    {std::chrono::seconds(8),
     [](Intro &i) { i.ausblenden(i.m_presentBild, 2, 80, i.m_tempo.stil2, i.m_titelspruch); }},
    {std::chrono::seconds(12),
     [](Intro &i) { i.ausblenden(i.m_titelspruch, 4, 80, i.m_tempo.stil4, i.m_spielname); }},
    {std::chrono::seconds(14), [](Intro &i) { i.zumSpielZeigen(); }},
    {std::chrono::seconds(23), [](Intro &i) { i.m_uhr->stoppe(Fensteruhr::Uhr::Zeitleiste); }},
};

Intro::Intro(Zufall &zufall, Klang &klang, Tempo tempo, Fensteruhr *uhr, QWidget *parent)
    : QWidget(parent)
    , m_zufall(zufall)
    , m_klang(klang)
    , m_tempo(tempo)
    , m_eigeneUhr(uhr ? nullptr : std::make_unique<QtFensteruhr>())
    , m_uhr(uhr ? uhr : m_eigeneUhr.get())
{
    // Not to be taken for the main window where the desktop lists it.
    randlosEinrichten(this, "Intro", QStringLiteral("Wissolant – Vorspann"), BreiteTwips, HoeheTwips);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(farbeAusBgr(gestaltung::Schwarz)));
    setPalette(pal);

    m_macherLogo = bildfeld(this, "macherLogo", 360, 240, 7575, 3495);
    m_macherLogo->setBild(Bilder::lade(QStringLiteral("macher_logo")));
    m_presentBild = bildfeld(this, "presentBild", 2160, 960, 4095, 1935);
    m_titelspruch = bildfeld(this, "titelspruch", 1560, 600, 5295, 2535);
    m_spielname = bildfeld(this, "spielname", 840, 360, 6495, 3015);

    m_zumSpielBild = new Bild(this);
    m_zumSpielBild->setObjectName(QStringLiteral("zumSpielBild"));
    m_zumSpielBild->setGestreckt(true);
    twips::setze(m_zumSpielBild, 2760, 4080, 2775, 1080);
    m_zumSpielBild->alsKnopf(QStringLiteral("zum Spiel"));
    connect(m_zumSpielBild, &Bild::geklickt, this, &Intro::zumSpielGeklickt);

    m_uhr->tickt = [this](Fensteruhr::Uhr welche) {
        if (welche == Fensteruhr::Uhr::Zeitleiste) {
            sekunde();
            return;
        }
        for (Abspieler *a : findChildren<Abspieler *>(Qt::FindDirectChildrenOnly))
            a->weiter();
    };

    zentriere(this);

    m_presentBild->hide();
    m_titelspruch->hide();
    m_spielname->hide();
    m_zumSpielBild->hide();
    m_uhr->starte(Fensteruhr::Uhr::Zeitleiste, std::chrono::seconds(1));

    // Only the maker's logo is seen at first; the other pictures are read
    // once it is on the screen, so that the splash appears without delay.
    // The clip starts with that picture: opening the sound system, which
    // may even start a helper process, does not hold the picture up.
    nachErstemBild(this, [this] { erstesBildGezeigt(); });
}

void Intro::erstesBildGezeigt()
{
    if (m_erstesBildGezeigt)
        return;
    m_erstesBildGezeigt = true;
    if (!m_klangAus)
        m_klang.abspielen();
    m_presentBild->setBild(Bilder::lade(QStringLiteral("present")));
    m_titelspruch->setBild(Bilder::lade(QStringLiteral("titelspruch")));
    m_spielname->setBild(Bilder::lade(QStringLiteral("spielname")));
    m_zumSpielBild->setBildName(QStringLiteral("zum_spiel"));
    m_zumSpielBild->setCursor(Bilder::schwarzerPfeil());
    // Window managers leave a splash unfocused; a player who does not use
    // the mouse must be able to go on to the game from the first picture.
    activateWindow();
}

Intro::~Intro()
{
    // The clocks may be shared with the closing window, which comes later.
    m_uhr->stoppe(Fensteruhr::Uhr::Zeitleiste);
    m_uhr->stoppe(Fensteruhr::Uhr::Scheiben);
    m_uhr->tickt = nullptr;
}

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
    for (const Schritt &s : Zeitleiste) {
        if (s.bei == std::chrono::seconds(m_introTakt))
            s.was(*this);
    }
}

void Intro::zumSpielZeigen()
{
    m_zumSpielBild->show();
    // Window managers leave a splash unfocused; without the keyboard a
    // player who does not use the mouse could never go on to the game.
    m_zumSpielBild->setFocus();
    activateWindow();
}

void Intro::ausblenden(Bildfeld *weg, qint16 Stil, qint16 Blocks, std::chrono::milliseconds dauer, Bildfeld *dann)
{
    // The dissolve is worked out first and then shown slice by slice on the
    // clock of slices: run inside this second's step, it would hold up the
    // timeline, whose seconds would be lost while it draws.
    auto aufzeichnung = std::make_shared<Aufzeichnung>(*weg);
    Ausblenden(*aufzeichnung, Stil, Blocks, m_zufall);

    auto *spieler = new Abspieler(
        aufzeichnung->schritte().size(), dauer,
        [aufzeichnung, weg](qsizetype ab, qsizetype mindestens) { return aufzeichnung->abspielen(*weg, ab, mindestens); },
        *m_uhr, this);
    connect(spieler, &Abspieler::fertig, this, [spieler, weg, dann] {
        spieler->deleteLater();
        weg->hide();
        dann->show();
    });
    spieler->start();
}

void Intro::zumSpielGeklickt()
{
    if (m_verlassen)
        return;
    m_verlassen = true;
    setCursor(Qt::WaitCursor);
    m_zumSpielBild->setCursor(Qt::WaitCursor);
    klangAnhalten();
    // Nothing is drawn into the splash any more: its pictures go before the
    // main window is built, which would otherwise hold both at once.
    for (Bildfeld *feld : {m_macherLogo, m_presentBild, m_titelspruch, m_spielname})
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
    m_uhr->stoppe(Fensteruhr::Uhr::Zeitleiste);
    for (Abspieler *a : findChildren<Abspieler *>(Qt::FindDirectChildrenOnly))
        a->abbrechen();
    klangAnhalten();
    e->accept();
}
