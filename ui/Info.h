// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class Beschriftung;
class Bild;
class Linie;
class QTimer;

// The about window: title, version and credits, a mail link, and a large
// link that takes turns showing the name and the address of the web site.
class Info : public QWidget
{
    Q_OBJECT
public:
    // Shows the one info window, creating it afresh if none is open.
    // `hauptfenster`: the game's window, which it belongs to.
    static Info *zeige(QWidget *hauptfenster = nullptr);
    // The open info window, or null.
    static Info *offen();

    explicit Info(QWidget *parent = nullptr);
    ~Info() override;

    // Client area: the controls reach 441 px to the right and 401 px down.
    static constexpr int Breite = 444;
    static constexpr int Hoehe = 404;

    // Hands `URL` to the desktop's default program. The answer is whether
    // the desktop took it; nobody is told when it did not.
    static bool StartURL(const QString &URL);

    void Label6_Click();
    void Label7_Click();
    void Label9_Click();
    void Timer1_Timer();

    void Label6_MouseMove();
    void Label7_MouseMove();
    void Form_MouseMove();

    Bild *Image2 = nullptr, *Image3 = nullptr;
    Beschriftung *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
                 *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    Linie *Line1 = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *objekt, QEvent *e) override;

private:
    void setupUi();
    static void setzeFett(Beschriftung *label, bool fett);
};
