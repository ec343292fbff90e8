// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>
#include <QStringList>
#include <vector>

struct Quizfrage {
    int aufgabe = 0;          // task 1..15
    int kennung = 0;          // id 1..300
    QString text;             // the question as the message line shows it
    QStringList antworten;    // A, B, C, ... in button order
    int foto = 0;             // 1..20 = the photograph foto01..foto20 (task 4 only), 0 = none
    int richtig = -1;         // index into antworten of the answer the bank marks with '*'
};

namespace Fragenkatalog {
const std::vector<Quizfrage>& alle();                 // all 320 records
const Quizfrage* finde(int aufgabe, int kennung);     // nullptr when that task has no such id
}
