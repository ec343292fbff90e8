#include "Knopf.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

Knopf::Knopf(QWidget *parent)
    : QPushButton(parent)
    , m_farbe(Qt::lightGray)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void Knopf::setFarbe(QColor farbe)
{
    if (m_farbe == farbe)
        return;
    m_farbe = farbe;
    update();
}

void Knopf::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool unten = isDown();
    p.fillRect(r, m_farbe);

    // A classic raised bevel, sunken while pressed.
    const QColor hell = unten ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dunkel = unten ? QColor(255, 255, 255) : QColor(64, 64, 64);
    p.setPen(hell);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dunkel);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));

    QRect textRect = textBereich(r);
    if (unten)
        textRect.translate(1, 1);
    const QColor schrift = isEnabled() ? QColor(Qt::black) : QColor(128, 128, 128);
    p.setPen(schrift);
    p.setFont(font());
    style()->drawItemText(&p, textRect, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                          palette(), true, text());

    if (hasFocus() && isEnabled()) {
        QPen punkte(Qt::black, 1, Qt::DotLine);
        p.setPen(punkte);
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void Knopf::mouseMoveEvent(QMouseEvent *e)
{
    QPushButton::mouseMoveEvent(e);
    e->accept();
    emit mausBewegt();
}
