// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Knopf.h"

#include "KnopfZugang.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

Knopf::Knopf(QWidget *parent)
    : QPushButton(parent)
    , m_farbe(Qt::lightGray)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    KnopfZugang::anmelden();
}

void Knopf::setTaste(int ziffer)
{
    if (m_taste == ziffer)
        return;
    m_taste = ziffer;
    update();
}

void Knopf::setTastenhilfe(bool an)
{
    if (m_tastenhilfe == an)
        return;
    m_tastenhilfe = an;
    update();
}

void Knopf::setFarbe(QColor farbe)
{
    if (m_farbe == farbe)
        return;
    m_farbe = farbe;
    update();
}

namespace {

// Two rings of edge: white and black outside, a light and a dark shade of the
// face inside, so that the edge reads on cyan and on red alike. Held down,
// the light and the dark change sides and the button lies sunken.
void zeichneKante(QPainter &p, const QRect &r, QColor flaeche, bool eingedrueckt)
{
    const int l = r.left(), o = r.top(), re = r.right(), u = r.bottom();
    const QColor licht = flaeche.lighter(130), schatten = flaeche.darker(200);
    const auto winkel = [&p](QColor farbe, int links, int oben, int rechts, int unten) {
        p.setPen(farbe);
        p.drawLine(links, oben, rechts, oben);
        p.drawLine(links, oben, links, unten);
    };
    const auto gegenwinkel = [&p](QColor farbe, int links, int oben, int rechts, int unten) {
        p.setPen(farbe);
        p.drawLine(links, unten, rechts, unten);
        p.drawLine(rechts, oben, rechts, unten);
    };
    if (eingedrueckt) {
        winkel(Qt::black, l, o, re, u);
        winkel(schatten, l + 1, o + 1, re - 1, u - 1);
        gegenwinkel(Qt::white, l + 1, o + 1, re, u);
        gegenwinkel(licht, l + 2, o + 2, re - 1, u - 1);
    } else {
        winkel(Qt::white, l, o, re - 1, u - 1);
        winkel(licht, l + 1, o + 1, re - 2, u - 2);
        gegenwinkel(Qt::black, l, o, re, u);
        gegenwinkel(schatten, l + 1, o + 1, re - 1, u - 1);
    }
}

} // namespace

void Knopf::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool unten = isDown();
    p.fillRect(r, m_farbe);
    zeichneKante(p, r, m_farbe, unten);

    const bool hinweis = m_tastenhilfe && m_taste > 0;
    QRect textRect = textBereich(r, hinweis);
    if (unten)
        textRect.translate(1, 1);
    p.setFont(font());
    const int art = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (isEnabled()) {
        p.setPen(Qt::black);
    } else {
        // Out of play the answer must still be read: etched in a deep shade
        // of the face over a light one, which stands out on cyan as on red.
        p.setPen(m_farbe.lighter(150));
        style()->drawItemText(&p, textRect.translated(1, 1), art, palette(), true, text());
        p.setPen(m_farbe.darker(300));
    }
    style()->drawItemText(&p, textRect, art, palette(), true, text());

    if (hinweis) {
        // Black with a white digit, like the console and the score on the
        // game's black ground; dimmed while the button takes no answer.
        const QRect feld = hinweisBereich(r).translated(unten ? 1 : 0, unten ? 1 : 0);
        p.fillRect(feld, isEnabled() ? QColor(Qt::black) : m_farbe.darker(300));
        QFont klein = font();
        klein.setBold(true);
        klein.setPointSizeF(font().pointSizeF() * 0.8);
        p.setFont(klein);
        p.setPen(isEnabled() ? QColor(Qt::white) : m_farbe.lighter(150));
        p.drawText(feld, Qt::AlignCenter, QString::number(m_taste));
        p.setFont(font());
    }

    if (hasFocus() && isEnabled()) {
        if (m_tastenhilfe) {
            // Two pixels of black inside the edge: seen at a glance on cyan
            // and on red, where a dotted line is lost.
            p.setPen(QPen(Qt::black, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(r).adjusted(3, 3, -3, -3));
        } else {
            QPen punkte(Qt::black, 1, Qt::DotLine);
            p.setPen(punkte);
            p.drawRect(r.adjusted(3, 3, -4, -4));
        }
    }
}

void Knopf::mouseMoveEvent(QMouseEvent *e)
{
    QPushButton::mouseMoveEvent(e);
    e->accept();
    emit mausBewegt();
}
