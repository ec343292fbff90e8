#include "Beschriftung.h"

#include <QMouseEvent>

Beschriftung::Beschriftung(QWidget *parent)
    : QLabel(parent)
{
    setMouseTracking(true);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void Beschriftung::setFarbe(QColor farbe)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, farbe);
    setPalette(pal);
}

QColor Beschriftung::farbe() const
{
    return palette().color(QPalette::WindowText);
}

void Beschriftung::mousePressEvent(QMouseEvent *e)
{
    m_gedrueckt = e->button() == Qt::LeftButton;
}

void Beschriftung::mouseReleaseEvent(QMouseEvent *e)
{
    const bool treffer = m_gedrueckt && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_gedrueckt = false;
    if (treffer)
        emit geklickt();
}

void Beschriftung::mouseMoveEvent(QMouseEvent *e)
{
    // Accepted here, so that the move does not also count as one over the parent.
    e->accept();
    emit mausBewegt();
}
