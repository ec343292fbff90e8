// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <utility>

// One observable field of the game state. Assigning compares, stores, updates
// the bound display and, only when the value changed, runs the reaction
// before the assigning code goes on. Reactions may assign other fields (or
// this one); those assignments nest inside.
template <typename T>
class Feld
{
public:
    using Anzeige = std::function<void(const T &)>;
    using Reaktion = std::function<void()>;

    explicit Feld(T anfang = T{})
        : m_wert(std::move(anfang))
    {
    }
    Feld(const Feld &) = delete;
    Feld &operator=(const Feld &) = delete;

    const T &wert() const { return m_wert; }
    const T &operator()() const { return m_wert; }

    void setze(const T &neu)
    {
        const bool anders = !(neu == m_wert);
        m_wert = neu;
        if (m_anzeige)
            m_anzeige(m_wert);
        if (anders && m_reaktion)
            m_reaktion();
    }

    // Only counters are raised; the game does no other arithmetic on them.
    void erhoehe() { setze(m_wert + 1); }

    // Set once, by the window that owns the state.
    void bindeAnzeige(Anzeige anzeige)
    {
        m_anzeige = std::move(anzeige);
        if (m_anzeige)
            m_anzeige(m_wert);
    }
    void beiAenderung(Reaktion reaktion) { m_reaktion = std::move(reaktion); }

private:
    T m_wert;
    Anzeige m_anzeige;
    Reaktion m_reaktion;
};
