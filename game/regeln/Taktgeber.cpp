// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Taktgeber.h"

#include <QTimer>

QtTaktgeber::QtTaktgeber(QObject *eltern)
    : QObject(eltern)
{
    // Builds one QTimer per clock, parented to this object so Qt deletes them with it. The lambda
    // captures the index i, which is also the Uhr value that starte and stoppe cast back to int.
    for (int i = 0; i < Anzahl; ++i) {
        m_timer[i] = new QTimer(this);
        connect(m_timer[i], &QTimer::timeout, this, [this, i] {
            // While no handler has been set on tickt, a timeout does nothing.
            if (tickt)
                tickt(static_cast<Uhr>(i));
        });
    }
}

void QtTaktgeber::starte(Uhr uhr, std::chrono::milliseconds intervall)
{
    QTimer *t = m_timer[static_cast<int>(uhr)];
    t->setInterval(intervall);
    t->start();
}

void QtTaktgeber::stoppe(Uhr uhr)
{
    m_timer[static_cast<int>(uhr)]->stop();
}
