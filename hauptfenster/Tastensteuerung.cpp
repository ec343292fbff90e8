// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tastensteuerung.h"

#include "Antwortfeld.h"
#include "Ergebnisleiste.h"
#include "Panels.h"

#include "Abdeckung.h"
#include "Bild.h"
#include "Knopf.h"
#include "Rahmen.h"
#include "Spiel.h"
#include "Tastentabelle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace {

QRect platz(const QWidget *w, const QWidget *fenster)
{
    return {w->mapTo(fenster, QPoint()), w->size()};
}

// Reading order: top to bottom, and left to right within the same height.
bool davor(const QRect &a, const QRect &b)
{
    if (a.top() != b.top())
        return a.top() < b.top();
    return a.left() < b.left();
}

bool istTextfeld(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) != nullptr;
}

// Typing a name is no steering by keys; leaving the field by Tab or Return,
// or throwing the offered name away by Escape, is.
bool steuertImFeld(const QKeyEvent &e)
{
    switch (tasten::aktion(tasten::Ort::Textfeld, e)) {
    case tasten::Aktion::Schritt:
    case tasten::Aktion::Fokusfolge:
    case tasten::Aktion::Leeren:
        return true;
    default:
        return false;
    }
}

// Tab goes forward, Shift+Tab (Backtab on some keyboards) back.
bool vorwaerts(const QKeyEvent &e)
{
    return e.key() == Qt::Key_Tab && !(e.modifiers() & Qt::ShiftModifier);
}

} // namespace

Tastensteuerung::Tastensteuerung(const Hauptfensterteile &teile, const Spiel &spiel, QWidget *fenster)
    : QObject(fenster)
    , m_teile(teile)
    , m_schritte{teile.bisAcht->weiter, teile.abNeun->weiter, teile.name->weiter, teile.leiste->naechsteBisAcht,
                 teile.leiste->naechsteAbNeun, teile.leiste->neuerVersuchBild, teile.leiste->startBild}
    , m_spiel(spiel)
    , m_fenster(fenster)
{
    // Keys are seen before the focused control takes them: the arrow keys
    // would move a button's focus along the creation order, and a picture
    // button would take Return on a result screen that has only just appeared.
    qApp->installEventFilter(this);
}

bool Tastensteuerung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (ereignis->type() != QEvent::KeyPress)
        return false;
    auto *e = static_cast<QKeyEvent *>(ereignis);
    // A key goes first to the focused control, then up through its parents
    // as long as none takes it.
    QWidget *fokus = QApplication::focusWidget();
    const QObject *erster = fokus && m_fenster->isAncestorOf(fokus) ? fokus : static_cast<QObject *>(m_fenster);
    if (objekt == erster && vorab(e))
        return true;
    if (objekt == m_fenster)
        return taste(e); // keys that no control took
    return false;
}

void Tastensteuerung::tastenGenutzt()
{
    if (m_tastenGenutzt)
        return;
    m_tastenGenutzt = true;
    for (Knopf *k : m_teile.feld->antworten)
        k->setTastenhilfe(true);
}

bool Tastensteuerung::vorab(const QKeyEvent *e)
{
    QWidget *fokus = QApplication::focusWidget();
    if (!istTextfeld(fokus) || steuertImFeld(*e))
        tastenGenutzt();

    using tasten::Aktion, tasten::Ort;
    if (m_spiel.ergebnisFrisch() && tasten::aktion(Ort::Ergebnisruhe, *e) == Aktion::Abwarten)
        return true;
    switch (tasten::aktion(Ort::Hauptfenster, *e)) {
    case Aktion::Fokusfolge:
        // Tab goes in screen order and never stops on the window itself,
        // which shows no frame.
        return fokusWeiter(vorwaerts(*e));
    case Aktion::Fokuspfeil:
        // A text field moves its cursor by the arrows, and anything focused
        // may take Shift and an arrow for itself; what it leaves comes back
        // to the window.
        if (!istTextfeld(fokus) && !(e->modifiers() & Qt::ShiftModifier))
            return pfeil(e->key());
        return false;
    default:
        return false;
    }
}

bool Tastensteuerung::taste(const QKeyEvent *e)
{
    using tasten::Aktion, tasten::Ort;
    // While the highscore panel is open the window's other keys rest (Tab
    // and the arrows are seen before, Q after).
    if (m_teile.highscore->isVisibleTo(m_fenster))
        return tasten::aktion(Ort::Highscore, *e) == Aktion::Zurueck && m_teile.highscore->zurueck->druecke();

    auto *knopf = qobject_cast<Knopf *>(QApplication::focusWidget());
    if (knopf && m_fenster->isAncestorOf(knopf) && abdeckung::bedienbar(knopf)
        && tasten::aktion(Ort::Antwortknopf, *e) == Aktion::Druecken) {
        knopf->click();
        return true;
    }
    if ((m_spiel.phase() == Spiel::Phase::Sieg || m_spiel.phase() == Spiel::Phase::Niederlage)
        && tasten::aktion(Ort::Ergebnis, *e) == Aktion::Ende)
        return m_teile.leiste->endeBild->druecke();
    // A bonus picture takes its number while it can be picked; otherwise
    // the number is left to the answer buttons.
    const qsizetype bild = e->key() - Qt::Key_1;
    if (tasten::aktion(Ort::Bonuswahl, *e) == Aktion::Waehlen && bild >= 0 && bild < qsizetype(m_teile.bonus->bilder.size())
        && m_teile.bonus->bilder[bild]->druecke())
        return true;

    switch (tasten::aktion(Ort::Hauptfenster, *e)) {
    case Aktion::Schritt:
        return naechsterSchritt();
    case Aktion::Antworten:
        return ziffer(e->key() - Qt::Key_0);
    case Aktion::Fokuspfeil:
        return pfeil(e->key());
    default:
        return false;
    }
}

bool Tastensteuerung::naechsterSchritt()
{
    for (Bild *b : m_schritte) {
        if (b->druecke())
            return true;
    }
    return false;
}

void Tastensteuerung::nummeriere()
{
    QList<Knopf *> reihe;
    for (Knopf *k : m_teile.feld->antworten) {
        if (k->isVisibleTo(m_fenster))
            reihe.append(k);
        else
            k->setTaste(0);
    }
    std::sort(reihe.begin(), reihe.end(), [this](const Knopf *a, const Knopf *b) {
        return davor(platz(a, m_fenster), platz(b, m_fenster));
    });
    for (int i = 0; i < reihe.size(); ++i)
        reihe.at(i)->setTaste(i + 1);
}

bool Tastensteuerung::ziffer(int ziffer)
{
    for (int i = 0; i < int(m_teile.feld->antworten.size()); ++i) {
        Knopf *knopf = m_teile.feld->antworten[i];
        if (knopf->taste() != ziffer)
            continue;
        if (!abdeckung::bedienbar(knopf) || !m_spiel.nimmtAntwort(i))
            return false;
        knopf->click();
        return true;
    }
    return false;
}

namespace {

bool steuerbar(const QWidget *w, const QWidget *fenster)
{
    return w != fenster && fenster->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && abdeckung::bedienbar(w);
}

} // namespace

bool Tastensteuerung::fokusWeiter(bool vor)
{
    QList<QWidget *> reihe;
    for (QWidget *w : m_fenster->findChildren<QWidget *>()) {
        if (steuerbar(w, m_fenster))
            reihe.append(w);
    }
    if (reihe.isEmpty())
        return false;
    std::stable_sort(reihe.begin(), reihe.end(), [this](const QWidget *a, const QWidget *b) {
        return davor(platz(a, m_fenster), platz(b, m_fenster));
    });
    const qsizetype hier = reihe.indexOf(QApplication::focusWidget());
    qsizetype ziel;
    if (hier < 0)
        ziel = vor ? 0 : reihe.size() - 1;
    else
        ziel = (hier + (vor ? 1 : reihe.size() - 1)) % reihe.size();
    reihe.at(ziel)->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool Tastensteuerung::pfeil(int taste)
{
    const bool vor = taste == Qt::Key_Right || taste == Qt::Key_Down;
    QWidget *fokus = QApplication::focusWidget();
    if (!fokus || fokus == m_fenster || !m_fenster->isAncestorOf(fokus))
        return fokusWeiter(vor);
    // The nearest control that way, a step straight along counting less
    // than one to the side; at the edge the focus stays.
    const QPoint von = platz(fokus, m_fenster).center();
    QWidget *bester = nullptr;
    long kosten = std::numeric_limits<long>::max();
    for (QWidget *w : m_fenster->findChildren<QWidget *>()) {
        if (w == fokus || !steuerbar(w, m_fenster))
            continue;
        const QPoint d = platz(w, m_fenster).center() - von;
        int weg = 0, seitlich = 0;
        switch (taste) {
        case Qt::Key_Right: weg = d.x(); seitlich = d.y(); break;
        case Qt::Key_Left: weg = -d.x(); seitlich = d.y(); break;
        case Qt::Key_Down: weg = d.y(); seitlich = d.x(); break;
        default: weg = -d.y(); seitlich = d.x(); break;
        }
        if (weg <= 0)
            continue;
        const long k = long(weg) + 2L * std::abs(seitlich);
        if (k < kosten) {
            kosten = k;
            bester = w;
        }
    }
    if (!bester)
        return true;
    bester->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
