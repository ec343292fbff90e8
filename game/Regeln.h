// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class Beschriftung;
class Bild;
class Knopf;
class Rahmen;

// The rules window: the idea of the game on its main page, and two panels,
// the points per task and the rules on time, highscore and bonus.
class Regeln : public QWidget
{
    Q_OBJECT
public:
    // Shows the one rules window, creating it afresh if none is open.
    // `hauptfenster`: the game's window, which it belongs to.
    static Regeln *zeige(QWidget *hauptfenster = nullptr);
    static Regeln *offen();

    explicit Regeln(QWidget *parent = nullptr);

    // Client area: the panels reach 465 px to the right and 417 px down.
    static constexpr int Breite = 467;
    static constexpr int Hoehe = 417;

    void Label4_Click();
    void Label23_Click();
    void Label22_Click();
    void Label24_Click();
    void Command1_Click();

    Bild *Image1 = nullptr, *Image2 = nullptr;
    Beschriftung *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label23 = nullptr;
    Knopf *Command1 = nullptr;

    Rahmen *Frame1 = nullptr;
    Beschriftung *Label5 = nullptr, *Label21 = nullptr, *Label22 = nullptr;
    // Label6..Label20, the points of tasks 1..15.
    Beschriftung *punkte(int aufgabe) const { return m_punkte[aufgabe - 1]; }

    Rahmen *Frame2 = nullptr;
    Beschriftung *Label24 = nullptr, *Label25 = nullptr, *Label26 = nullptr, *Label27 = nullptr,
                 *Label28 = nullptr, *Label29 = nullptr, *Label30 = nullptr;

private:
    void setupUi();

    Beschriftung *m_punkte[15] = {};
};
