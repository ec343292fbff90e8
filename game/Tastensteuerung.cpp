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

Tastensteuerung::Tastensteuerung(const Widgets &w, const Spiel &spiel, QWidget *fenster)
    : QObject(fenster)
    , m_w(w)
    , m_spiel(spiel)
    , m_fenster(fenster)
{
    fenster->installEventFilter(this);
}

bool Tastensteuerung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Keys that a focused control did not take arrive here as the window's own.
    if (objekt == m_fenster && ereignis->type() == QEvent::KeyPress)
        return taste(static_cast<QKeyEvent *>(ereignis));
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
    case Qt::Key_Left:
    case Qt::Key_Up:
        return fokusWeiter(false);
    case Qt::Key_Right:
    case Qt::Key_Down:
        return fokusWeiter(true);
    default:
        break;
    }
    if (k >= Qt::Key_1 && k <= Qt::Key_8 && !e->isAutoRepeat())
        return ziffer(k - Qt::Key_1);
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

bool Tastensteuerung::ziffer(int index)
{
    if (index < 3) {
        Bild *bonus = m_w.bonus[index];
        if (bonus->druecke())
            return true;
    }
    Knopf *knopf = m_w.antworten[index];
    if (!abdeckung::bedienbar(knopf) || !m_spiel.nimmtAntwort(index))
        return false;
    knopf->click();
    return true;
}

bool Tastensteuerung::fokusWeiter(bool vor)
{
    QWidget *start = QApplication::focusWidget();
    if (!start || (start != m_fenster && !m_fenster->isAncestorOf(start)))
        start = m_fenster;
    QWidget *w = start;
    do {
        w = vor ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w != m_fenster && m_fenster->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)
            && abdeckung::bedienbar(w)) {
            w->setFocus(vor ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (w != start);
    return false;
}
