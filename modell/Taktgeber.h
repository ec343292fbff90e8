// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <array>
#include <chrono>
#include <functional>

// The clocks a game runs on. The game says which one starts and stops; the
// clock calls `tickt` once an interval while it runs, the first time one
// interval after the start. A start of a running clock starts it afresh.
class Taktgeber
{
public:
    enum class Uhr { Einfuehrung, Countdown, Bonus, Siegpause, Ergebnisruhe };
    static constexpr int Anzahl = 5;

    virtual ~Taktgeber() = default;
    virtual void starte(Uhr uhr, std::chrono::milliseconds intervall) = 0;
    virtual void stoppe(Uhr uhr) = 0;

    std::function<void(Uhr)> tickt;
};

// The clocks of the splash and the closing window, in the same way: one
// for the steps of their timeline, one for the slices of a drawing spread
// over time. A slice draws what is due by `jetzt`, so that a late tick
// catches up instead of slowing the drawing down.
class Fensteruhr
{
public:
    enum class Uhr { Zeitleiste, Scheiben };
    static constexpr int Anzahl = 2;

    virtual ~Fensteruhr() = default;
    virtual void starte(Uhr uhr, std::chrono::milliseconds intervall) = 0;
    virtual void stoppe(Uhr uhr) = 0;
    // Time since a fixed moment; it only moves forward.
    virtual std::chrono::milliseconds jetzt() const = 0;

    std::function<void(Uhr)> tickt;
};

// One QTimer for each clock of `Uhren`.
template <class Uhren>
class QtUhrwerk : public QObject, public Uhren
{
public:
    using Uhr = typename Uhren::Uhr;

    explicit QtUhrwerk(QObject *eltern = nullptr)
        : QObject(eltern)
    {
        for (int i = 0; i < Uhren::Anzahl; ++i) {
            m_timer[i] = new QTimer(this);
            QObject::connect(m_timer[i], &QTimer::timeout, this, [this, i] {
                if (this->tickt)
                    this->tickt(static_cast<Uhr>(i));
            });
        }
    }

    void starte(Uhr uhr, std::chrono::milliseconds intervall) override
    {
        QTimer *t = timer(uhr);
        t->setInterval(intervall);
        t->start();
    }
    void stoppe(Uhr uhr) override { timer(uhr)->stop(); }

protected:
    QTimer *timer(Uhr uhr) const { return m_timer[static_cast<int>(uhr)]; }

private:
    std::array<QTimer *, Uhren::Anzahl> m_timer{};
};

// The game's clocks in the running program.
class QtTaktgeber final : public QtUhrwerk<Taktgeber>
{
public:
    using QtUhrwerk::QtUhrwerk;
};

// The windows' clocks in the running program, on the steady clock.
class QtFensteruhr final : public QtUhrwerk<Fensteruhr>
{
public:
    explicit QtFensteruhr(QObject *eltern = nullptr);
    std::chrono::milliseconds jetzt() const override;
};
