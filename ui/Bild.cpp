// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bild.h"

#include "Abdeckung.h"
#include "BildZugang.h"
#include "Bilder.h"
#include "Klickerkennung.h"
#include "Tastentabelle.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

Bild::Bild(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    // Called for every picture, before any accessibility query can reach this control.
    BildZugang::anmelden();
    new Klickerkennung(this, [this] { emit geklickt(); }, [this] { emit mausBewegt(); });
}

void Bild::alsKnopf(const QString &name)
{
    // m_knopf decides whether druecke, the key handling and BildZugang treat the picture as a
    // button.
    m_knopf = true;
    // Tab only: a mouse click must not leave a focus frame behind.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(name);
}

void Bild::alsGrafik(const QString &name)
{
    setAccessibleName(name);
}

bool Bild::druecke()
{
    // A picture that is not a button, or is hidden, disabled or under an open panel, ignores the
    // press and reports false. Keys and screen-reader actions get no way past what the mouse
    // cannot reach.
    if (!m_knopf || !abdeckung::bedienbar(this))
        return false;
    emit geklickt();
    return true;
}

void Bild::keyPressEvent(QKeyEvent *e)
{
    if (m_knopf && tasten::aktion(tasten::Ort::Bildknopf, *e) == tasten::Aktion::Druecken) {
        druecke();
        e->accept();
        return;
    }
    // Keys other than a press go on to QWidget, so Tab and the rest still move focus.
    QWidget::keyPressEvent(e);
}

void Bild::setBildName(const QString &name)
{
    m_name = name;
    update();
}

void Bild::setGestreckt(bool gestreckt)
{
    m_gestreckt = gestreckt;
    update();
}

void Bild::paintEvent(QPaintEvent *)
{
    // With no name or an unreadable picture nothing is drawn, and the translucent background shows
    // through.
    if (m_name.isEmpty())
        return;
    QPixmap b = Bilder::lade(m_name);
    if (b.isNull())
        return;
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (m_gestreckt)
            p.drawPixmap(rect(), b);
        else
            p.drawPixmap(QPoint(0, 0), b);
        if (hasFocus()) {
            // Dotted in white over black, so it shows on dark and light pictures.
            const QRect r = rect().adjusted(1, 1, -2, -2);
            p.setPen(QPen(Qt::black, 2));
            p.drawRect(r);
            p.setPen(QPen(Qt::white, 2, Qt::DotLine));
            p.drawRect(r);
        }
    }
    // Dropping the local copy leaves the shared cache entry as the only holder, so aufraeumen
    // finds it detached and erases it. That keeps a picture in memory only during its paint.
    b = QPixmap();
    Bilder::aufraeumen();
}
