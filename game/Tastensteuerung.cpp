// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tastensteuerung.h"

#include "Abdeckung.h"
#include "Bild.h"
#include "Knopf.h"
#include "Rahmen.h"
#include "Spiel.h"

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

} // namespace

Tastensteuerung::Tastensteuerung(const Widgets &w, const Spiel &spiel, QWidget *fenster)
    : QObject(fenster)
    , m_w(w)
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
    for (Knopf *k : m_w.antworten)
        k->setTastenhilfe(true);
}

bool Tastensteuerung::vorab(const QKeyEvent *e)
{
    const int k = e->key();
    const bool lenkt = k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return || k == Qt::Key_Enter
                       || k == Qt::Key_Escape;
    QWidget *fokus = QApplication::focusWidget();
    // Typing a name is no steering by keys; leaving the field by Tab or Return is.
    if (!istTextfeld(fokus) || lenkt)
        tastenGenutzt();

    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (m_spiel.ergebnisFrisch()
        && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space || k == Qt::Key_Escape))
        return true;
    // Tab goes in screen order and never stops on the window itself, which
    // shows no frame.
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab)
        return fokusWeiter(k == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier));
    if ((k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) && !istTextfeld(fokus)
        && !(e->modifiers() & Qt::ShiftModifier))
        return pfeil(k);
    return false;
}

bool Tastensteuerung::taste(const QKeyEvent *e)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int k = e->key();

    if (m_w.highscorePanel->isVisibleTo(m_fenster)) {
        if (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter)
            return m_w.zurueck->druecke();
        return false;
    }

    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (e->isAutoRepeat())
            return true;
        return naechsterSchritt();
    case Qt::Key_Escape:
        if (e->isAutoRepeat())
            return true;
        if (m_spiel.phase() == Spiel::Phase::Sieg || m_spiel.phase() == Spiel::Phase::Niederlage)
            return m_w.ende->druecke();
        return false;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return pfeil(k);
    default:
        break;
    }
    if (k >= Qt::Key_1 && k <= Qt::Key_8 && !e->isAutoRepeat())
        return ziffer(k - Qt::Key_0);
    return false;
}

bool Tastensteuerung::naechsterSchritt()
{
    // Return on a focused answer button answers with it.
    if (auto *knopf = qobject_cast<Knopf *>(QApplication::focusWidget())) {
        if (m_fenster->isAncestorOf(knopf) && abdeckung::bedienbar(knopf)) {
            knopf->click();
            return true;
        }
    }
    for (Bild *b : m_w.schritte) {
        if (b->druecke())
            return true;
    }
    return false;
}

void Tastensteuerung::nummeriere()
{
    QList<Knopf *> reihe;
    for (Knopf *k : m_w.antworten) {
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
    if (ziffer <= 3) {
        if (m_w.bonus[ziffer - 1]->druecke())
            return true;
    }
    for (int i = 0; i < int(m_w.antworten.size()); ++i) {
        Knopf *knopf = m_w.antworten[i];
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
