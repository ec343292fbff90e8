// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Gestaltung.h"
#include "KnopfLayout.h"

#include <QObject>

#include <array>

class Beschriftung;
class Bild;
class Knopf;
class QWidget;
class Rahmen;

// The answer button under the mouse turns red. Moving over the window's free
// surface, the message line, the verdict and next-task pictures or the name
// panel turns every button back to cyan; moves over anything else change
// nothing, so a red button stays red there.
class KnopfHover : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        KnopfLayout::Antworten antworten;
        // The surfaces that turn every button back to cyan, beside the window's own.
        Beschriftung *meldung;
        std::array<Bild *, 4> bilder;
        Rahmen *namePanel;
    };

    KnopfHover(const Widgets &w, QWidget *fenster);

    static constexpr unsigned Ruhe = gestaltung::Cyan;
    static constexpr unsigned UnterMaus = gestaltung::Rot;

    void ueberKnopf(int index);
    void ueberFlaeche();

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    Widgets m_w;
    QWidget *m_fenster;
};
