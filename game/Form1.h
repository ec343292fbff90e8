#pragma once

#include "Form1Ui.h"
#include "Rekordbuch.h"
#include "Spielstand.h"

#include <QWidget>

class Zufall;

// The game's main window. It owns the form, the game state and the timers,
// and wires the events to the classes that carry the game.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    // `einstellungsDatei` is the full path of "Wissolant.wso"; `zufall` is
    // the source of every draw and must outlive the window.
    Form1(const QString &einstellungsDatei, Zufall &zufall, QWidget *parent = nullptr);
    ~Form1() override;

    Form1Ui &form() { return ui; }
    Spielstand &stand() { return m_stand; }
    const Rekordbuch &rekordbuch() const { return m_rekordbuch; }

    // Client area: the controls reach 697 px to the right and 468 px down.
    static constexpr int Breite = 700;
    static constexpr int Hoehe = 476;

    // Start screen.
    void Image37_Click();
    void Image45_Click();
    void Image47_Click();
    void Image48_Click();
    void Image49_Click();
    void Image55_Click();
    void Image64_Click();

    // Hides the cheat console; `leeren` also discards what was typed.
    void konsoleSchliessen(bool leeren);

signals:
    // The window is being left (exit picture, close button, system menu):
    // time to show the closing window.
    void verlassen();

protected:
    void closeEvent(QCloseEvent *e) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray &typ, void *nachricht, qintptr *ergebnis) override;
#endif

private:
    void laden();
    void verbinden();
    static void panelSchliessen(QWidget *panel);
    static void panelOeffnen(QWidget *panel);

    Form1Ui ui;
    Spielstand m_stand;
    Rekordbuch m_rekordbuch;
    Zufall &m_zufall;
    bool m_verlassen = false;
};
