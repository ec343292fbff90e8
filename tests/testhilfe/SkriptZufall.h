// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Zufall.h"

#include <QList>
#include <QString>

#include <deque>

// Chance under a test's control: gives the values lined up, in order, then
// `danach` for ever. It writes down every reseed (R) and every draw (n), so a
// test can see where each reseed falls, and notes when the line ran dry.
class SkriptZufall final : public Zufall
{
public:
    explicit SkriptZufall(const QList<double> &werte = {}, double danach = 0.0)
        : folge(werte.begin(), werte.end())
        , m_danach(danach)
    {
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
    void lege(int wert, int n, int a) { folge.push_back((wert - a + 0.5) / n); }
    void legeRoh(double r) { folge.push_back(r); }

    std::deque<double> folge;
    int reseeds = 0;
    int gezogen = 0;
    QString protokoll;
    bool leerGelaufen = false;

private:
    double m_danach;
};
