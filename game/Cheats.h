// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class Beschriftung;
class Bild;
class Knopf;
class Linie;

// Lists the codes of the cheat console and shows where the console appears.
class Cheats : public QWidget
{
    Q_OBJECT
public:
    // Shows the one cheats window, creating it afresh if none is open.
    // `hauptfenster`: the game's window, which it belongs to.
    static Cheats *zeige(QWidget *hauptfenster = nullptr);
    static Cheats *offen();

    explicit Cheats(QWidget *parent = nullptr);

    // Client area: the controls reach 449 px to the right and 409 px down.
    static constexpr int Breite = 454;
    static constexpr int Hoehe = 412;

    void Command1_Click();

    Bild *Image1 = nullptr, *Image2 = nullptr;
    Beschriftung *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
                 *Label6 = nullptr;
    Linie *Line1 = nullptr;
    Knopf *Command1 = nullptr;

private:
    void setupUi();
};
