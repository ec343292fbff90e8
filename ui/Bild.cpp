// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bild.h"

#include "Abdeckung.h"
#include "BildZugang.h"
#include "Bilder.h"
#include "Tastentabelle.h"

#include <QAccessible>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

Bild::Bild(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    BildZugang::anmelden();
}

void Bild::alsKnopf(const QString &name)
{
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
    QWidget::keyPressEvent(e);
}

void Bild::setBild(const QPixmap &bild)
{
    m_name.clear();
    m_bild = bild;
    m_verkleinert = QPixmap();
    update();
}

void Bild::setBildName(const QString &name)
{
    m_name = name;
    m_bild = QPixmap();
    m_verkleinert = QPixmap();
    update();
}

const QPixmap &Bild::bild() const
{
    if (m_bild.isNull() && !m_name.isEmpty())
        m_bild = Bilder::lade(m_name);
    return m_bild;
}

void Bild::hideEvent(QHideEvent *e)
{
    // Most pictures of the main window are hidden most of the time; one
    // shown again is read again in a millisecond or two.
    if (!e->spontaneous())
        lassLos();
    QWidget::hideEvent(e);
}

void Bild::setGestreckt(bool gestreckt)
{
    m_gestreckt = gestreckt;
    m_verkleinert = QPixmap();
    update();
}

const QPixmap &Bild::verkleinert()
{
    const qreal dichte = devicePixelRatioF();
    const QSize ziel = (QSizeF(size()) * dichte).toSize();
    if (!m_verkleinert.isNull() && m_verkleinert.size() == ziel)
        return m_verkleinert;
    m_verkleinert = QPixmap();
    const QPixmap &quelle = bild();
    const qsizetype flaeche = qsizetype(quelle.width()) * quelle.height();
    if (quelle.isNull() || m_name.isEmpty() || ziel.isEmpty() || qsizetype(ziel.width()) * ziel.height() >= flaeche)
        return quelle;
    // Drawn as the control would draw it, so it looks the same; the picture
    // itself can go, since its name brings it back should the size change.
    QImage klein(ziel, QImage::Format_ARGB32_Premultiplied);
    klein.setDevicePixelRatio(dichte);
    klein.fill(Qt::transparent);
    {
        QPainter p(&klein);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(size())), quelle, QRectF(quelle.rect()));
    }
    m_verkleinert = QPixmap::fromImage(std::move(klein));
    m_bild = QPixmap();
    Bilder::aufraeumen();
    return m_verkleinert;
}

void Bild::paintEvent(QPaintEvent *)
{
    // A picture read for this one paint is drawn as it is: a smaller copy
    // would only be one more picture to make and throw away.
    const QPixmap &b = m_gestreckt && !m_loslassen ? verkleinert() : bild();
    if (b.isNull())
        return;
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
    if (m_loslassen)
        lassLos();
}

void Bild::lassLos()
{
    if (m_name.isEmpty())
        return;
    m_bild = QPixmap();
    m_verkleinert = QPixmap();
    Bilder::aufraeumen();
}

void Bild::mousePressEvent(QMouseEvent *e)
{
    m_klick.druecke(e);
}

void Bild::mouseReleaseEvent(QMouseEvent *e)
{
    if (m_klick.loese(e, rect()))
        emit geklickt();
}

void Bild::mouseMoveEvent(QMouseEvent *e)
{
    // Accepted here, so that the move does not also count as one over the parent.
    e->accept();
    emit mausBewegt();
}
