// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HauptfensterZugang.h"

#include "Aussehen.h"
#include "Beschriftung.h"
#include "Bild.h"
#include "Antwortfeld.h"
#include "Ergebnisleiste.h"
#include "Hauptfensterteile.h"
#include "Kopfzeile.h"
#include "Panels.h"
#include "Gestaltung.h"
#include "Linie.h"
#include "Rahmen.h"
#include "Takte.h"
#include "Textfeld.h"

#include <QAccessibleWidget>

namespace {

constexpr int TakteJeSekunde = std::chrono::seconds(1) / takte::intervall::Countdown;

// The countdown bar read as a progress bar whose name is the time left.
class RestzeitZugang : public QAccessibleWidget
{
public:
    explicit RestzeitZugang(Linie *linie)
        : QAccessibleWidget(linie, QAccessible::ProgressBar)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const int x2 = static_cast<Linie *>(widget())->x2();
            return QStringLiteral("%1 Sekunden").arg(hauptfensterZugang::restSekunden(x2));
        }
        if (t == QAccessible::Description)
            return QStringLiteral("Restzeit");
        return QAccessibleWidget::text(t);
    }
};

const char *const Restzeit = "wissolantRestzeit";

QAccessibleInterface *fabrik(const QString &klasse, QObject *objekt)
{
    if (klasse == QLatin1String("Linie") && objekt && objekt->property(Restzeit).toBool())
        return new RestzeitZugang(static_cast<Linie *>(objekt));
    // A panel is a part of the window, not a window of its own: read as a
    // frame, it would be a window in the background, and screen readers
    // keep quiet about the focus inside it.
    if (klasse == QLatin1String("Rahmen") && objekt && objekt->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(objekt), QAccessible::Grouping);
    return nullptr;
}

struct Name
{
    Bild *bild;
    const char *text;
};

} // namespace

namespace hauptfensterZugang {

int restSekunden(int x2)
{
    const int takte = qMax(0, (x2 - gestaltung::BalkenLinks) / aussehen::BalkenSchritt);
    return (takte + TakteJeSekunde - 1) / TakteJeSekunde;
}

void einrichten(const Hauptfensterteile &ui)
{
    static const bool angemeldet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    Q_UNUSED(angemeldet);

    const Name knoepfe[] = {
        {ui.leiste->startBild, "Start"}, {ui.leiste->endeBild, "Ende"}, {ui.leiste->naechsteBisAcht, "nächste Aufgabe"},
        {ui.leiste->naechsteAbNeun, "nächste Aufgabe"}, {ui.leiste->highscoreBild, "Highscore"}, {ui.leiste->infosBild, "Infos"},
        {ui.leiste->spielInfosBild, "Spiel-Infos"}, {ui.leiste->cheatsBild, "Cheats"}, {ui.leiste->neuerVersuchBild, "neuer Versuch"},
        {ui.highscore->zurueck, "zurück"}, {ui.bisAcht->weiter, "weiter"}, {ui.abNeun->weiter, "weiter"},
        {ui.name->weiter, "weiter"}, {ui.bonus->bilder[0], "1"}, {ui.bonus->bilder[1], "2"}, {ui.bonus->bilder[2], "3"},
    };
    for (const Name &n : knoepfe)
        n.bild->alsKnopf(QString::fromUtf8(n.text));
    // Pictures whose lettering carries a message; the decorations, the logo
    // and the photographs of task 4 (naming them would give the answer away)
    // stay nameless.
    const Name grafiken[] = {
        {ui.leiste->richtigBild, "Richtig"}, {ui.leiste->falschBild, "Falsch"}, {ui.leiste->winnerBild, "Winner"},
        {ui.highscore->derBesteBild, "Der Beste"}, {ui.bonus->chanceBild, "Bonus-Chance"},
    };
    for (const Name &n : grafiken)
        n.bild->alsGrafik(QString::fromUtf8(n.text));
    for (const Einfuehrungspanel *panel : {ui.bisAcht, ui.abNeun}) {
        for (int k = 1; k <= aufgabenbuch::Aufgaben; ++k) {
            if (Bild *b = panel->aufgabenBilder[k - 1])
                b->alsGrafik(QString::fromUtf8(aussehen::aufgabe(k).beschriftung));
        }
    }

    ui.kopf->balken->setProperty(Restzeit, true);
    ui.feld->meldung->setAccessibleDescription(QStringLiteral("Frage"));
    ui.kopf->status->setAccessibleDescription(QStringLiteral("Status"));
    ui.kopf->spieler->setAccessibleDescription(QStringLiteral("Spieler"));
    ui.kopf->punkte->setAccessibleDescription(QStringLiteral("Punktestand"));
    ui.kopf->einsatz->setAccessibleDescription(QStringLiteral("Einsatz"));
    ui.name->namensfeld->setAccessibleName(QStringLiteral("Name"));
    ui.highscore->rekordhalter->setAccessibleName(QStringLiteral("Name"));
    ui.highscore->rekord->setAccessibleName(QStringLiteral("Punkte"));
    ui.leiste->versucheAnzeige->setAccessibleName(QStringLiteral("Versuche"));
    // A panel that takes the focus is named as it does; the introduction
    // panels are named by the task they introduce.
    ui.name->setAccessibleName(QStringLiteral("Name"));
    ui.bonus->setAccessibleName(QStringLiteral("Bonus-Chance"));
    ui.highscore->setAccessibleName(QStringLiteral("Highscore"));
}

} // namespace hauptfensterZugang
