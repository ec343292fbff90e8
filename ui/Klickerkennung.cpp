// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Klickerkennung.h"

#include <QMouseEvent>
#include <QWidget>

Klickerkennung::Klickerkennung(QWidget *steuerelement, std::function<void()> geklickt, std::function<void()> bewegt)
    : QObject(steuerelement)
    , m_steuerelement(steuerelement)
    , m_geklickt(std::move(geklickt))
    , m_bewegt(std::move(bewegt))
{
    // The filter's parent is the control, so it is deleted along with it.
    steuerelement->installEventFilter(this);
}

bool Klickerkennung::eventFilter(QObject *o, QEvent *e)
{
    if (o != m_steuerelement)
        return false;
    switch (e->type()) {
    // The second press of a double click is a press like the first.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Only a left press arms the click; a right press in between disarms it, so a left press,
        // then a right press, then a left release clicks nothing.
        m_gedrueckt = static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton;
        e->accept();
        return true;
    case QEvent::MouseButtonRelease: {
        const auto *m = static_cast<QMouseEvent *>(e);
        // rect() is in the control's own coordinates, so a release dragged off the control is no
        // click.
        const bool treffer = m_gedrueckt && m->button() == Qt::LeftButton
                             && m_steuerelement->rect().contains(m->position().toPoint());
        m_gedrueckt = false;
        e->accept();
        if (treffer)
            m_geklickt();
        return true;
    }
    case QEvent::MouseMove:
        e->accept();
        m_bewegt();
        return true;
    default:
        // Every other event goes on to the control unchanged.
        return false;
    }
}
