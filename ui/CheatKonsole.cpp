// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CheatKonsole.h"

#include "Beschriftung.h"
#include "Bild.h"
#include "Form1Ui.h"
#include "Textfeld.h"
#include "Twips.h"

#include <QKeyEvent>

const std::array<CheatKonsole::Thema, 3> &CheatKonsole::themen()
{
    static const std::array<Thema, 3> tabelle{{
        {"kerzenglanz", Deko::Weihnachten, 0x000000FF, 0x00FFFFFF, 0x00FFFFFF, 0x00FFFFFF},
        {"nebel", Deko::Geister, 0x000080FF, 0x000000FF, 0x00008000, 0x0000C000},
        // The plain look is the window's own design colours.
        {"alltag", Deko::Keine, 0x0000FF00, 0x0080FF80, 0x00008000, 0x0000C000},
    }};
    return tabelle;
}

CheatKonsole::CheatKonsole(Form1Ui &ui, QWidget *fenster)
    : QObject(fenster)
    , m_ui(ui)
    , m_fenster(fenster)
{
    connect(m_ui.Text10, &QLineEdit::textChanged, this, &CheatKonsole::Text10_Change);
}

bool CheatKonsole::Form_KeyDown(QKeyEvent *e)
{
    if (e->key() != Qt::Key_Q)
        return false;
    // A key that a focused control passed on is not the window's own key:
    // Q counts only while no control of the window holds the focus.
    const QWidget *fokus = m_fenster->focusWidget();
    if (fokus && fokus != m_fenster)
        return false;
    m_ui.Text10->show();
    e->accept();
    return true;
}

void CheatKonsole::Text10_Change()
{
    // Each test reads the text afresh: a match empties the console, and that
    // change runs this once more, nested, before the next test here.
    for (const Thema &thema : themen()) {
        if (m_ui.Text10->text() == QLatin1String(thema.code))
            wende(thema);
    }
}

void CheatKonsole::wende(const Thema &thema)
{
    const bool weihnachten = thema.deko == Deko::Weihnachten;
    const bool geister = thema.deko == Deko::Geister;
    for (int n = 56; n <= 59; ++n)
        m_ui.bild(n)->setVisible(weihnachten);
    for (int n = 60; n <= 63; ++n)
        m_ui.bild(n)->setVisible(geister);
    m_ui.Label1->setFarbe(QColor(farbeAusBgr(thema.label1)));
    m_ui.Label2->setFarbe(QColor(farbeAusBgr(thema.label2)));
    m_ui.Label24->setFarbe(QColor(farbeAusBgr(thema.label24)));
    m_ui.Label25->setFarbe(QColor(farbeAusBgr(thema.label25)));
    schliessen(true);
}

void CheatKonsole::schliessen(bool leeren)
{
    m_ui.Text10->hide();
    if (leeren)
        m_ui.Text10->setText(QString());
}
