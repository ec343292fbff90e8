#pragma once

#include "Zufall.h"

#include <QList>

// Hands out a fixed list of numbers, then `danach` for ever; counts what
// was drawn and whether anyone reseeded.
class SkriptZufall final : public Zufall
{
public:
    explicit SkriptZufall(QList<double> werte = {}, double danach = 0.0)
        : m_werte(std::move(werte))
        , m_danach(danach)
    {
    }
    void reseed() override { ++neuGesaet; }
    double next() override
    {
        ++gezogen;
        return m_pos < m_werte.size() ? m_werte[m_pos++] : m_danach;
    }

    int gezogen = 0;
    int neuGesaet = 0;

private:
    QList<double> m_werte;
    qsizetype m_pos = 0;
    double m_danach;
};
