// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A main window on a temporary settings file, with chance under the test's
// control, and the few moves a player makes, played through the window's
// own handlers.

#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "Form1.h"
#include "Form1Ui.h"
#include "Fragenkatalog.h"
#include "Knopf.h"
#include "Linie.h"
#include "Rahmen.h"
#include "Textfeld.h"
#include "Twips.h"
#include "SkriptZufall.h"
#include "Spielzug.h"
#include "Zufall.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// Stake ranges and id pools of the fifteen tasks, written out from the
// game's rules, not taken from the code under test.
struct Aufgabenziehung
{
    int einsatzN, einsatzA, idN, idA;
};
inline constexpr Aufgabenziehung Ziehung[16] = {
    {0, 0, 0, 0},
    {11, 5, 40, 1},   {6, 10, 20, 21},   {11, 10, 20, 41}, {6, 15, 20, 61},  {21, 10, 20, 81},
    {11, 20, 20, 101}, {31, 10, 20, 121}, {21, 20, 20, 141}, {41, 10, 20, 161}, {31, 20, 20, 181},
    {31, 30, 20, 201}, {51, 30, 20, 221}, {51, 40, 20, 241}, {61, 50, 20, 261}, {101, 100, 20, 281},
};

using spielzug::falscherKnopf;
using spielzug::rechterKnopf;

class Spieltisch
{
public:
    Spieltisch() { oeffne(); }

    QString datei() const { return m_ordner.filePath(QStringLiteral("Wissolant.wso")); }

    // A new window on the same file, as after a restart of the program.
    void oeffne()
    {
        f.reset();
        f = std::make_unique<Form1>(datei(), zufall);
        f->show();
    }

    Form1Ui &ui() { return f->form(); }
    Spielstand &stand() { return f->stand(); }

    QByteArray bytes() const
    {
        QFile d(datei());
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
    }
    void schreibe(const QByteArray &inhalt) const
    {
        QFile d(datei());
        if (d.open(QIODevice::WriteOnly | QIODevice::Truncate))
            d.write(inhalt);
    }

    // Start picture, name, bonus pick and the five bonus ticks: task 1's
    // panel is open afterwards. An empty `name` confirms the field as it is.
    void starte(const QString &name, int bonus, int punkte, int buttons, int id)
    {
        f->Image37_Click();
        if (!name.isNull()) {
            ui().Text12->setText(name);
        }
        f->Image50_Click();
        zufall.lege(bonus, 3, 1);
        f->Image51_Click();
        zufall.lege(punkte, 11, 5);
        zufall.lege(buttons, 8, 1);
        zufall.lege(id, 40, 1);
        for (int i = 0; i < 5; ++i)
            f->Timer4_Timer();
    }

    // Lets the open intro panel run its seven seconds.
    void panelAbwarten() { spielzug::panelAbwarten(*f); }

    // Clicks the next-task picture with the draws of the task it prepares.
    void naechste(int punkte, int buttons, int buttons2, int id)
    {
        const int k = stand().Fragen.wert();
        zufall.lege(punkte, Ziehung[k].einsatzN, Ziehung[k].einsatzA);
        zufall.lege(buttons, 8, 1);
        if (k == 14)
            zufall.lege(buttons2, 2, 1);
        if (k == 15)
            zufall.lege(buttons2, 4, 3);
        zufall.lege(id, Ziehung[k].idN, Ziehung[k].idA);
        k <= 8 ? f->Image42_Click() : f->Image43_Click();
    }

    void klicke(int knopf) { spielzug::klicke(*f, knopf); }
    void richtig() { klicke(rechterKnopf(stand().ZufallFrage.wert())); }
    void falsch() { klicke(falscherKnopf(stand().ZufallFrage.wert())); }

    // Plays right answers until task `bis` is open and its countdown runs;
    // every task takes the lowest id of its pool and the lowest stake.
    void spieleBis(int bis)
    {
        panelAbwarten();
        while (stand().Fragen.wert() < bis) {
            richtig();
            const int k = stand().Fragen.wert();
            naechste(Ziehung[k].einsatzA, 1, k == 15 ? 3 : 1, Ziehung[k].idA);
            panelAbwarten();
        }
    }

    // Task k open with question `id` on show and its countdown running.
    void oeffneAufgabe(int k, int id) { spielzug::oeffneAufgabe(*f, zufall, k, id); }

    SkriptZufall zufall;
    std::unique_ptr<Form1> f;

private:
    QTemporaryDir m_ordner;
};

inline QColor farbe(unsigned bgr)
{
    return QColor(farbeAusBgr(bgr));
}
