// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

struct Form1Ui;
class QKeyEvent;
class QWidget;

// The main window's keys for playing without a mouse. Return takes the one
// obvious next step (Start, "weiter", "nächste Aufgabe", "neuer Versuch"),
// 1 to 8 answer A to H, 1 to 3 pick the bonus, the arrow keys move the focus
// like Tab, and Escape or Return closes the highscore panel. Every key acts
// only on a control that a click could reach at that moment; Q and the
// cheat console are left alone.
class Tastensteuerung : public QObject
{
    Q_OBJECT
public:
    Tastensteuerung(Form1Ui &ui, QWidget *fenster);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    bool taste(const QKeyEvent *e);
    bool naechsterSchritt();
    bool ziffer(int index);
    bool fokusWeiter(bool vor);

    Form1Ui &m_ui;
    QWidget *m_fenster;
};
