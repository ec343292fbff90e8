// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cheats.h"

#include "Fenster.h"
#include "Gestaltung.h"
#include "Knopf.h"
#include "Linie.h"
#include "Spiel.h"

Cheats::Cheats(QWidget *parent)
    : QWidget(parent)
{
    // Placed wherever the window system puts new windows.
    fenster::grundform(this, Qt::Window, "Cheats", QStringLiteral("Cheats"), Breite, Hoehe);
    // The controls are built only after grundform has set up the window at Breite by Hoehe.
    baue();
}

void Cheats::baue()
{
    using namespace fenster;
    // The references fill m_anleitung and m_codes in place, so the accessors see the built
    // widgets.
    Anleitung &a = m_anleitung;
    Codes &c = m_codes;

    // Positions and sizes run fifteen to a pixel: the instruction text below ends at 120 + 6615 =
    // 6735, which is the 449 px the header gives as the right edge.
    a.titel = bild(this, "titel", "cheats_titel", false, 600, 120, 5505, 1500);
    a.screenshot = bild(this, "screenshot", "cheats_screenshot", true, 3600, 3000, 2925, 1815);

    a.text = label(this, "anleitung", 120, 1665, 6615, 1335, 11.25, gestaltung::Rot,
                   QStringLiteral("Hier sind Cheats für das Spiel aufgelistet. Um diese einzugeben, müssen sie auf "
                                  "dem Startbildschirm die Taste Q drücken. Anschließend erscheint am oberen linken "
                                  "Rand ein blauer Kasten. Dort können sie den Cheat eingeben. Achtung: Sie müssen "
                                  "die selbe Schreibweise benutzen (kleine Buchstaben)."));
    a.kastenHinweis = label(this, "kastenHinweis", 1680, 3000, 1575, 975, 9, gestaltung::Blau,
                            QStringLiteral("Dort erscheint ein Kasten, wo sie den Cheat eingeben müssen."));

    // From the note to the corner of the screenshot where the console shows.
    a.zeiger = new Linie(this);
    a.zeiger->setObjectName(QStringLiteral("zeiger"));
    a.zeiger->setFarbe(QColor(farbeAusBgr(gestaltung::Rot)));
    // From (3000, 3480), right of the note that spans 1680 to 3255 across, to (3840, 3240) inside
    // the screenshot, which starts at 3600.
    a.zeiger->setEnden(3000, 3480, 3840, 3240);

    c.ueberschrift = label(this, "codesUeberschrift", 120, 4560, 1095, 375, 14.25, gestaltung::Cyan,
                           QStringLiteral("Cheats:"));
    // Each row takes its code from Spiel::code, so the list shows the same text Spiel::code gives
    // for that look.
    c.zeilen[0] = label(this, "weihnachtsCode", 120, 4920, 5415, 375, 12, gestaltung::Cyan,
                        Spiel::code(Spiel::Thema::Weihnachten)
                            + QStringLiteral("   -   Das Spiel im Weihnachts-Design"));
    c.zeilen[1] = label(this, "geisterCode", 120, 5280, 4335, 375, 12, gestaltung::Cyan,
                        Spiel::code(Spiel::Thema::Geister) + QStringLiteral("   -   Das Spiel im Geister-Design"));
    c.zeilen[2] = label(this, "alltagCode", 120, 5640, 4455, 375, 12, gestaltung::Cyan,
                        Spiel::code(Spiel::Thema::Alltag) + QStringLiteral("   -   Das Spiel im normalen Design"));

    // The back button reaches 5640 + 495 = 6135 down, the 409 px of the header; it is handed out
    // through zurueck().
    m_zurueck = fenster::zurueck(this, 5400, 5640, 1335, 495, gestaltung::Hellcyan, QStringLiteral("zurück"));
}
