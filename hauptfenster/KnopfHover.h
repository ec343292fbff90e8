// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Gestaltung.h"
#include "KnopfLayout.h"

#include <QObject>

#include <array>

class Knopf;
class QWidget;

// The answer button under the mouse turns red. Moving over the window's free
// surface, or over a surface the window ties to ueberFlaeche() (the message
// line, the verdict and next-task pictures, the name panel), turns every
// button back to cyan; moves over anything else change nothing, so a red
// button stays red there.
class KnopfHover : public QObject
{
    Q_OBJECT
public:
    // `fenster` holds the buttons; a move over its free surface counts.
    KnopfHover(const KnopfLayout::Antworten &antworten, QWidget *fenster);

    static constexpr unsigned Ruhe = gestaltung::Cyan;
    static constexpr unsigned UnterMaus = gestaltung::Rot;

    void ueberKnopf(int index);
    void ueberFlaeche();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    KnopfLayout::Antworten m_antworten;
    QWidget *m_fenster;
};
