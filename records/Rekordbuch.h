// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The three values that outlive the process: highscore, its holder and the
// attempts since the last victory, each stored under its own key.
class Rekordbuch
{
public:
    explicit Rekordbuch(QString datei);

    const QString &datei() const { return m_datei; }

    // Read by the game once, when it is made, in the order Nr1, Nr, Nr2. Hand-edited values are
    // made whole numbers here, so that comparing and raising never meet text.
    QString leseRekord() const;
    int leseVersuche() const;
    QString leseRekordhalter() const;

    void speichereVersuche(int versuche) const;
    void loescheVersuche() const;
    void speichereRekord(const QString &rekord) const;
    void speichereRekordhalter(const QString &name) const;

    // The holder of a highscore nobody has set, and the name a player starts with.
    static QString unbekannt() { return QStringLiteral("unbekannt"); }

    // Highest attempt count kept; more attempts than this are not counted.
    static constexpr int MaxVersuche = 999999999;

    // Canonical decimal digits of `text`: leading zeros and spaces dropped;
    // "0" for anything that is not a whole number >= 0 (empty, signs, letters).
    // Arbitrarily long digit strings stay exact.
    static QString alsZahl(const QString &text);
    // `text` as attempt count, clamped to 0..MaxVersuche.
    static int alsVersuche(const QString &text);
    // Whether the score beats the stored highscore, compared as whole numbers.
    static bool schlaegt(int punktestand, const QString &rekord);

private:
    QString m_datei;
};
