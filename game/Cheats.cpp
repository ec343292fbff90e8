// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cheats.h"

#include "Fenster.h"
#include "Gestaltung.h"
#include "Knopf.h"
#include "Linie.h"
#include "Spiel.h"

namespace {
// A QPointer becomes null once the window it points to is destroyed, so it holds the one open
// cheats window or nothing.
QPointer<Cheats> s_cheats;
}

// The single window is tracked through s_cheats; the header's rule of creating afresh only when
// none is open rests on that pointer.
Cheats *Cheats::zeige(QWidget *hauptfenster)
{
    return zeigeEinmal(s_cheats, hauptfenster);
}

// Goes through the same pointer, so a window that has been destroyed is not returned.
Cheats *Cheats::offen()
{
    return nochOffen(s_cheats);
}

Cheats::Cheats(QWidget *parent)
    : QWidget(parent)
{
    // Placed wherever the window system puts new windows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Breite and Hoehe are the client area in pixels, so the fixed-size window just fits its
    // controls.
    fenster::grundform(this, "Cheats", QStringLiteral("Cheats"), Breite, Hoehe);
    setupUi();
    connect(Command1, &QPushButton::clicked, this, &Cheats::Command1_Click);
}

void Cheats::setupUi()
{
    using namespace fenster;

    // Positions and sizes here are in twips, like those of the main window; the flag differs
    // between the title and the screenshot.
    Image1 = bild(this, "Image1", "cheats_titel", false, 600, 120, 5505, 1500);
    Image2 = bild(this, "Image2", "cheats_screenshot", true, 3600, 3000, 2925, 1815);

    Label1 = label(this, "Label1", 120, 1665, 6615, 1335, 11.25, gestaltung::Rot,
                   QStringLiteral("Hier sind Cheats für das Spiel aufgelistet. Um diese einzugeben, müssen sie auf "
                                  "dem Startbildschirm die Taste Q drücken. Anschließend erscheint am oberen linken "
                                  "Rand ein blauer Kasten. Dort können sie den Cheat eingeben. Achtung: Sie müssen die "
                                  "selbe Schreibweise benutzen (kleine Buchstaben)."));
    Label3 = label(this, "Label3", 1680, 3000, 1575, 975, 9, gestaltung::Blau,
                   QStringLiteral("Dort erscheint ein Kasten, wo sie den Cheat eingeben müssen."));

    // From the note to the corner of the screenshot where the console shows.
    Line1 = new Linie(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFarbe(QColor(farbeAusBgr(gestaltung::Rot)));
    // The end points are in twips as well: from (3000, 3480), beside Label3's note, to (3840,
    // 3240) over the screenshot.
    Line1->setEnden(3000, 3480, 3840, 3240);

    Label2 = label(this, "Label2", 120, 4560, 1095, 375, 14.25, gestaltung::Cyan, QStringLiteral("Cheats:"));
    // Each cheat line takes its code from Spiel::code for one theme and appends the description,
    // so the listed codes come from the same function the game's themes are named by.
    Label4 = label(this, "Label4", 120, 4920, 5415, 375, 12, gestaltung::Cyan,
                   Spiel::code(Spiel::Thema::Weihnachten) + QStringLiteral("   -   Das Spiel im Weihnachts-Design"));
    Label6 = label(this, "Label6", 120, 5280, 4335, 375, 12, gestaltung::Cyan,
                   Spiel::code(Spiel::Thema::Geister) + QStringLiteral("   -   Das Spiel im Geister-Design"));
    Label5 = label(this, "Label5", 120, 5640, 4455, 375, 12, gestaltung::Cyan,
                   Spiel::code(Spiel::Thema::Alltag) + QStringLiteral("   -   Das Spiel im normalen Design"));

    Command1 = new Knopf(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    twips::setze(Command1, 5400, 5640, 1335, 495);
    Command1->setFarbe(QColor(farbeAusBgr(gestaltung::Hellcyan)));
    Command1->setText(QStringLiteral("zurück"));
}

void Cheats::Command1_Click()
{
    // The back button only closes the window.
    close();
}
