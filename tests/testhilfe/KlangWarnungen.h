// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

// Collects the sound player's warnings (category wissolant.klang) while it
// lives, from whichever thread they come; other messages pass on as before.
struct KlangWarnungen
{
    static inline QMutex mutex;
    static inline QStringList liste;
    static inline QtMessageHandler vorher = nullptr;

    KlangWarnungen()
    {
        QMutexLocker l(&mutex);
        liste.clear();
        vorher = qInstallMessageHandler(&KlangWarnungen::handler);
    }
    ~KlangWarnungen() { qInstallMessageHandler(vorher); }
    KlangWarnungen(const KlangWarnungen &) = delete;
    KlangWarnungen &operator=(const KlangWarnungen &) = delete;

    static void handler(QtMsgType typ, const QMessageLogContext &ort, const QString &text)
    {
        if (ort.category && QByteArrayView(ort.category) == "wissolant.klang") {
            QMutexLocker l(&mutex);
            liste << text;
        }
        if (vorher)
            vorher(typ, ort, text);
    }
    static QStringList alle()
    {
        QMutexLocker l(&mutex);
        return liste;
    }
};
