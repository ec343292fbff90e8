// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KnopfHover.h"

#include "Beschriftung.h"
#include "Bild.h"
#include "Form1Ui.h"
#include "Knopf.h"
#include "Rahmen.h"
#include "Twips.h"

#include <QMouseEvent>

KnopfHover::KnopfHover(const Form1Ui &ui, QWidget *fenster)
    : QObject(fenster)
    , m_ui(ui)
    , m_fenster(fenster)
{
    for (int i = 0; i < 8; ++i)
        connect(ui.antwort(i), &Knopf::mausBewegt, this, [this, i] { ueberKnopf(i); });
    connect(ui.Label1, &Beschriftung::mausBewegt, this, &KnopfHover::ueberFlaeche);
    for (Bild *b : {ui.Image40, ui.Image41, ui.Image42, ui.Image43})
        connect(b, &Bild::mausBewegt, this, &KnopfHover::ueberFlaeche);
    connect(ui.Frame4, &Rahmen::mausBewegt, this, &KnopfHover::ueberFlaeche);
    fenster->installEventFilter(this);
}

void KnopfHover::ueberKnopf(int index)
{
    const QColor rot(farbeAusBgr(UnterMaus));
    const QColor cyan(farbeAusBgr(Ruhe));
    m_ui.antwort(index)->setFarbe(rot);
    for (int i = 0; i < 8; ++i) {
        if (i != index && m_ui.antwort(i)->farbe() == rot)
            m_ui.antwort(i)->setFarbe(cyan);
    }
}

void KnopfHover::ueberFlaeche()
{
    const QColor rot(farbeAusBgr(UnterMaus));
    for (int i = 0; i < 8; ++i) {
        if (m_ui.antwort(i)->farbe() == rot)
            m_ui.antwort(i)->setFarbe(QColor(farbeAusBgr(Ruhe)));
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
