// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <unistd.h>

// The measured program's side of bench_start's memory figures, for both
// sides alike: before any widget paints, it says so to its parent (a line
// "S" on its output) and waits until the parent has read its memory (one
// byte on its input). Every screen of a run is thus seen as it is drawn,
// whatever the parent's own sampling in between catches.
class Messpunkte : public QObject
{
public:
    Messpunkte() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType())
            melden();
        return QObject::eventFilter(o, e);
    }

    static void melden()
    {
        char antwort;
        if (write(STDOUT_FILENO, "S\n", 2) == 2)
            while (read(STDIN_FILENO, &antwort, 1) < 0) {
            }
    }
};
