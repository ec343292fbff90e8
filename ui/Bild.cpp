#include "Bild.h"

#include "Bilder.h"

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
    m_name.clear();
    m_bild = bild;
    update();
}

void Bild::setBildName(const QString &name)
{
    m_name = name;
    m_bild = QPixmap();
    update();
}

const QPixmap &Bild::bild() const
{
    if (!m_name.isEmpty()) {
        m_bild = Bilder::lade(m_name);
        m_name.clear();
    }
    return m_bild;
}

void Bild::setGestreckt(bool gestreckt)
{
    m_gestreckt = gestreckt;
    update();
}

void Bild::paintEvent(QPaintEvent *)
{
    const QPixmap &b = bild();
    if (b.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_gestreckt)
        p.drawPixmap(rect(), b);
    else
        p.drawPixmap(QPoint(0, 0), b);
}

void Bild::mousePressEvent(QMouseEvent *e)
{
    m_gedrueckt = e->button() == Qt::LeftButton;
}

void Bild::mouseReleaseEvent(QMouseEvent *e)
{
    // Like a button: the click counts when the press and release both land on the picture.
    const bool treffer = m_gedrueckt && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_gedrueckt = false;
    if (treffer)
        emit geklickt();
}

void Bild::mouseMoveEvent(QMouseEvent *e)
{
    // Accepted here, so that the move does not also count as one over the parent.
    e->accept();
    emit mausBewegt();
}
