// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ende.h"

#include "Abspieler.h"
#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "Einstrahlen.h"
#include "Fenster.h"
#include "Gestaltung.h"
#include "Inhalt.h"
#include "Randlos.h"
#include "Twips.h"
#include "Zentrieren.h"

#include <QPainter>

namespace {

constexpr unsigned Hintergrund = gestaltung::Schwarz;

// Where every ray starts (below the window), and where the box's top-left
// pixel lands.
constexpr QPoint Strahlquelle(340, 400);
constexpr QPoint Ziel(110, 200);

// The rays run from their targets down and to the right to the source, so
// they reach no pixel left of or above the picture, nor right of the source.
QRect feldDerStrahlen(const QRect &fenster)
{
    return QRect(Ziel, Strahlquelle).intersected(fenster);
}

QImage autorenBild()
{
    // The box is 217 × 113 pixels, its picture 215 × 111: the margin keeps
    // the box's back colour. Read at one picture pixel per window pixel.
    QImage box(twips::px(3255), twips::px(1695), QImage::Format_RGB32);
    box.fill(farbeAusBgr(Hintergrund));
    QImage bild = Bilder::lade(QStringLiteral("autor_1x")).toImage();
    if (!bild.isNull()) {
        bild.setDevicePixelRatio(1.0);
        QPainter p(&box);
        p.drawImage(QPoint(0, 0), bild);
    }
    // The box holds the only copy still needed.
    bild = QImage();
    Bilder::aufraeumen();
    return box;
}

} // namespace

const Ende::Schritt Ende::Zeitleiste[] = {
    {std::chrono::milliseconds(10), nullptr, [](Ende &e) { e.strahlenBeginnen(); }},
    {std::chrono::milliseconds(0), &Tempo::halten, [](Ende &e) { e.m_beenden(); }},
};

Ende::Ende(std::function<void()> beenden, Tempo tempo, Fensteruhr *uhr, QWidget *parent)
    : QWidget(parent)
    , m_beenden(std::move(beenden))
    , m_tempo(tempo)
    , m_eigeneUhr(uhr ? nullptr : std::make_unique<QtFensteruhr>())
    , m_uhr(uhr ? uhr : m_eigeneUhr.get())
{
    randlosEinrichten(this, "Ende", QStringLiteral("Wissolant – Abspann"), BreiteTwips, HoeheTwips);
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Only the part of the window the rays reach is kept as a picture of its
    // own; everything else there is the back colour and the controls.
    m_feld = feldDerStrahlen(rect());
    m_flaeche = QImage(m_feld.size(), QImage::Format_RGB32);
    m_flaeche.fill(farbeAusBgr(Hintergrund));

    fenster::bild(this, "spielnameBild", "spielname", true, 240, 120, 5640, 2445);
    fenster::label(this, "einSpielVon", 1920, 2640, 1935, 375, 14.25, gestaltung::Gruen,
                   QStringLiteral("Ein Spiel von"), Qt::AlignHCenter);
    fenster::label(this, "webAdresse", 120, 5160, 2775, 255, 9.75, gestaltung::Rot,
                   QString::fromUtf8(Inhalt::WebAdresse))
        ->setCursor(Qt::PointingHandCursor);

    m_autorenbild = autorenBild();

    m_uhr->tickt = [this](Fensteruhr::Uhr welche) {
        if (welche == Fensteruhr::Uhr::Zeitleiste) {
            m_uhr->stoppe(Fensteruhr::Uhr::Zeitleiste);
            Zeitleiste[m_schritt++].was(*this);
            return;
        }
        for (Abspieler *a : findChildren<Abspieler *>(Qt::FindDirectChildrenOnly))
            a->weiter();
    };

    zentriere(this);
    naechsterSchritt();
}

Ende::~Ende()
{
    m_uhr->stoppe(Fensteruhr::Uhr::Zeitleiste);
    m_uhr->stoppe(Fensteruhr::Uhr::Scheiben);
    m_uhr->tickt = nullptr;
}

void Ende::naechsterSchritt()
{
    const Schritt &s = Zeitleiste[m_schritt];
    const std::chrono::milliseconds warten = s.fest + (s.dazu ? m_tempo.*s.dazu : std::chrono::milliseconds(0));
    if (warten.count() > 0) {
        m_uhr->starte(Fensteruhr::Uhr::Zeitleiste, warten);
    } else {
        ++m_schritt;
        s.was(*this);
    }
}

void Ende::strahlenBeginnen()
{
    qint16 strahlX = Strahlquelle.x();
    qint16 strahlY = Strahlquelle.y();
    qint16 zielLinks = Ziel.x();
    qint16 zielOben = Ziel.y();
    QString farbe = QString::number(Hintergrund);
    // Each slice runs the whole procedure again and draws only its own
    // stretch of rays: that costs a fraction of a millisecond a slice, where
    // keeping every ray for later would hold half a megabyte.
    auto strecke = [=, this](qsizetype ab, qsizetype bis) mutable {
        QPainter maler;
        if (ab < bis) {
            maler.begin(&m_flaeche);
            maler.setRenderHint(QPainter::Antialiasing, false);
            maler.translate(-m_feld.topLeft());
        }
        Strahlenstrecke s(maler.isActive() ? &maler : nullptr, ab, bis);
        Einstrahlen(m_autorenbild, strahlX, strahlY, zielLinks, zielOben, farbe, s);
        return s.anzahl();
    };
    const qsizetype anzahl = strecke(0, 0);

    // The rays are spread over a couple of seconds: drawn at the machine's
    // speed the picture would simply be there.
    auto *spieler = new Abspieler(
        anzahl, m_tempo.strahlen,
        [this, strecke](qsizetype ab, qsizetype mindestens) mutable {
            strecke(ab, mindestens);
            m_gezeichnet = mindestens;
            return mindestens;
        },
        *m_uhr, this);
    connect(spieler, &Abspieler::fortschritt, this, [this] { update(m_feld); });
    connect(spieler, &Abspieler::fertig, this, [this, spieler] {
        spieler->deleteLater();
        naechsterSchritt();
    });
    spieler->start();
}

void Ende::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRegion rand = QRegion(rect()) - m_feld;
    for (const QRect &r : rand)
        p.fillRect(r, QColor(farbeAusBgr(Hintergrund)));
    p.drawImage(m_feld.topLeft(), m_flaeche);
}
