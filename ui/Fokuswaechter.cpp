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
    case QEvent::Hide: {
        // Before the toolkit passes a focus inside the closing panel on to
        // whatever comes next in the Tab chain.
        QWidget *panel = static_cast<QWidget *>(objekt);
        QWidget *fokus = m_fenster->focusWidget();
        if (fokus && (fokus == panel || panel->isAncestorOf(fokus)))
            ersatz(nullptr, panel)->setFocus(Qt::OtherFocusReason);
        pruefe();
        break;
    }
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
    // The panel that has just opened over the focus, which lies on top, or
    // one still open: a screen reader then names the panel the player is
    // in, not the bare window. The window's keys reach it all the same.
    if (geoeffnet)
        return geoeffnet;
    for (Rahmen *panel : m_fenster->findChildren<Rahmen *>()) {
        if (panel != ohne && panel->isVisibleTo(m_fenster) && !abdeckung::verdeckt(panel, ohne))
            return panel;
    }
    return m_fenster;
}

void Fokuswaechter::pruefe(QWidget *geoeffnet)
{
    if (m_prueft)
        return;
    m_prueft = true;
    for (const Steuerung &s : m_steuerungen) {
        if (s.w)
            s.w->setFocusPolicy(abdeckung::verdeckt(s.w) ? Qt::NoFocus : s.politik);
    }

    QWidget *fokus = m_fenster->focusWidget();
    const bool unbrauchbar = fokus && fokus != m_fenster
                             && (abdeckung::verdeckt(fokus) || !fokus->isVisibleTo(m_fenster));
    QWidget *feld = geoeffnet ? ersteIn(geoeffnet) : nullptr;
    if (feld && !(fokus && geoeffnet->isAncestorOf(fokus)))
        feld->setFocus(Qt::OtherFocusReason);
    else if (unbrauchbar)
        ersatz(geoeffnet)->setFocus(Qt::OtherFocusReason);
    m_prueft = false;
}
