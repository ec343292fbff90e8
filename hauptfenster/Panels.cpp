// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Panels.h"

#include "Aussehen.h"
#include "Fenster.h"
#include "Namensanzeige.h"
#include "Namensfeld.h"
#include "Rekordbuch.h"
#include "Textfeld.h"

using namespace gestaltung;
using bauteile::textfeld;
using fenster::bild;
using fenster::label;

namespace {

// Only tasks the task book gives to this panel get a picture, numbered by k and placed at
// plaetze[k - 1]; the other slots stay null, and each picture stays hidden until zeigeAufgabe.
std::array<Bild *, aufgabenbuch::Aufgaben> aufgabenBilder(QWidget *panel, aufgabenbuch::Panel welches,
                                                          const std::array<Bildplatz, aufgabenbuch::Aufgaben> &plaetze)
{
    std::array<Bild *, aufgabenbuch::Aufgaben> bilder{};
    for (int k = 1; k <= aufgabenbuch::Aufgaben; ++k) {
        if (aufgabenbuch::aufgabe(k).panel == welches) {
            bilder[k - 1] = bauteile::nummeriertesBild(panel, "aufgabenBild", "aufgabe", k, plaetze[k - 1]);
            bilder[k - 1]->hide();
        }
    }
    return bilder;
}

// Appends the panel's suffix, so the controls of the two introduction panels get distinct object
// names.
QByteArray teilname(const char *was, const Einfuehrungspanel::Form &form)
{
    return QByteArray(was) + form.teil;
}

} // namespace

// Every panel is 10335 twips wide at PanelLinks, PanelOben; only the height differs, and it starts
// hidden.
Panel::Panel(QWidget *fenster, const char *name, int hoeheTwips)
    : Rahmen(fenster)
{
    setObjectName(QLatin1String(name));
    twips::setze(this, PanelLinks, PanelOben, 10335, hoeheTwips);
    hide();
}

void Panel::oeffnen()
{
    // Moving it back before each show puts the panel at its one place even if it was moved while
    // closed.
    twips::bewege(this, PanelLinks, PanelOben);
    show();
}

void Panel::schliessen()
{
    hide();
}

Einfuehrungspanel::Einfuehrungspanel(QWidget *fenster, aufgabenbuch::Panel welches_, const Form &form,
                                     const std::array<Bildplatz, aufgabenbuch::Aufgaben> &bildplaetze)
    : Panel(fenster, teilname("einfuehrung", form).constData(), form.hoehe)
    , welches(welches_)
    , aufgabenBilder(::aufgabenBilder(this, welches_, bildplaetze))
    , weiter(bild(this, teilname("weiter", form).constData(), "weiter", true, 8880, form.weiterOben, 1530,
                  form.weiterHoehe))
    , titel(label(this, teilname("titel", form).constData(), 120, 120, 1695, 375, 14.25, Blau, QString()))
    , erklaerung(label(this, teilname("erklaerung", form).constData(), form.erklaerungLinks, 3240, 6855, 1095, 12,
                       Rot, QString(), Qt::AlignHCenter))
{
    // The skip picture waits for zeigeWeiter.
    weiter->hide();
}

void Einfuehrungspanel::zeigeAufgabe(int k)
{
    // A task of the other panel is ignored, so its null picture slot is never touched; an earlier
    // task's picture stays shown until schliessen hides all of them.
    if (aufgabenbuch::aufgabe(k).panel != welches)
        return;
    m_aufgabe = k;
    aufgabenBilder[k - 1]->show();
    titel->setText(QStringLiteral("%1. Aufgabe").arg(k));
    // The panel's accessible name follows the task it introduces.
    setAccessibleName(aufgabenbuch::titel(k));
    erklaerung->setText(aufgabenbuch::einfuehrung(k));
    erklaerung->setFarbe(QColor(farbeAusBgr(aussehen::aufgabe(k).erklaerungsfarbe)));
}

void Einfuehrungspanel::zeigeWeiter()
{
    // m_aufgabe 0 means no task is shown, so on a closed panel the skip picture stays hidden.
    if (m_aufgabe != 0)
        weiter->show();
}

void Einfuehrungspanel::schliessen()
{
    Panel::schliessen();
    m_aufgabe = 0;
    weiter->hide();
    // The null check skips the other panel's slots.
    for (Bild *b : aufgabenBilder) {
        if (b)
            b->hide();
    }
}

Namenspanel::Namenspanel(QWidget *fenster)
    : Panel(fenster, "namePanel", 4935)
    , weiter(bild(this, "nameWeiterBild", "weiter", true, 3480, 3840, 2130, 900))
    , aufforderung(label(this, "nameAufforderung", 1080, 360, 7335, 735, 24, Gruen,
                         QStringLiteral("Bitte geben sie ihren Namen ein")))
    , namensfeld(textfeld(this, "namensfeld", 1320, 2280, 6735, 615, 24, Schwarz, Blassgruen, false,
                          Qt::AlignHCenter))
{
    // The helper is a child of the field, so it goes with it; it also puts the default name into
    // the field.
    new Namensfeld(namensfeld, Rekordbuch::unbekannt());
    // Sends the text as it stands, the untouched default included.
    connect(weiter, &Bild::geklickt, this, [this] { emit nameBestaetigt(namensfeld->text()); });
}

Bonuspanel::Bonuspanel(QWidget *fenster)
    : Panel(fenster, "bonusPanel", 4935)
    , chanceBild(bild(this, "bonusChanceBild", "bonus_chance", false, 2640, 120, 4515, 1200))
    , bilder{bild(this, "bonusBild1", "bonus1", false, 1560, 2880, 1245, 1200),
             bild(this, "bonusBild2", "bonus2", false, 4320, 2880, 1245, 1200),
             bild(this, "bonusBild3", "bonus3", false, 7560, 2880, 1245, 1200)}
    , erklaerung(label(this, "bonusErklaerung", 720, 1560, 8655, 975, 14.25, Cyan, QString(), Qt::AlignHCenter))
    , gewinn(label(this, "bonusGewinn", 120, 1560, 495, 375, 14.25, Rot, QString()))
    , komma(label(this, "bonusKomma", 3360, 3240, 255, 615, 24, Gruen, QStringLiteral(",")))
    , oder(label(this, "bonusOder", 6000, 3240, 1215, 615, 24, Gruen, QStringLiteral("oder")))
{
    // Starts with the explanation shown and the win hidden.
    zuruecksetzen();
    // Each of the three pictures raises the same signal; which one was picked is not passed on.
    for (Bild *b : bilder)
        connect(b, &Bild::geklickt, this, &Bonuspanel::gewaehlt);
}

void Bonuspanel::zeigeWaehlbar(bool waehlbar)
{
    // The picked picture goes out of use: the focus it held stays in the
    // panel rather than falling onto the bare window.
    if (!waehlbar && isAncestorOf(window()->focusWidget()))
        setFocus(Qt::OtherFocusReason);
    for (Bild *b : bilder)
        b->setEnabled(waehlbar);
}

void Bonuspanel::zeigeGewinn(int punkte)
{
    // The explanation turns left-aligned so the sentence follows the number: gewinn spans 120 to
    // 615 twips, and the explanation starts at 720.
    erklaerung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    erklaerung->setText(QStringLiteral("Punkte hast du gewonnen"));
    gewinn->setText(QString::number(punkte));
    gewinn->show();
}

void Bonuspanel::zuruecksetzen()
{
    gewinn->hide();
    // Back to centred, undoing zeigeGewinn.
    erklaerung->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    erklaerung->setText(aussehen::bonusText());
}

Highscorepanel::Highscorepanel(QWidget *fenster)
    : Panel(fenster, "highscorePanel", 4935)
    , derBesteBild(bild(this, "derBesteBild", "der_beste", false, 2160, 360, 6150, 1830))
    , zurueck(bild(this, "zurueckBild", "zurueck", true, 3600, 3960, 2835, 840))
    , nameUeberschrift(label(this, "nameUeberschrift", 240, 2280, 1335, 495, 21.75, Cyan, QStringLiteral("Name")))
    , punkteUeberschrift(label(this, "punkteUeberschrift", 4920, 2280, 1575, 495, 21.75, Blau,
                               QStringLiteral("Punkte")))
    , rekordhalter(textfeld(this, "rekordhalterAnzeige", 240, 3120, 4455, 615, RekordhalterPunkt, Cyan, Schwarz, true))
    , rekord(textfeld(this, "rekordAnzeige", 4800, 2880, 5055, 990, 48, Blau, Schwarz, true))
{
    // Closing by the back picture goes through the override below, so the focus returns too.
    connect(zurueck, &Bild::geklickt, this, &Highscorepanel::schliessen);
}

void Highscorepanel::zeigeRekord(const QString &punkte, const QString &halter)
{
    rekord->setText(punkte);
    namensanzeige::zeige(rekordhalter, halter, RekordhalterPunkt);
}

void Highscorepanel::oeffnen()
{
    // The QPointer turns null if that widget is destroyed while the panel is open.
    m_oeffner = window()->focusWidget();
    Panel::oeffnen();
}

void Highscorepanel::schliessen()
{
    Panel::schliessen();
    // The focus goes back only to an opener that still exists and is visible; otherwise it is left
    // where it is.
    if (m_oeffner && m_oeffner->isVisible())
        m_oeffner->setFocus(Qt::OtherFocusReason);
}
