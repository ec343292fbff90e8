// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fragenkatalog.h"
#include "FragenkatalogDatei.h"

#include <QDebug>
#include <algorithm>

namespace Fragenkatalog {

// The bank is parsed once, on the first call, and the same vector is returned to every later call
// for the rest of the run.
const std::vector<Quizfrage>& alle()
{
    static const std::vector<Quizfrage> fragen = [] {
        QStringList fehler;
        const std::vector<Eintrag> eintraege = lies(eingebauterText(), &fehler);
        // A faulty block is left out of the bank and only reported as a warning, so the game runs
        // on with the records that did parse.
        for (const QString& f : fehler)
            qWarning().noquote() << "fragenkatalog.txt," << f;
        std::vector<Quizfrage> liste;
        liste.reserve(eintraege.size());
        for (const Eintrag& e : eintraege)
            liste.push_back(e.frage);
        return liste;
    }();
    return fragen;
}

const Quizfrage* finde(int aufgabe, int kennung)
{
    const auto& fragen = alle();
    // Linear search where the first record matching both task and id wins; the pointer stays valid
    // because the vector is never changed.
    const auto it = std::find_if(fragen.begin(), fragen.end(), [&](const Quizfrage& q) {
        return q.aufgabe == aufgabe && q.kennung == kennung;
    });
    return it == fragen.end() ? nullptr : &*it;
}

} // namespace Fragenkatalog
