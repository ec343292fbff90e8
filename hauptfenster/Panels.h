// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Aufgabenbuch.h"
#include "Bauteile.h"
#include "Rahmen.h"

#include <QPointer>

#include <array>

class Beschriftung;
class Bild;
class Textfeld;

// A panel of the main window: it opens at one place over the game and
// covers the task behind it.
class Panel : public Rahmen
{
    Q_OBJECT
public:
    Panel(QWidget *fenster, const char *name, int hoeheTwips);

    virtual void oeffnen();
    virtual void schliessen();
};

// Introduces a task: its title picture, the number of the task, what it is
// about, and later the picture that skips the rest of the introduction.
// One panel introduces the tasks the task book gives it.
class Einfuehrungspanel : public Panel
{
    Q_OBJECT
public:
    // Where the two panels differ.
    struct Form
    {
        const char *teil; // ends the name of each of its controls
        int hoehe;
        int weiterOben, weiterHoehe;
        int erklaerungLinks;
    };
    // Task k's title picture stands at `bildplaetze[k - 1]`.
    Einfuehrungspanel(QWidget *fenster, aufgabenbuch::Panel welches, const Form &form,
                      const std::array<Bildplatz, aufgabenbuch::Aufgaben> &bildplaetze);

    // Shows task k, if it is one of this panel's.
    void zeigeAufgabe(int k);
    // The rest of the introduction can be skipped.
    void zeigeWeiter();
    // Shows nothing of its task once closed.
    void schliessen() override;

    const aufgabenbuch::Panel welches;
    // Task k's picture is aufgabenBilder[k - 1]; null for the other panel's tasks.
    const std::array<Bild *, aufgabenbuch::Aufgaben> aufgabenBilder;
    Bild *const weiter;
    Beschriftung *const titel, *const erklaerung;

private:
    int m_aufgabe = 0;
};

// Asks for the player's name before an attempt.
class Namenspanel : public Panel
{
    Q_OBJECT
public:
    explicit Namenspanel(QWidget *fenster);

    Bild *const weiter;
    Beschriftung *const aufforderung;
    Textfeld *const namensfeld;

signals:
    void nameBestaetigt(const QString &name);
};

// The bonus chance before the first task: three pictures to pick from, and
// then what the pick won.
class Bonuspanel : public Panel
{
    Q_OBJECT
public:
    explicit Bonuspanel(QWidget *fenster);

    void zeigeWaehlbar(bool waehlbar);
    void zeigeGewinn(int punkte);
    // The explanation again, for a new attempt.
    void zuruecksetzen();

    Bild *const chanceBild;
    const std::array<Bild *, 3> bilder;
    Beschriftung *const erklaerung, *const gewinn, *const komma, *const oder;

signals:
    void gewaehlt();
};

// The highscore and its holder, opened from the start and end screens.
class Highscorepanel : public Panel
{
    Q_OBJECT
public:
    explicit Highscorepanel(QWidget *fenster);

    void zeigeRekord(const QString &punkte, const QString &halter);
    // What had the focus when the panel opened gets it back as it closes.
    void oeffnen() override;
    void schliessen() override;

    Bild *const derBesteBild, *const zurueck;
    Beschriftung *const nameUeberschrift, *const punkteUeberschrift;
    Textfeld *const rekordhalter, *const rekord;

private:
    QPointer<QWidget> m_oeffner;
};
