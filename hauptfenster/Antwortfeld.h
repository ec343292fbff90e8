// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KnopfLayout.h"

#include <QObject>

#include <array>

class Beschriftung;
class Bild;
class QWidget;

// The middle of the main window: the message line, which shows the question
// while a task runs, the answer buttons A to H where the layouts put them,
// and the photographs of task 4's questions.
class Antwortfeld : public QObject
{
    Q_OBJECT
public:
    explicit Antwortfeld(QWidget *fenster);

    void zeigeMeldung(const QString &text);
    void zeigeFrage(const QString &frage, const QStringList &antworten);
    // Bit i of each mask stands for button i.
    void zeigeKnoepfe(int sichtbar, int bedienbar);
    // 1-based; 0 shows none.
    void zeigeFoto(int foto);
    void ordneInnen(int wahl);
    void ordneAussen(int wahl);

    const std::array<Bild *, 20> fotos;
    Beschriftung *const meldung;
    const KnopfLayout::Antworten antworten;
};
