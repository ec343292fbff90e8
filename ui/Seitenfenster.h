// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Fensterart.h"
#include "Tastentabelle.h"

#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

// The side windows (rules, info, cheats) exist once each: F derives from
// Seitenfenster<F> besides QWidget. Showing one again brings the open one
// to the front; a closed one is gone and comes back from its design state.
template <typename F>
class Seitenfenster
{
public:
    // Shows the one window of its kind, creating it afresh if none is open.
    // `hauptfenster`: the game's window, which it belongs to and opens beside.
    static F *zeige(QWidget *hauptfenster = nullptr)
    {
        QPointer<F> &f = offenes();
        // Closed but not yet deleted: it must not come back with its old state.
        if (f && f->isHidden())
            delete f.data();
        if (!f) {
            f = new F;
            f->setAttribute(Qt::WA_DeleteOnClose);
            // Escape closes a side window, as it does a dialog.
            for (Qt::Key taste : tasten::tastenFuer(tasten::Ort::Seitenfenster, tasten::Aktion::Schliessen))
                QObject::connect(new QShortcut(QKeySequence(taste), f), &QShortcut::activated, f, &QWidget::close);
        } else {
            f->raise();
        }
        fensterart::zeigeSeitenfenster(f, hauptfenster);
        f->activateWindow();
        return f;
    }

    // The open window of its kind, or null.
    static F *offen()
    {
        const QPointer<F> &f = offenes();
        return f && !f->isHidden() ? f.data() : nullptr;
    }

private:
    static QPointer<F> &offenes()
    {
        static QPointer<F> f;
        return f;
    }
};
