// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// Gathers every control of the main window as a public raw pointer, each null until set, and adds
// two lookup tables so that code can reach a picture by its number through bild() and an answer
// button by its index through antwort(). setupUi receives the window the controls belong to. The
// control classes are only declared here, so a file that just passes these pointers around need
// not include their headers. The struct declares no destructor and so never deletes a control.
class Beschriftung;
class Bild;
class Knopf;
class Linie;
class QTimer;
class QWidget;
class Rahmen;
class Textfeld;

// Every control of the main window, named as in the window design and laid
// out in twips. Built once; the game only changes properties afterwards.
struct Form1Ui
{
    void setupUi(QWidget *Form1);

    // Image1..Image65 by number (index 0 unused); Image1..20 are the photographs.
    Bild *bild(int nummer) const { return m_bilder.at(nummer); }
    // Commanda..Commandh as 0..7.
    Knopf *antwort(int index) const { return m_antworten.at(index); }

    Bild *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr, *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr, *Image9 = nullptr, *Image10 = nullptr, *Image11 = nullptr, *Image12 = nullptr, *Image13 = nullptr, *Image14 = nullptr, *Image15 = nullptr, *Image16 = nullptr, *Image17 = nullptr, *Image18 = nullptr, *Image19 = nullptr, *Image20 = nullptr, *Image21 = nullptr, *Image22 = nullptr, *Image23 = nullptr, *Image24 = nullptr, *Image25 = nullptr, *Image26 = nullptr, *Image27 = nullptr, *Image28 = nullptr, *Image29 = nullptr, *Image30 = nullptr, *Image31 = nullptr, *Image32 = nullptr, *Image33 = nullptr, *Image34 = nullptr, *Image35 = nullptr, *Image36 = nullptr, *Image37 = nullptr, *Image38 = nullptr, *Image39 = nullptr, *Image40 = nullptr, *Image41 = nullptr, *Image42 = nullptr, *Image43 = nullptr, *Image44 = nullptr, *Image45 = nullptr, *Image46 = nullptr, *Image47 = nullptr, *Image48 = nullptr, *Image49 = nullptr, *Image50 = nullptr, *Image51 = nullptr, *Image52 = nullptr, *Image53 = nullptr, *Image54 = nullptr, *Image55 = nullptr, *Image56 = nullptr, *Image57 = nullptr, *Image58 = nullptr, *Image59 = nullptr, *Image60 = nullptr, *Image61 = nullptr, *Image62 = nullptr, *Image63 = nullptr, *Image64 = nullptr, *Image65 = nullptr;
    // The numbering has gaps: there are no fields for Label3 to Label6, Label11, Label12 or
    // Label16.
    Beschriftung *Label1 = nullptr, *Label2 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr;
    Knopf *Commanda = nullptr, *Commandb = nullptr, *Commandc = nullptr, *Commandd = nullptr, *Commande = nullptr, *Commandf = nullptr, *Commandg = nullptr, *Commandh = nullptr;
    Textfeld *Text9 = nullptr, *Text10 = nullptr, *Text12 = nullptr, *Text14 = nullptr, *Text15 = nullptr;
    Linie *Line1 = nullptr;
    Rahmen *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr;
    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer3 = nullptr, *Timer4 = nullptr, *Timer5 = nullptr;

private:
    // 66 slots so that Image65 sits at index 65 with no shift; at() throws std::out_of_range past
    // that, e.g. for bild(66). The braces start every slot as nullptr.
    std::array<Bild *, 66> m_bilder{};
    // One slot per answer button; antwort(8) or antwort(-1) throws std::out_of_range.
    std::array<Knopf *, 8> m_antworten{};
};
