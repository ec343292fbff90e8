// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Titelleiste.h"

#include "Bilder.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {

const QColor Leiste(Qt::black);
const QColor Trennlinie(0x50, 0x50, 0x50);
const QColor Schrift(Qt::white);
const QColor SchriftInaktiv(0x90, 0x90, 0x90);
const QColor Hover(0x40, 0x40, 0x40);
const QColor Gedrueckt(0x68, 0x68, 0x68);
// The game's red: closing is the one button that ends something.
const QColor SchliessenHover(0xff, 0x00, 0x00);
const QColor SchliessenGedrueckt(0xb0, 0x00, 0x00);

// Each button is 40 pixels wide; with Hoehe 30 this gives 40 × 29 buttons.
constexpr int Knopfbreite = 40;
// Half the size of a button's sign.
constexpr qreal Zeichen = 5.0;

} // namespace

Leistenknopf::Leistenknopf(Art art, QWidget *eltern)
    : QAbstractButton(eltern)
    , m_art(art)
{
    // The same German name serves as tooltip and as the screen reader's name.
    const QString name = art == Art::Schliessen ? QStringLiteral("Schließen") : QStringLiteral("Minimieren");
    setObjectName(art == Art::Schliessen ? QStringLiteral("schliessen") : QStringLiteral("minimieren"));
    setAccessibleName(name);
    setToolTip(name);
    // The keyboard stays with the window's own controls.
    setFocusPolicy(Qt::NoFocus);
}

QSize Leistenknopf::sizeHint() const
{
    // One pixel short of the bar, so the separator line painted on the bar's last row stays
    // visible under the buttons.
    return {Knopfbreite, Titelleiste::Hoehe - 1};
}

void Leistenknopf::enterEvent(QEnterEvent *e)
{
    // The hover state is kept here and repainted, because QAbstractButton does not keep it.
    m_unterMaus = true;
    update();
    QAbstractButton::enterEvent(e);
}

void Leistenknopf::leaveEvent(QEvent *e)
{
    m_unterMaus = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void Leistenknopf::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool schliessen = m_art == Art::Schliessen;
    // Pressed wins over hover. A button that is neither pressed nor hovered paints no fill, so the
    // black bar shows through.
    if (isDown())
        p.fillRect(rect(), schliessen ? SchliessenGedrueckt : Gedrueckt);
    else if (m_unterMaus)
        p.fillRect(rect(), schliessen ? SchliessenHover : Hover);

    p.setRenderHint(QPainter::Antialiasing);
    // The sign dims while the window is inactive, unless the mouse is over it.
    QPen stift(window()->isActiveWindow() || m_unterMaus ? Schrift : SchriftInaktiv, 1.5);
    stift.setCapStyle(Qt::RoundCap);
    p.setPen(stift);
    const QPointF m = QRectF(rect()).center();
    if (schliessen) {
        // The cross runs along the two diagonals of a 10 × 10 square around the centre; minimise
        // is that square's bottom edge.
        p.drawLine(m + QPointF(-Zeichen, -Zeichen), m + QPointF(Zeichen, Zeichen));
        p.drawLine(m + QPointF(-Zeichen, Zeichen), m + QPointF(Zeichen, -Zeichen));
    } else {
        p.drawLine(m + QPointF(-Zeichen, Zeichen), m + QPointF(Zeichen, Zeichen));
    }
}

Titelleiste::Titelleiste(Qt::WindowFlags knoepfe, bool verschiebbar, QWidget *eltern)
    : QWidget(eltern)
    , m_verschiebbar(verschiebbar)
{
    setObjectName(QStringLiteral("titelleiste"));
    setFixedHeight(Hoehe);
    setFont(arial(9.75, true));
    setFocusPolicy(Qt::NoFocus);
    // Flags without a hint of their own give a window all its buttons.
    const bool eigeneWahl = knoepfe.testFlag(Qt::CustomizeWindowHint);
    // With CustomizeWindowHint, the flags' own hints decide. Otherwise only a plain Qt::Window
    // type gets minimise, so a Qt::Dialog or Qt::Tool gets close alone.
    if (eigeneWahl ? knoepfe.testFlag(Qt::WindowMinimizeButtonHint) : (knoepfe & Qt::WindowType_Mask) == Qt::Window) {
        m_minimieren = new Leistenknopf(Leistenknopf::Art::Minimieren, this);
        connect(m_minimieren, &QAbstractButton::clicked, this, &Titelleiste::minimieren);
    }
    if (!eigeneWahl || knoepfe.testFlag(Qt::WindowCloseButtonHint)) {
        m_schliessen = new Leistenknopf(Leistenknopf::Art::Schliessen, this);
        connect(m_schliessen, &QAbstractButton::clicked, this, &Titelleiste::schliessen);
    }
}

void Titelleiste::setTitel(const QString &titel)
{
    m_titel = titel;
    setAccessibleName(titel);
    update();
}

void Titelleiste::resizeEvent(QResizeEvent *)
{
    // Laid out from the right edge, close first and minimise to its left. For a bar 400 wide,
    // close sits at x 360 and minimise at 320.
    int rechts = width();
    for (Leistenknopf *k : {m_schliessen, m_minimieren}) {
        if (!k)
            continue;
        const QSize g = k->sizeHint();
        rechts -= g.width();
        k->setGeometry(rechts, 0, g.width(), g.height());
    }
}

void Titelleiste::changeEvent(QEvent *e)
{
    // Title and signs change colour with the window's activation, so the bar is repainted.
    if (e->type() == QEvent::ActivationChange)
        update();
    QWidget::changeEvent(e);
}

QRect Titelleiste::titelFlaeche() const
{
    // Centred over the whole window, clear of the buttons on either side.
    int knoepfe = 0;
    for (const Leistenknopf *k : {m_schliessen, m_minimieren}) {
        if (k)
            knoepfe += k->sizeHint().width();
    }
    // The same margin is kept on both sides, so the title is centred over the whole bar. With two
    // buttons on a bar 400 wide, the margin is 88 and the title area is 224 wide.
    const int rand = knoepfe + 8;
    return QRect(rand, 0, qMax(0, width() - 2 * rand), Hoehe - 1);
}

void Titelleiste::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Leiste);
    // The separator line takes the bar's bottom row.
    p.fillRect(0, Hoehe - 1, width(), 1, Trennlinie);
    p.setPen(isActiveWindow() ? Schrift : SchriftInaktiv);
    const QRect flaeche = titelFlaeche();
    p.drawText(flaeche, Qt::AlignCenter, fontMetrics().elidedText(m_titel, Qt::ElideRight, flaeche.width()));
}

void Titelleiste::mousePressEvent(QMouseEvent *e)
{
    // The desktop moves the window itself, as it does by its own title bars;
    // a Wayland program could not place it anyway.
    if (e->button() == Qt::LeftButton && m_verschiebbar) {
        // Without a native window there is nothing to move, and the press does nothing.
        if (QWindow *fenster = window()->windowHandle())
            fenster->startSystemMove();
    }
    // The press is still passed to the base handler, whether or not a move was started.
    QWidget::mousePressEvent(e);
}
