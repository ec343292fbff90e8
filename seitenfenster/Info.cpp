// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Info.h"

#include "Fenster.h"
#include "Gestaltung.h"
#include "Inhalt.h"
#include "Linie.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace {

// A single blank is the web link's text before the first timer tick; wechsleWebLink reads it as
// the start of the name and address cycle.
const QString Leer = QStringLiteral(" ");

QString webName()
{
    return QString::fromUtf8(Inhalt::WebName);
}

QString webAdresse()
{
    return QString::fromUtf8(Inhalt::WebAdresse);
}

// Copies the label's font and changes only the weight, so size and family stay as built.
void setzeFett(Beschriftung *label, bool fett)
{
    QFont schrift = label->font();
    schrift.setBold(fett);
    label->setFont(schrift);
}

} // namespace

Info::Info(QWidget *parent)
    : QWidget(parent)
{
    // A small window of its own: no taskbar button, no minimise or maximise.
    fenster::grundform(this, Qt::Tool, "info", QStringLiteral("INFO"), Breite, Hoehe);
    // Tracking makes mouseMoveEvent fire without a pressed button, so moving over the bare window
    // clears any highlight.
    setMouseTracking(true);
    baue();
    // Placed after building, at 2340 by 1935, that is 156 by 129 px at fifteen to a pixel.
    twips::bewege(this, 2340, 1935);

    // The address, whatever the link shows at the moment.
    connect(m_webseite.link, &Beschriftung::geklickt, this, [] { oeffneLink(webAdresse()); });
    connect(m_zurueck, &Beschriftung::geklickt, this, &QWidget::close);
    connect(m_mail.link, &Beschriftung::geklickt, this,
            [] { oeffneLink(QStringLiteral("mailto:") + QString::fromUtf8(Inhalt::EMail)); });
    connect(m_webseite.wechsel, &QTimer::timeout, this, &Info::wechsleWebLink);
    for (Beschriftung *l : {m_webseite.link, m_zurueck})
        connect(l, &Beschriftung::mausBewegt, this, [this, l] { leuchte(l); });
    // Moves over the other labels and both logos clear the highlight, as a move over the window
    // itself does.
    for (Beschriftung *l : {m_kopf.titel, m_kopf.version, m_kopf.programmierer, m_kopf.einSpielVon,
                            m_webseite.hinweis})
        connect(l, &Beschriftung::mausBewegt, this, [this] { leuchte(nullptr); });
    for (Bild *b : {m_kopf.logo, m_kopf.macherLogo})
        connect(b, &Bild::mausBewegt, this, [this] { leuchte(nullptr); });

    // Started last, once every connection stands: the link shows its blank for the first 1250 ms,
    // then the name.
    m_webseite.wechsel->start();
}

Info::~Info() = default;

void Info::baue()
{
    using namespace fenster;
    const QString autor = QString::fromUtf8(Inhalt::Autor);

    m_kopf.logo = bild(this, "logo", "logo", true, 840, 120, 4455, 1305);
    m_kopf.macherLogo = bild(this, "macherLogo", "macher_logo", true, 4200, 1920, 2325, 1140);
    m_kopf.titel = label(this, "titel", 1320, 1440, 3495, 300, 12.75, gestaltung::Blau,
                         QStringLiteral("Das Grübelturm"), Qt::AlignHCenter);
    m_kopf.version = label(this, "version", 240, 1920, 1095, 255, 9.75, gestaltung::Gruen,
                           QStringLiteral("Version 1.1"));
    m_kopf.programmierer = label(this, "programmierer", 240, 2160, 3495, 495, 9.75, gestaltung::Gruen,
                                 QStringLiteral("Programmiert wurde dieses Spiel von %1.").arg(autor));
    m_kopf.einSpielVon = label(this, "einSpielVon", 240, 2760, 2895, 255, 9.75, gestaltung::Gruen,
                               QStringLiteral("Ein Spiel von %1").arg(autor));
    m_kopf.einSpielVon->setWordWrap(false);

    m_mail.hinweis = label(this, "mailHinweis", 240, 3120, 6255, 495, 9.75, gestaltung::Mittelgruen,
                           QStringLiteral("Wenn ihr fragen habt oder etwas zu meinen Spiel sagen wollt, dann "
                                          "schreibt mir eine E-Mail. "));
    m_mail.link = label(this, "mailLink", 2280, 3600, 1815, 255, 9.75, gestaltung::Rot,
                        QString::fromUtf8(Inhalt::EMail));
    QFont mail = arial(9.75, true);
    mail.setUnderline(true);
    m_mail.link->setFont(mail);
    m_mail.link->setWordWrap(false);
    m_mail.link->setCursor(Qt::PointingHandCursor);

    m_trennlinie = new Linie(this);
    m_trennlinie->setObjectName(QStringLiteral("trennlinie"));
    m_trennlinie->setFarbe(QColor(farbeAusBgr(gestaltung::Weiss)));
    m_trennlinie->setEnden(120, 3960, 6600, 3960);
    // The rule has no reaction of its own: a move over it is no move over
    // the window's face.
    m_trennlinie->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // Tracking on the rule lets moves without a pressed button reach the filter as well.
    m_trennlinie->setMouseTracking(true);
    m_trennlinie->installEventFilter(this);

    m_webseite.hinweis = label(this, "webHinweis", 240, 4080, 6015, 735, 11.25, gestaltung::Hellgelb,
                               QStringLiteral("Auf meiner Homepage gibt es Tipps zum Programmieren und weitere "
                                              "Spiele von mir zum Herunterladen."));
    m_webseite.link = label(this, "webLink", 120, 4920, 6255, 615, 20.25, gestaltung::Rot, Leer, Qt::AlignHCenter);
    m_webseite.link->setCursor(Qt::PointingHandCursor);
    m_webseite.link->setToolTip(QStringLiteral("Hier klicken !!!"));

    m_zurueck = label(this, "zurueck", 2520, 5640, 1455, 375, 14.25, gestaltung::Gruen, QStringLiteral("Zurück"),
                      Qt::AlignHCenter);
    m_zurueck->setCursor(Qt::PointingHandCursor);
    m_zurueck->setToolTip(QStringLiteral("Zurück zum Spiel"));

    m_webseite.wechsel = new QTimer(this);
    m_webseite.wechsel->setObjectName(QStringLiteral("webLinkWechsel"));
    // Every 1250 ms wechsleWebLink swaps the link between name and address.
    m_webseite.wechsel->setInterval(1250);
}

bool Info::oeffneLink(const QString &adresse)
{
    // Returns whether the desktop could open the address; the click handlers in the constructor
    // drop that result.
    return QDesktopServices::openUrl(QUrl(adresse));
}

void Info::wechsleWebLink()
{
    Beschriftung *link = m_webseite.link;
    const QString jetzt = link->text();
    // Cycles the blank to the name, the name to the address and the address back to the name; any
    // other text is left as it is.
    if (jetzt == Leer)
        link->setText(webName());
    else if (jetzt == webName())
        link->setText(webAdresse());
    else if (jetzt == webAdresse())
        link->setText(webName());
}

void Info::leuchte(const Beschriftung *ziel)
{
    // Only the web link changes colour, blue while pointed at and red otherwise; the back label
    // only turns bold. A null target clears both.
    const bool webLink = ziel == m_webseite.link;
    setzeFett(m_webseite.link, webLink);
    m_webseite.link->setFarbe(QColor(farbeAusBgr(webLink ? gestaltung::Blau : gestaltung::Rot)));
    setzeFett(m_zurueck, ziel == m_zurueck);
}

void Info::mouseMoveEvent(QMouseEvent *e)
{
    leuchte(nullptr);
    // Accepted so the move is not passed on to the parent.
    e->accept();
}

bool Info::eventFilter(QObject *objekt, QEvent *e)
{
    // Returning true ends the move at the rule, so mouseMoveEvent never sees it and whatever
    // highlight is set stays while the pointer crosses the line.
    if (objekt == m_trennlinie && e->type() == QEvent::MouseMove)
        return true;
    // All other objects and events get the default handling.
    return QWidget::eventFilter(objekt, e);
}
