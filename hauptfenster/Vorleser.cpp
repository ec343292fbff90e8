// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vorleser.h"

#include "Abdeckung.h"
#include "Beschriftung.h"
#include "Bild.h"
#include "Antwortfeld.h"
#include "Ergebnisleiste.h"
#include "Kopfzeile.h"
#include "Panels.h"
#include "Knopf.h"
#include "Rahmen.h"
#include "Spiel.h"
#include "Takte.h"
#include "Textfeld.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr int TakteJeSekunde = std::chrono::seconds(1) / takte::intervall::Countdown;

const char *const Ansage = "wissolantAnsage";

QAccessibleInterface *fabrik(const QString &klasse, QObject *objekt)
{
    // A notification: screen readers speak it when it appears, its name
    // being what it says.
    if (klasse == QLatin1String("QWidget") && objekt && objekt->property(Ansage).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(objekt), QAccessible::Notification);
    return nullptr;
}

// Texts as they are read: one line, and a sentence ends with a full stop.
QString satz(const QString &text)
{
    QString t = text.simplified();
    if (!t.isEmpty() && !t.endsWith(QLatin1Char('.')) && !t.endsWith(QLatin1Char('?'))
        && !t.endsWith(QLatin1Char('!')))
        t += QLatin1Char('.');
    return t;
}

QString name(QWidget *w)
{
    QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(w);
    return zugang ? zugang->text(QAccessible::Name) : QString();
}

bool sichtbar(const QWidget *w)
{
    return w && w->isVisible();
}

} // namespace

Vorleser::Vorleser(const Hauptfensterteile &ui, const Spiel &spiel, const Anzeige &anzeige, QWidget *fenster)
    : QObject(fenster)
    , m_ui(ui)
    , m_spiel(spiel)
    , m_fenster(fenster)
{
    static const bool angemeldet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    Q_UNUSED(angemeldet);

    // Nothing to see: one pixel in the corner under everything, drawing
    // nothing and taking neither clicks nor the focus.
    m_ansage = new QWidget(fenster);
    m_ansage->setObjectName(QStringLiteral("ansage"));
    m_ansage->setProperty(Ansage, true);
    m_ansage->setGeometry(0, 0, 1, 1);
    m_ansage->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ansage->setFocusPolicy(Qt::NoFocus);
    m_ansage->lower();
    m_ansage->hide();

    fenster->installEventFilter(this);
    m_ui.highscore->installEventFilter(this);

    // Each turn is read once the game has finished it: the signal comes
    // first, the texts it is about are written after it.
    connect(&spiel, &Spiel::neuerVersuchBegonnen, this, [this] { spaeter([this] { startbildschirm(); }); });
    connect(&anzeige, &Anzeige::panelGeoeffnet, this, [this](Anzeige::Panel p) { spaeter([this, p] { panel(p); }); });
    connect(&spiel, &Spiel::ueberspringbarGeworden, this, [this] {
        fokusAuf(sichtbar(m_ui.abNeun->weiter) ? m_ui.abNeun->weiter : m_ui.bisAcht->weiter);
    });
    connect(&spiel, &Spiel::bonusGewonnen, this,
            [this](int punkte) { sage(QStringLiteral("%1 Punkte hast du gewonnen.").arg(punkte)); });
    connect(&spiel, &Spiel::countdownBegonnen, this, [this] { spaeter([this] { frage(); }); });
    connect(&spiel, &Spiel::beantwortet, this, [this](bool richtig) {
        if (richtig)
            spaeter([this] { urteil(); });
    });
    connect(&spiel, &Spiel::niederlage, this, [this] { spaeter([this] { ende(false); }); });
    connect(&spiel, &Spiel::sieg, this, [this] { spaeter([this] { ende(true); }); });
    connect(&spiel, &Spiel::restzeitGeaendert, this, [this](int rest) {
        if (!m_spiel.laeuft(Taktgeber::Uhr::Countdown))
            return;
        for (int sekunden : Warnungen) {
            if (rest == sekunden * TakteJeSekunde)
                sage(QStringLiteral("Noch %1 Sekunden.").arg(sekunden));
        }
    });
}

void Vorleser::spaeter(std::function<void()> schritt)
{
    QTimer::singleShot(0, this, std::move(schritt));
}

void Vorleser::panel(Anzeige::Panel p)
{
    switch (p) {
    case Anzeige::Panel::Keins:
        break;
    case Anzeige::Panel::Namenseingabe:
        sage(m_ui.name->aufforderung->text());
        sage(QStringLiteral("Weiter mit Return."));
        break;
    case Anzeige::Panel::Bonus:
        sage(name(m_ui.bonus->chanceBild));
        sage(m_ui.bonus->erklaerung->text());
        sage(QStringLiteral("Wähle mit 1, 2 oder 3."));
        fokusAuf(m_ui.bonus->bilder[0]);
        break;
    case Anzeige::Panel::EinfuehrungBisAcht:
    case Anzeige::Panel::EinfuehrungAbNeun: {
        const bool zweites = p == Anzeige::Panel::EinfuehrungAbNeun;
        Rahmen *einfuehrung = zweites ? m_ui.abNeun : m_ui.bisAcht;
        // A panel that took the focus as it opened has said its task's title already.
        if (!einfuehrung->hasFocus())
            sage(m_ui.kopf->status->text());
        sage(QStringLiteral("Du spielst um %1 Punkte.").arg(m_ui.kopf->einsatz->text()));
        // Nothing to press before 'weiter' comes: the panel holds the focus,
        // and the screen reader reads the explanation in it as it comes.
        fokusAuf(einfuehrung);
        break;
    }
    }
}

bool Vorleser::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == m_ui.highscore && ereignis->type() == QEvent::Show) {
        spaeter([this] { highscore(); });
        return false;
    }
    // The welcome line, once the window is there to be listened to.
    if (objekt == m_fenster && ereignis->type() == QEvent::WindowActivate && !m_begruesst) {
        m_begruesst = true;
        if (m_spiel.phase() == Spiel::Phase::Start)
            startbildschirm();
    }
    return false;
}

void Vorleser::sage(const QString &text)
{
    const QString t = satz(text);
    if (t.isEmpty())
        return;
    if (m_teile.isEmpty() && !m_fokusDanach)
        QTimer::singleShot(0, this, &Vorleser::ausgeben);
    m_teile.append(t);
}

void Vorleser::fokusAuf(QWidget *w)
{
    if (m_teile.isEmpty() && !m_fokusDanach)
        QTimer::singleShot(0, this, &Vorleser::ausgeben);
    m_fokusDanach = w;
}

void Vorleser::ausgeben()
{
    // The control to use next, named by the screen reader after the
    // notification, or before it where it says what the notification is about.
    QWidget *ziel = m_fokusDanach;
    m_fokusDanach = nullptr;
    const bool zuerst = m_fokusZuerst;
    m_fokusZuerst = false;
    // Only for a player who steers by keys, as a screen reader's user does:
    // the focus frame shows where Return acts. Played by mouse, the screen
    // stays as it was. A control the player has gone to by now keeps the
    // focus; only a focus on nothing, on the window or on a place holder
    // moves on.
    QWidget *jetzt = QApplication::focusWidget();
    const bool frei = m_ui.feld->antworten[0]->tastenhilfe()
                      && (!jetzt || jetzt == m_fenster || !m_fenster->isAncestorOf(jetzt) || !abdeckung::bedienbar(jetzt)
                          || qobject_cast<Rahmen *>(jetzt) || jetzt == m_ui.feld->meldung);
    const auto fokus = [ziel, frei] {
        if (frei && ziel && abdeckung::bedienbar(ziel) && !ziel->hasFocus())
            ziel->setFocus(Qt::OtherFocusReason);
    };
    if (zuerst)
        fokus();
    if (!m_teile.isEmpty()) {
        // Shown anew each time: it is the appearing that is spoken.
        m_ansage->hide();
        m_ansage->setAccessibleName(m_teile.join(QLatin1Char(' ')));
        m_ansage->show();
        m_teile.clear();
    }
    if (!zuerst)
        fokus();
}

void Vorleser::highscore()
{
    sage(name(m_ui.highscore->derBesteBild));
    const QString halter = m_ui.highscore->rekordhalter->text().trimmed();
    const QString punkte = m_ui.highscore->rekord->text();
    sage(halter.isEmpty() ? QStringLiteral("%1 Punkte.").arg(punkte)
                          : QStringLiteral("%1 Punkte, von %2.").arg(punkte, halter));
    sage(QStringLiteral("Zurück mit Return."));
    fokusAuf(m_ui.highscore->zurueck);
}

void Vorleser::startbildschirm()
{
    sage(m_ui.feld->meldung->text());
    sage(QStringLiteral("Start mit Return."));
}

void Vorleser::frage()
{
    if (m_spiel.phase() != Spiel::Phase::Aufgabe)
        return;
    // The question takes the focus: the screen reader reads it, and Tab
    // goes on to the answers, which follow it. On an answer button the
    // focus would turn a Return meant for 'weiter' into an answer, should
    // the introduction close by itself just before.
    m_fokusZuerst = true;
    fokusAuf(m_ui.feld->meldung);
    QList<Knopf *> antworten;
    for (Knopf *k : m_ui.feld->antworten) {
        if (k->isVisible() && k->isEnabled() && k->taste() > 0)
            antworten.append(k);
    }
    std::sort(antworten.begin(), antworten.end(), [](const Knopf *a, const Knopf *b) { return a->taste() < b->taste(); });
    for (Knopf *k : antworten)
        sage(name(k));
}

QString Vorleser::punktestand() const
{
    return QStringLiteral("Punktestand: %1.").arg(m_ui.kopf->punkte->text());
}

void Vorleser::urteil()
{
    if (m_spiel.phase() != Spiel::Phase::Aufgabe)
        return;
    sage(QStringLiteral("Richtig! %1 Punkte gewonnen.").arg(m_ui.kopf->einsatz->text()));
    sage(punktestand());
    fokusAuf(sichtbar(m_ui.leiste->naechsteAbNeun) ? m_ui.leiste->naechsteAbNeun : m_ui.leiste->naechsteBisAcht);
}

void Vorleser::ende(bool gewonnen)
{
    if (gewonnen) {
        sage(m_ui.feld->meldung->text());
        sage(m_ui.leiste->versucheAnzeige->text() + QLatin1Char(' ') + m_ui.kopf->status->text());
    } else {
        if (sichtbar(m_ui.leiste->falschBild))
            sage(name(m_ui.leiste->falschBild));
        sage(m_ui.feld->meldung->text());
        sage(m_ui.kopf->status->text());
    }
    sage(punktestand());
    fokusAuf(m_ui.leiste->neuerVersuchBild);
}
