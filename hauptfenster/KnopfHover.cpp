// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KnopfHover.h"

#include "Knopf.h"
#include "Twips.h"

#include <QMouseEvent>

KnopfHover::KnopfHover(const KnopfLayout::Antworten &antworten, QWidget *fenster)
    : QObject(fenster)
    , m_antworten(antworten)
    , m_fenster(fenster)
{
    for (int i = 0; i < int(antworten.size()); ++i)
        connect(antworten[i], &Knopf::mausBewegt, this, [this, i] { ueberKnopf(i); });
    fenster->installEventFilter(this);
}

void KnopfHover::ueberKnopf(int index)
{
    const QColor rot(farbeAusBgr(UnterMaus));
    const QColor cyan(farbeAusBgr(Ruhe));
    m_antworten[index]->setFarbe(rot);
    for (int i = 0; i < int(m_antworten.size()); ++i) {
        if (i != index && m_antworten[i]->farbe() == rot)
            m_antworten[i]->setFarbe(cyan);
    }
}

void KnopfHover::ueberFlaeche()
{
    const QColor rot(farbeAusBgr(UnterMaus));
    for (Knopf *k : m_antworten) {
        if (k->farbe() == rot)
            k->setFarbe(QColor(farbeAusBgr(Ruhe)));
    }
}

bool KnopfHover::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // A move reaches the window itself either over its free surface or
    // passed up from a control that left it unhandled; only the first
    // counts as the free surface.
    if (objekt == m_fenster && ereignis->type() == QEvent::MouseMove) {
        const auto *maus = static_cast<QMouseEvent *>(ereignis);
        if (!m_fenster->childAt(maus->position().toPoint()))
            ueberFlaeche();
    }
    return false;
}
