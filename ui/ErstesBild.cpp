// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErstesBild.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class ErstesBild : public QObject
{
public:
    ErstesBild(QWidget *fenster, std::function<void()> danach)
        : QObject(fenster)
        , m_danach(std::move(danach))
    {
        fenster->installEventFilter(this);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        // m_gemeldet lets every later paint pass untouched, even one that comes before the queued
        // call has run and deleted this filter.
        if (e->type() == QEvent::Paint && !m_gemeldet) {
            m_gemeldet = true;
            // Queued: the paint is handled and on the screen first.
            QTimer::singleShot(0, this, [this] {
                m_danach();
                // Deleting the filter also takes it off the window; otherwise it would stay, as
                // the window's child, until the window goes.
                deleteLater();
            });
        }
        // The paint is never swallowed: the base filter returns false, so the window draws as it
        // would without this filter.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_danach;
    bool m_gemeldet = false;
};

} // namespace

void nachErstemBild(QWidget *fenster, std::function<void()> danach)
{
    new ErstesBild(fenster, std::move(danach));
}
