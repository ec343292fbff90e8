// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HauptfensterZugang.h"

#include "Aussehen.h"
#include "Beschriftung.h"
#include "Bild.h"
#include "HauptfensterUi.h"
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

void einrichten(HauptfensterUi &ui)
{
    static const bool angemeldet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    Q_UNUSED(angemeldet);

    const Name knoepfe[] = {
        {ui.startBild, "Start"}, {ui.endeBild, "Ende"}, {ui.naechsteBisAcht, "nächste Aufgabe"},
        {ui.naechsteAbNeun, "nächste Aufgabe"}, {ui.highscoreBild, "Highscore"}, {ui.infosBild, "Infos"},
        {ui.spielInfosBild, "Spiel-Infos"}, {ui.cheatsBild, "Cheats"}, {ui.neuerVersuchBild, "neuer Versuch"},
        {ui.zurueckBild, "zurück"}, {ui.weiterBisAcht, "weiter"}, {ui.weiterAbNeun, "weiter"},
        {ui.nameWeiterBild, "weiter"}, {ui.bonusBilder[0], "1"}, {ui.bonusBilder[1], "2"}, {ui.bonusBilder[2], "3"},
    };
    for (const Name &n : knoepfe)
        n.bild->alsKnopf(QString::fromUtf8(n.text));
    // Pictures whose lettering carries a message; the decorations, the logo
    // and the photographs of task 4 (naming them would give the answer away)
    // stay nameless.
    const Name grafiken[] = {
        {ui.richtigBild, "Richtig"}, {ui.falschBild, "Falsch"}, {ui.winnerBild, "Winner"},
        {ui.derBesteBild, "Der Beste"}, {ui.bonusChanceBild, "Bonus-Chance"},
    };
    for (const Name &n : grafiken)
        n.bild->alsGrafik(QString::fromUtf8(n.text));
    for (int k = 1; k <= aufgabenbuch::Aufgaben; ++k)
        ui.aufgabenBilder[k - 1]->alsGrafik(QString::fromUtf8(aussehen::aufgabe(k).beschriftung));

    ui.countdownBalken->setProperty(Restzeit, true);
    ui.meldung->setAccessibleDescription(QStringLiteral("Frage"));
    ui.status->setAccessibleDescription(QStringLiteral("Status"));
    ui.spielerAnzeige->setAccessibleDescription(QStringLiteral("Spieler"));
    ui.punkteAnzeige->setAccessibleDescription(QStringLiteral("Punktestand"));
    ui.einsatzAnzeige->setAccessibleDescription(QStringLiteral("Einsatz"));
    ui.konsole->setAccessibleName(QStringLiteral("Konsole"));
    ui.namensfeld->setAccessibleName(QStringLiteral("Name"));
    ui.rekordhalterAnzeige->setAccessibleName(QStringLiteral("Name"));
    ui.rekordAnzeige->setAccessibleName(QStringLiteral("Punkte"));
    ui.versucheAnzeige->setAccessibleName(QStringLiteral("Versuche"));
    // A panel that takes the focus is named as it does; the introduction
    // panels are named by the task they introduce.
    ui.namePanel->setAccessibleName(QStringLiteral("Name"));
    ui.bonusPanel->setAccessibleName(QStringLiteral("Bonus-Chance"));
    ui.highscorePanel->setAccessibleName(QStringLiteral("Highscore"));
}

} // namespace hauptfensterZugang
