// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <tuple>

class Spiel;

// What the main window shows of the game: the panels over it, which answer
// buttons stand and take clicks, the verdict pictures, the picture that
// leads on, the photograph, the countdown bar and the texts of its two
// lines. It listens to the game in the very call in which something
// happens, so the screen follows each step in the game's own order.
class Anzeige : public QObject
{
    Q_OBJECT
public:
    // The panels that lie over the game while open. `Keins` is no panel: no
    // next-task picture shows. Each introduction panel has one of its own.
    enum class Panel { Keins, Namenseingabe, Bonus, EinfuehrungBisAcht, EinfuehrungAbNeun };
    Q_ENUM(Panel)

    struct Stand
    {
        QString meldung;            // the long line: welcome, question, taunt
        QString status;             // the title line
        int knoepfeSichtbar = 0;    // bit i = answer button i, A..H
        int knoepfeBedienbar = 0;
        bool richtig = false;       // the verdict pictures
        bool falsch = false;
        Panel weiter = Panel::Keins; // the introduction panel the shown next-task picture opens
        int foto = 0;               // 1..20, 0: none
        bool balken = false;        // the countdown bar
        bool bonusWaehlbar = true;  // the three bonus pictures take a click
    };

    explicit Anzeige(const Spiel &spiel, QObject *eltern = nullptr);

    const Stand &stand() const { return m_stand; }

    static const QString &willkommen();
    static const QString &naechsterVersuch();
    static const QString &spruchText(int spruch); // 1..5
    static const QString &zeitmeldung();
    static const QString &verloren();
    static const QString &siegText();
    static const QString &versucheText();
    // 0..4: full and yellow, then the four warmer colours as the countdown runs down.
    static int farbstufe(int restTakte);

signals:
    void meldungGeaendert(const QString &text);
    void statusGeaendert(const QString &text);
    void panelGeoeffnet(Anzeige::Panel panel);
    void panelGeschlossen(Anzeige::Panel panel);
    // Bits 0..7 stand for the buttons A..H.
    void knoepfeGeaendert(int sichtbar, int bedienbar);
    void urteilGeaendert(bool richtig, bool falsch);
    void weiterGeaendert(Anzeige::Panel panel);
    void fotoGeaendert(int foto);
    void balkenSichtbarGeaendert(bool sichtbar);
    // The countdown bar: ticks left and its colour step.
    void balkenGeaendert(int restTakte, int farbstufe);
    void bonusWaehlbarGeaendert(bool waehlbar);

private:
    void aufgabeGestellt(int aufgabe);
    void beantwortet(bool richtig);
    void niederlage();
    void sieg();
    void neuerVersuch();

    void oeffne(Panel panel);
    void schliesse();
    void setzeMeldung(const QString &text);
    void setzeStatus(const QString &text);
    void setzeKnoepfe(int sichtbar, int bedienbar);
    void setzeUrteil(bool richtig, bool falsch);
    // Stores `werte` in `felder` and tells the window, where that changed
    // them: the window hears of a change only, not of every step that leaves
    // a thing as it is. Values told together are stored together.
    template <typename... T>
    void setze(std::tuple<T &...> felder, void (Anzeige::*signal)(T...), T... werte)
    {
        if (felder == std::tie(werte...))
            return;
        felder = std::tie(werte...);
        emit(this->*signal)(werte...);
    }
    template <typename T>
    void setze(T &feld, void (Anzeige::*signal)(T), T wert)
    {
        setze(std::tie(feld), signal, wert);
    }

    const Spiel &m_spiel;
    Stand m_stand;
    Panel m_offen = Panel::Keins;
};
