// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMouseEvent>
#include <QRect>

// Like a push button: a click counts when the left button is pressed and
// released on the same control, so a press dragged off it clicks nothing.
class Klickerkennung
{
public:
    void druecke(const QMouseEvent *e) { m_gedrueckt = e->button() == Qt::LeftButton; }
    // Whether the release completes a click inside `flaeche`.
    bool loese(const QMouseEvent *e, const QRect &flaeche)
    {
        const bool treffer = m_gedrueckt && e->button() == Qt::LeftButton && flaeche.contains(e->position().toPoint());
        m_gedrueckt = false;
        return treffer;
    }

private:
    bool m_gedrueckt = false;
};
