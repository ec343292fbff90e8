// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rekordbuch.h"

#include "Ablage.h"
#include "IniDatei.h"

#include <utility>

namespace {

const QString abschnitt()
{
    return QString::fromLatin1(Ablage::Abschnitt);
}

} // namespace

Rekordbuch::Rekordbuch(QString datei)
    : m_datei(std::move(datei))
{
}

QString Rekordbuch::leseRekord() const
{
    // Nr1 defaults to "0" and goes through alsZahl, so a hand-edited " 0070" reads as "70" and
    // "abc" as "0".
    return alsZahl(leseEintrag(m_datei, abschnitt(), QStringLiteral("Nr1"), QStringLiteral("0")));
}

int Rekordbuch::leseVersuche() const
{
    // Nr holds the attempts; alsVersuche turns it into an int no larger than MaxVersuche.
    return alsVersuche(leseEintrag(m_datei, abschnitt(), QStringLiteral("Nr"), QStringLiteral("0")));
}

QString Rekordbuch::leseRekordhalter() const
{
    // The holder comes back as stored, only trimmed by leseEintrag; without an Nr2 key it is
    // unbekannt().
    return leseEintrag(m_datei, abschnitt(), QStringLiteral("Nr2"), unbekannt());
}

void Rekordbuch::speichereVersuche(int versuche) const
{
    schreibeEintrag(m_datei, abschnitt(), QStringLiteral("Nr"), QString::number(versuche));
}

void Rekordbuch::loescheVersuche() const
{
    // Writes "0" under Nr rather than removing the key.
    schreibeEintrag(m_datei, abschnitt(), QStringLiteral("Nr"), QStringLiteral("0"));
}

void Rekordbuch::speichereRekord(const QString &rekord) const
{
    schreibeEintrag(m_datei, abschnitt(), QStringLiteral("Nr1"), rekord);
}

void Rekordbuch::speichereRekordhalter(const QString &name) const
{
    schreibeEintrag(m_datei, abschnitt(), QStringLiteral("Nr2"), name);
}

QString Rekordbuch::alsZahl(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QStringLiteral("0");
    // Any non-digit after trimming gives "0", so "-5" and "1.5" both count as zero.
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return QStringLiteral("0");
    qsizetype erste = 0;
    // Stops one short of the end so "000" keeps its last digit and becomes "0".
    while (erste < t.size() - 1 && t.at(erste) == u'0')
        ++erste;
    return t.mid(erste);
}

int Rekordbuch::alsVersuche(const QString &text)
{
    const QString zahl = alsZahl(text);
    // Ten or more digits could overflow int; nine always fit, so "1234567890" clamps to
    // MaxVersuche.
    if (zahl.size() > 9)
        return MaxVersuche;
    return zahl.toInt();
}

bool Rekordbuch::schlaegt(int punktestand, const QString &rekord)
{
    if (punktestand < 0)
        return false;
    const QString punkte = QString::number(punktestand);
    const QString stand = alsZahl(rekord);
    // Equal-length digit strings without leading zeros order like numbers.
    if (punkte.size() != stand.size())
        return punkte.size() > stand.size();
    // Example: 95 against "100" loses on length; 120 against "119" has equal length and wins digit
    // by digit.
    return punkte > stand;
}
