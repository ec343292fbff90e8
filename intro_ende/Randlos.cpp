// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Randlos.h"

#include "Twips.h"

#include <QWidget>

void randlosEinrichten(QWidget *fenster, const char *name, const QString &titel, int breiteTwips, int hoeheTwips)
{
    fenster->setObjectName(QLatin1String(name));
    fenster->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    fenster->setWindowTitle(titel);
    // A splash-type window does not count as open when Qt decides whether
    // the last window has closed; these ones keep the process alive.
    fenster->setAttribute(Qt::WA_QuitOnClose);
    fenster->setFixedSize(twips::px(breiteTwips), twips::px(hoeheTwips));
}
