// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Festhalten.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <windows.h>

namespace {

// Refuses the two ways Windows moves a window on its own: a drag on the
// title bar and 'Verschieben' in the system menu. The filter sees every
// message of the process and lets all others through.
class Festhalter final : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit Festhalter(QWidget *fenster)
        : QObject(fenster)
        , m_fenster(fenster)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Festhalter() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &typ, void *nachricht, qintptr *ergebnis) override
    {
        if (typ != "windows_generic_MSG" || !m_fenster || !m_fenster->internalWinId())
            return false;
        const MSG *msg = static_cast<const MSG *>(nachricht);
        if (msg->hwnd != reinterpret_cast<HWND>(m_fenster->internalWinId()))
            return false;
        const bool verschieben = msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == SC_MOVE;
        const bool ziehen = msg->message == WM_NCLBUTTONDOWN && msg->wParam == HTCAPTION;
        if (!verschieben && !ziehen)
            return false;
        *ergebnis = 0;
        return true;
    }

private:
    QPointer<QWidget> m_fenster;
};

} // namespace

void festhalten(QWidget *fenster)
{
    new Festhalter(fenster);
}
