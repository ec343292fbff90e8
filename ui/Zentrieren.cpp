// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zentrieren.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

QRect freieFlaeche(const QWidget *fenster)
{
    const QScreen *schirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    return schirm ? schirm->availableGeometry() : QRect();
}

void setzeMittig(QWidget *fenster)
{
    const QRect flaeche = freieFlaeche(fenster);
    if (flaeche.isValid())
        fenster->move(mittigerUrsprung(fenster->frameGeometry().size(), flaeche));
}

// Waits for the first sign of the frame (a move or resize after showing)
// and centres the window by it once.
class Nachzentrierer : public QObject
{
public:
    explicit Nachzentrierer(QWidget *fenster)
        : QObject(fenster)
        , m_fenster(fenster)
    {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        if (objekt == m_fenster && (e->type() == QEvent::Move || e->type() == QEvent::Resize
                                    || e->type() == QEvent::Show)
            && m_fenster->isVisible() && m_fenster->frameGeometry().size() != m_fenster->size()) {
            m_fenster->removeEventFilter(this);
            setzeMittig(m_fenster);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_fenster;
};

} // namespace

QPoint mittigerUrsprung(QSize rahmen, const QRect &flaeche)
{
    QRect r(QPoint(), rahmen);
    r.moveCenter(flaeche.center());
    return r.topLeft();
}

void zentriere(QWidget *fenster)
{
    setzeMittig(fenster);
    // A window without decoration never gets a frame: nothing to wait for.
    if (!fenster->windowFlags().testFlag(Qt::FramelessWindowHint))
        new Nachzentrierer(fenster);
}
