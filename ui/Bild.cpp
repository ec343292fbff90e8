#include "Bild.h"

#include <QMouseEvent>
#include <QPainter>

Bild::Bild(QWidget *parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Bild::setBild(const QPixmap &bild)
{
    m_bild = bild;
    update();
}

void Bild::setGestreckt(bool gestreckt)
{
    m_gestreckt = gestreckt;
    update();
}

void Bild::paintEvent(QPaintEvent *)
{
    if (m_bild.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_gestreckt)
        p.drawPixmap(rect(), m_bild);
    else
        p.drawPixmap(QPoint(0, 0), m_bild);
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
