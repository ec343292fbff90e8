// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Klang.h"
#include "Ressource.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <windows.h>
#include <mmsystem.h>

namespace {

// What the window's thread asks for and the thread that calls winmm does.
// PlaySound returns at once while the sound system answers; when it hangs,
// a stop waits inside PlaySound for as long as it hangs (37 s under Wine
// with its sound server stopped), so the window's thread never calls it.
struct Auftrag
{
    std::mutex mutex;
    std::condition_variable signal;
    // Windows reads the clip from here for as long as it plays; whoever
    // holds this struct last lets it go.
    QByteArray clip;
    quint64 wunsch = 0;   // raised by every abspielen()
    quint64 gehalten = 0; // the last wish that anhalten() stopped
    bool ende = false;    // the program is going away
    bool fertig = false;  // the thread has left winmm for good

    // The wish that is to play now; 0 for silence. With the mutex held.
    quint64 soll() const { return ende || gehalten >= wunsch ? 0 : wunsch; }
};

void arbeiten(const std::shared_ptr<Auftrag> &a)
{
    std::unique_lock lock(a->mutex);
    quint64 ist = 0;
    for (;;) {
        a->signal.wait(lock, [&] { return a->soll() != ist || a->ende; });
        const quint64 soll = a->soll();
        if (soll != ist) {
            lock.unlock();
            // Returns at once; without a sound device it fails quietly. No
            // system beep stands in for a clip that cannot be played. A new
            // clip replaces the one that plays.
            if (soll)
                PlaySoundW(reinterpret_cast<LPCWSTR>(a->clip.constData()), nullptr,
                           SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
            else
                PlaySoundW(nullptr, nullptr, 0);
            lock.lock();
            ist = soll;
        }
        if (a->ende && ist == 0) {
            a->fertig = true;
            a->signal.notify_all();
            return;
        }
    }
}

} // namespace

struct Soundeffekt::Innen
{
    QString pfad;
    std::shared_ptr<Auftrag> auftrag = std::make_shared<Auftrag>();
    std::thread arbeiter;
};

Soundeffekt::Soundeffekt(const QUrl &quelle)
    : m_innen(new Innen{QLatin1Char(':') + quelle.path()}) // "qrc:/a/b" is ":/a/b"
{
}

Soundeffekt::~Soundeffekt()
{
    if (!m_innen->arbeiter.joinable())
        return;
    Auftrag &a = *m_innen->auftrag;
    std::unique_lock lock(a.mutex);
    a.ende = true;
    a.signal.notify_all();
    // The clip stops within a moment while the sound system answers. If it
    // hangs, the program does not wait for it: the thread keeps the clip's
    // bytes, and ending the process ends the thread with it.
    const bool fertig = a.signal.wait_for(lock, std::chrono::milliseconds(300), [&] { return a.fertig; });
    lock.unlock();
    if (fertig)
        m_innen->arbeiter.join();
    else
        m_innen->arbeiter.detach();
}

void Soundeffekt::abspielen()
{
    Auftrag &a = *m_innen->auftrag;
    {
        std::lock_guard lock(a.mutex);
        // Read once, before the thread starts, and never changed while it runs.
        if (!m_innen->arbeiter.joinable() && a.clip.isEmpty())
            a.clip = ressourcenBytes(m_innen->pfad);
        if (a.clip.isEmpty())
            return;
        ++a.wunsch;
        a.signal.notify_all();
    }
    // Started on first use: a program that never plays runs no extra thread.
    if (!m_innen->arbeiter.joinable())
        m_innen->arbeiter = std::thread([a = m_innen->auftrag] { arbeiten(a); });
}

void Soundeffekt::anhalten()
{
    Auftrag &a = *m_innen->auftrag;
    std::lock_guard lock(a.mutex);
    a.gehalten = a.wunsch;
    a.signal.notify_all();
}
