// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Tempo.h"

#include <QWidget>

#include <functional>

class Bild;
class Bildfeld;
class Klang;
class QTimer;
class Zufall;

// The splash: the maker's logo, 'Present', the title phrase and the game's
// name one after another on a timeline of whole seconds, the first three
// erased block by block, then the start picture 'zum Spiel'.
class Intro : public QWidget
{
    Q_OBJECT
public:
    // `zufall` and `klang` must outlive the window.
    Intro(Zufall &zufall, Klang &klang, Tempo tempo = {}, QWidget *parent = nullptr);
    ~Intro() override;

    // Outer size; the window has no frame, so this is also its inside.
    static constexpr int BreiteTwips = 8265;
    static constexpr int HoeheTwips = 5610;

    Bildfeld *macherLogo;
    Bildfeld *presentBild;
    Bildfeld *titelspruch;
    Bildfeld *spielname;
    Bild *zumSpielBild;
    QTimer *sekundenTakt;

    int introTakt() const { return m_introTakt; }
    // Whether a dissolve is still being shown.
    bool blendetAus() const;

    void sekunde();
    void zumSpielGeklickt();

signals:
    // The start picture was clicked: the main window is to be shown now,
    // before the splash closes.
    void hauptfensterZeigen();

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void ausblenden(Bildfeld *Pic, qint16 Stil, qint16 Blocks, std::chrono::milliseconds dauer,
                    std::function<void()> danach);
    void klangAnhalten();
    // Starts the clip and reads the pictures that are not seen yet.
    void erstesBildGezeigt();

    Zufall &m_zufall;
    Klang &m_klang;
    Tempo m_tempo;
    int m_introTakt = 0;
    bool m_klangAus = false;
    bool m_erstesBildGezeigt = false;
    bool m_verlassen = false;
};
