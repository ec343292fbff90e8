// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Aufgabenfolge;
class Fragenziehung;
class Versuch;
class Zufall;
struct Form1Ui;
struct Spielstand;

// The two panels before task 1: the player's name, then the bonus chance,
// whose end starts the attempt.
class Anmeldung : public QObject
{
    Q_OBJECT
public:
    Anmeldung(Form1Ui &ui, Spielstand &stand, Zufall &zufall, Versuch &versuch, Fragenziehung &ziehung,
              Aufgabenfolge &aufgaben);

    // Called for every key that types into the name field, before it takes effect.
    void beiNamensTaste(std::function<void()> handler) { m_namensTaste = std::move(handler); }

    void namensTaste();    // Text12
    void bestaetige();     // Image50
    void bonusGewaehlt();  // Image51..Image53
    void tick();           // Timer4

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void beendeBonus();
    void eingefuegt(const QString &neu);

    Form1Ui &m_ui;
    Spielstand &m_stand;
    Zufall &m_zufall;
    Versuch &m_versuch;
    Fragenziehung &m_ziehung;
    Aufgabenfolge &m_aufgaben;
    std::function<void()> m_namensTaste;
    QString m_vorher; // the name field's text before the event in progress
};
