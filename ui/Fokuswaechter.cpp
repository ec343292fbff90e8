// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fokuswaechter.h"

#include "Abdeckung.h"
#include "Rahmen.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

Fokuswaechter::Fokuswaechter(QWidget *fenster)
    : QObject(fenster)
    , m_fenster(fenster)
{
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (w->focusPolicy() != Qt::NoFocus)
            m_steuerungen.append({w, w->focusPolicy()});
    }
    for (Rahmen *panel : fenster->findChildren<Rahmen *>())
        panel->installEventFilter(this);
    // Not for a closed window: the focus it may still hold leaves as its
    // controls are destroyed one by one, and then there is nothing to mend.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (m_fenster->isVisible())
            pruefe();
    });
    // The window itself holds the focus at first, not its first picture: its
    // own keys (Q for the console) must work on the start screen.
    fenster->setFocus(Qt::OtherFocusReason);
    pruefe();
}

bool Fokuswaechter::eventFilter(QObject *objekt, QEvent *ereignis)
{
    switch (ereignis->type()) {
    case QEvent::Show:
        pruefe(static_cast<QWidget *>(objekt));
        break;
    case QEvent::Hide:
        // The closing panel may still count as shown here; it is gone for
        // what the focus does next.
        pruefe(nullptr, static_cast<QWidget *>(objekt));
        break;
    case QEvent::Move:
        pruefe();
        break;
    default:
        break;
    }
    return false;
}

QWidget *Fokuswaechter::ersteIn(const QWidget *panel) const
{
    // A panel that asks for text is there to be typed into; any other panel
    // leaves the focus with the window, whose keys work on it.
    for (const Steuerung &s : m_steuerungen) {
        if (s.w && panel->isAncestorOf(s.w) && qobject_cast<QLineEdit *>(s.w) && abdeckung::bedienbar(s.w))
            return s.w;
    }
    return nullptr;
}

QWidget *Fokuswaechter::ersatz(QWidget *geoeffnet, const QWidget *ohne) const
{
    // The panel that has just opened over the focus, or else the topmost
    // one still open: a screen reader then names the panel the player is
    // in, not the bare window. The window's keys reach it all the same.
    if (geoeffnet)
        return geoeffnet;
    const QObjectList &kinder = m_fenster->children();
    for (auto i = kinder.crbegin(); i != kinder.crend(); ++i) {
        auto *panel = qobject_cast<Rahmen *>(*i);
        if (panel && panel != ohne && panel->isVisibleTo(m_fenster))
            return panel;
    }
    return m_fenster;
}

void Fokuswaechter::pruefe(QWidget *geoeffnet, const QWidget *geschlossen)
{
    if (m_prueft)
        return;
    m_prueft = true;
    for (const Steuerung &s : m_steuerungen) {
        if (s.w)
            s.w->setFocusPolicy(abdeckung::verdeckt(s.w, geschlossen) ? Qt::NoFocus : s.politik);
    }

    // A focus inside a closing panel moves on before the toolkit passes it
    // to whatever comes next in the Tab chain.
    QWidget *fokus = m_fenster->focusWidget();
    const bool imGeschlossenen = fokus && geschlossen && (fokus == geschlossen || geschlossen->isAncestorOf(fokus));
    const bool unbrauchbar = fokus && fokus != m_fenster
                             && (imGeschlossenen || abdeckung::verdeckt(fokus, geschlossen)
                                 || !fokus->isVisibleTo(m_fenster));
    QWidget *feld = geoeffnet ? ersteIn(geoeffnet) : nullptr;
    if (feld && !(fokus && geoeffnet->isAncestorOf(fokus)))
        feld->setFocus(Qt::OtherFocusReason);
    else if (unbrauchbar)
        ersatz(geoeffnet, geschlossen)->setFocus(Qt::OtherFocusReason);
    m_prueft = false;
}
