// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Anzeige.h"
#include "Spiel.h"

#include "Hauptfensterteile.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QWidget;

// What a screen reader says without being asked: each turn of the game
// that a sighted player takes in at a glance (a panel opening, the question
// standing, the verdict, the end of an attempt, time running short) is put
// into words and shown as a notification, which screen readers speak as it
// appears (Orca queues it behind what it is saying). Whatever the game says
// within one pass of the event loop is one notification, read when the game
// has finished that turn.
// Where a turn leaves the keyboard focus with nothing (a panel closed, the
// answer buttons gone) and the player steers by keys, the focus goes to what
// the player is to use next,
// which the screen reader names after the notification; the question takes
// it before, as the answers that the notification lists belong to it.
class Vorleser : public QObject
{
    Q_OBJECT
public:
    Vorleser(const Hauptfensterteile &ui, const Spiel &spiel, const Anzeige &anzeige, QWidget *fenster);

    // Seconds left on the countdown when a warning is spoken.
    static constexpr int Warnungen[] = {10, 5};

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void spaeter(std::function<void()> schritt);
    void sage(const QString &text);
    void ausgeben();
    void fokusAuf(QWidget *w);

    void startbildschirm();
    void highscore();
    void panel(Anzeige::Panel p);
    void frage();
    void urteil();
    void ende(bool gewonnen);
    QString punktestand() const;

    const Hauptfensterteile m_ui;
    const Spiel &m_spiel;
    QWidget *m_fenster;
    QWidget *m_ansage;
    QStringList m_teile;
    QWidget *m_fokusDanach = nullptr;
    bool m_fokusZuerst = false;
    bool m_begruesst = false;
};
