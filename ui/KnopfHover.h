// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Gestaltung.h"

#include <QObject>

struct Form1Ui;
class QWidget;

// The answer button under the mouse turns red. Moving over the window's free
// surface, the message line, the verdict and next-task pictures or the name
// panel turns every button back to cyan; moves over anything else change
// nothing, so a red button stays red there.
class KnopfHover : public QObject
{
    Q_OBJECT
public:
    KnopfHover(const Form1Ui &ui, QWidget *fenster);

    static constexpr unsigned Ruhe = gestaltung::Cyan;
    static constexpr unsigned UnterMaus = gestaltung::Rot;

    void ueberKnopf(int index);
    void ueberFlaeche();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    const Form1Ui &m_ui;
    QWidget *m_fenster;
};
