// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fragenkatalog.h"
#include "FragenkatalogDatei.h"

#include <QDebug>
#include <algorithm>

namespace Fragenkatalog {

const std::vector<Quizfrage>& alle()
{
    static const std::vector<Quizfrage> fragen = [] {
        QStringList fehler;
        const std::vector<Eintrag> eintraege = lies(eingebauterText(), &fehler);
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
    const auto it = std::find_if(fragen.begin(), fragen.end(), [&](const Quizfrage& q) {
        return q.Aufgabe == aufgabe && q.Kennung == kennung;
    });
    return it == fragen.end() ? nullptr : &*it;
}

QChar Loesungen(int kennung)
{
    if (kennung < 1 || kennung > 300)
        return {};
    if (kennung >= 41 && kennung <= 60)                 // Ja / Nein
        return QLatin1Char(kennung % 2 ? 'A' : 'B');
    if (kennung >= 181 && kennung <= 200)               // Größer / Genau richtig / Kleiner
        return QLatin1Char("ABCABCABCABCABCACACA"[kennung - 181]);
    if (kennung >= 261 && kennung <= 280)               // six buttons
        return QLatin1Char("ABCDEF"[(kennung - 261) % 6]);
    if (kennung >= 281)                                 // eight buttons
        return QLatin1Char("CDEFHGAB"[(kennung - 281) % 8]);
    return QLatin1Char("DABC"[kennung % 4]);
}

} // namespace Fragenkatalog
