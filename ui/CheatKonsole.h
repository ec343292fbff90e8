// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRgb>

#include <array>

class QKeyEvent;
class QWidget;
struct Form1Ui;

// The hidden console of the main window: Q shows it, and typing one of the
// three codes into it switches the window's look at once.
class CheatKonsole : public QObject
{
    Q_OBJECT
public:
    enum class Deko { Keine, Weihnachten, Geister };

    struct Thema
    {
        const char *code;
        Deko deko;
        // Colours as 0x00BBGGRR, in the order they are set.
        unsigned label1, label2, label24, label25;
    };

    static const std::array<Thema, 3> &themen();

    // `fenster` is the main window that holds `ui`; both must outlive this.
    CheatKonsole(Form1Ui &ui, QWidget *fenster);

    // Key-down of the main window. Returns whether the key was taken.
    bool Form_KeyDown(QKeyEvent *e);
    // Runs on every change of the console's text, typed or assigned.
    void Text10_Change();

    void schliessen(bool leeren);

private:
    void wende(const Thema &thema);

    Form1Ui &m_ui;
    QWidget *m_fenster;
};
