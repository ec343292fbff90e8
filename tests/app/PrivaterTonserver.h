// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A sound server of the test's own, never the session's: its own runtime
// directory, socket, configuration and (for PipeWire) session bus. Its one
// sink is a null sink, "wissolant_test", which is also the default sink; a
// recorder can take down what that sink plays. Every process it started is
// ended by the destructor.
class PrivaterTonserver
{
public:
    enum class Art { PulseAudio, PipeWire };

    explicit PrivaterTonserver(Art art);
    ~PrivaterTonserver();
    PrivaterTonserver(const PrivaterTonserver &) = delete;
    PrivaterTonserver &operator=(const PrivaterTonserver &) = delete;

    // Starts the server; empty once it answers, else why it cannot run here.
    QString starten();
    // The server's address for PULSE_SERVER: "unix:" and its socket.
    QByteArray adresse() const;
    QString sockel() const;
    // The process of one program of the server ("pulseaudio", "pipewire",
    // "pipewire-pulse"), for a test that stops or kills it; 0 if none runs.
    qint64 prozessId(const QString &programm) const;

    // Records the null sink as unsigned 8-bit mono at `rate`, into a file,
    // so that it goes on whether or not anyone reads; empty once the first
    // bytes come in, else why not.
    QString aufnehmen(int rate);
    // Waits until the recording holds `bytes` bytes.
    bool aufnehmenBis(qsizetype bytes, int zeitlimitMs);
    qsizetype aufgenommen() const;
    QByteArray aufnahme() const;

private:
    QProcess *prozess(const QString &programm, const QStringList &argumente);
    QString ausgabe() const; // what the processes said, for a failure
    bool warten(const QString &datei, int zeitlimitMs) const;
    QString pulseaudioStarten();
    QString pipewireStarten();

    Art m_art;
    QTemporaryDir m_dir;
    QProcessEnvironment m_umgebung;
    QList<QProcess *> m_prozesse; // in the order started
    QProcess *m_rekorder = nullptr;
};
