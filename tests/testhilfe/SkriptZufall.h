// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Zufall.h"

#include <QList>
#include <QString>

#include <deque>
#include <stdexcept>
#include <string>

// Chance under a test's control: gives the values lined up, in order, then
// `danach` for ever. It writes down every reseed (R) and every draw (n), so a
// test can see where each reseed falls, and notes when the line ran dry.
// Like the real chance it gives only 0 <= r < 1: a value outside, or a
// draw outside its range, is refused with std::out_of_range, so that no
// test can make the game draw what a player never meets.
class SkriptZufall final : public Zufall
{
public:
    explicit SkriptZufall(const QList<double> &werte = {}, double danach = 0.0)
        : m_danach(pruefe(danach))
    {
        for (double r : werte)
            legeRoh(r);
    }

    void reseed() override
    {
        ++reseeds;
        protokoll += QLatin1Char('R');
    }
    double next() override
    {
        ++gezogen;
        protokoll += QLatin1Char('n');
        if (folge.empty()) {
            leerGelaufen = true;
            return m_danach;
        }
        const double r = folge.front();
        folge.pop_front();
        return r;
    }

    // Lines up the r that makes ziehe(n, a) give `wert`.
    void lege(int wert, int n, int a)
    {
        if (wert < a || wert >= a + n)
            throw std::out_of_range("no draw of " + std::to_string(n) + " from " + std::to_string(a) + " gives "
                                    + std::to_string(wert));
        folge.push_back((wert - a + 0.5) / n);
    }
    void legeRoh(double r) { folge.push_back(pruefe(r)); }

    std::deque<double> folge;
    int reseeds = 0;
    int gezogen = 0;
    QString protokoll;
    bool leerGelaufen = false;

private:
    static double pruefe(double r)
    {
        if (!(r >= 0.0 && r < 1.0))
            throw std::out_of_range("chance gives 0 <= r < 1, not " + std::to_string(r));
        return r;
    }

    double m_danach;
};
