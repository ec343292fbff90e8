// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ende.h"

#include "Abspieler.h"
#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "Einstrahlen.h"
#include "Gestaltung.h"
#include "Inhalt.h"
#include "Twips.h"
#include "Zentrieren.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>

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

Ende::Ende(std::function<void()> beenden, Tempo tempo, QWidget *parent)
    : QWidget(parent)
    , m_beenden(std::move(beenden))
    , m_tempo(tempo)
{
    setObjectName(QStringLiteral("Ende"));
    // No frame, no title bar, no taskbar button, and so nothing to drag it by.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // Shown where the desktop lists windows all the same (Wayland knows no
    // splash type).
    setWindowTitle(QStringLiteral("Wissolant – Abspann"));
    // A splash-type window does not count as open when Qt decides whether
    // the last window has closed; this one must keep the process alive.
    setAttribute(Qt::WA_QuitOnClose);
    setFixedSize(twips::px(BreiteTwips), twips::px(HoeheTwips));
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Only the part of the window the rays reach is kept as a picture of its
    // own; everything else there is the back colour and the controls.
    m_feld = feldDerStrahlen(rect());
    m_flaeche = QImage(m_feld.size(), QImage::Format_RGB32);
    m_flaeche.fill(farbeAusBgr(Hintergrund));

    spielnameBild = new Bild(this);
    spielnameBild->setObjectName(QStringLiteral("spielnameBild"));
    spielnameBild->setBildName(QStringLiteral("spielname"));
    spielnameBild->setGestreckt(true);
    spielnameBild->setLoslassen(true);
    twips::setze(spielnameBild, 240, 120, 5640, 2445);

    einSpielVon = new Beschriftung(this);
    einSpielVon->setObjectName(QStringLiteral("einSpielVon"));
    twips::setze(einSpielVon, 1920, 2640, 1935, 375);
    einSpielVon->setFont(arial(14.25));
    einSpielVon->setFarbe(QColor(farbeAusBgr(gestaltung::Gruen)));
    einSpielVon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    einSpielVon->setText(QStringLiteral("Ein Spiel von"));

    webAdresse = new Beschriftung(this);
    webAdresse->setObjectName(QStringLiteral("webAdresse"));
    twips::setze(webAdresse, 120, 5160, 2775, 255);
    webAdresse->setFont(arial(9.75));
    webAdresse->setFarbe(QColor(farbeAusBgr(gestaltung::Rot)));
    webAdresse->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    webAdresse->setText(QString::fromUtf8(Inhalt::WebAdresse));
    webAdresse->setCursor(Qt::PointingHandCursor);

    autorenbild = autorenBild();

    strahlenTakt = new QTimer(this);
    strahlenTakt->setObjectName(QStringLiteral("strahlenTakt"));
    strahlenTakt->setInterval(10);
    connect(strahlenTakt, &QTimer::timeout, this, &Ende::zeichne);

    zentriere(this);
    strahlenTakt->start();
}

Ende::~Ende() = default;

void Ende::zeichne()
{
    ++m_endeTakt;
    if (m_endeTakt != 1)
        return;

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
        Einstrahlen(autorenbild, strahlX, strahlY, zielLinks, zielOben, farbe, s);
        return s.anzahl();
    };
    const qsizetype anzahl = strecke(0, 0);
    strahlenTakt->stop();

    // The rays are spread over a couple of seconds: drawn at the machine's
    // speed the picture would simply be there.
    auto *spieler = new Abspieler(
        anzahl, m_tempo.strahlen,
        [this, strecke](qsizetype ab, qsizetype mindestens) mutable {
            strecke(ab, mindestens);
            m_gezeichnet = mindestens;
            return mindestens;
        },
        m_tempo.uhr, this);
    connect(spieler, &Abspieler::fortschritt, this, [this] { update(m_feld); });
    connect(spieler, &Abspieler::fertig, this, [this, spieler] {
        spieler->deleteLater();
        if (m_tempo.halten.count() > 0)
            QTimer::singleShot(m_tempo.halten, this, [this] { m_beenden(); });
        else
            m_beenden();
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
