// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The lettered buttons and headings of the main, rules and cheats windows.

#include "bildtafel.h"
#include "bausteine.h"
#include "saatzufall.h"

#include <cmath>

using namespace gestaltung;
using grafik::Schrift;

namespace {

// Every picture function in this file hands schwarz to fuellen before it draws anything else, so
// each picture starts from the same base.
const QColor schwarz(0, 0, 0);

// A button face: rounded rectangle with a light upper and a dark lower edge.
void knopf(QImage &b, const QColor &hell, const QColor &dunkel, double rundung, double kante)
{
    // knopf opens its own QPainter on b. Callers run it after fuellen and before zeichneSchrift,
    // and this painter ends when knopf returns, before b is passed on.
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    // Insetting by half the edge width keeps the outline stroke, which is centred on the path,
    // within flaeche(b). For example, kante 6 shrinks the rect by 3 on every side, so the outer
    // half of the 6-pixel stroke ends exactly at flaeche's border.
    const QRectF r = flaeche(b).adjusted(kante * 0.5, kante * 0.5, -kante * 0.5, -kante * 0.5);
    // The gradient runs from the top to the bottom of the inset rect rather than the image, so its
    // stops line up with the drawn face.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, hell);
    // The middle stop is a blend from grafik::mischen with weight 0.55, so the face passes through
    // an in-between tone at half height instead of running straight from hell to dunkel.
    g.setColorAt(0.5, grafik::mischen(hell, dunkel, 0.55));
    g.setColorAt(1, dunkel);
    // The first pass fills the face without an outline; the edge comes only from the second pass
    // below, which reuses the same rect and radius.
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, rundung, rundung);
    // bevel: light rim on top/left, shade on bottom/right
    QLinearGradient rand(r.topLeft(), r.bottomRight());
    // The diagonal gradient goes from top-left to bottom-right: half-transparent white fading out
    // toward the middle, then transparent black darkening toward the far corner.
    rand.setColorAt(0, QColor(255, 255, 255, 200));
    rand.setColorAt(0.5, QColor(255, 255, 255, 0));
    // This stop follows 0.5 almost immediately, so the colour switches from white to black at the
    // diagonal with no blended grey band; both sides of the switch have alpha 0.
    rand.setColorAt(0.5001, QColor(0, 0, 0, 0));
    rand.setColorAt(1, QColor(0, 0, 0, 170));
    // The bevel gradient is the pen's brush, so it colours only the kante-wide stroke. NoBrush
    // leaves the face from the first pass untouched.
    p.setPen(QPen(QBrush(rand), kante));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, rundung, rundung);
}

void logo(QImage &b)
{
    // After the fill, the oval is drawn first and the lettering goes over it.
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    {
        // The braces end this painter before b is handed to zeichneSchrift.
        QPainter p(&b);
        grafik::oval(p, f.adjusted(6, 6, -6, -6), QColor(255, 255, 255), QColor(200, 210, 225), QColor(20, 50, 160), 7);
    }
    // The text box is given as fractions of the image. On the 417×127 logo it spans x from about
    // 58.4 to 358.6 and y from about 27.9 to 99.1.
    const QPainterPath t = textIn(Schrift::SansFettKursiv, QStringLiteral("Wissolant"),
                                  QRectF(f.width() * 0.14, f.height() * 0.22, f.width() * 0.72, f.height() * 0.56));
    // Only the fields assigned here differ from a default-constructed Schriftstil. The logo uses a
    // shadow and spitzlicht but no glanz.
    Schriftstil s;
    s.oben = QColor(90, 160, 255);
    s.unten = QColor(0, 20, 150);
    s.kontur = QColor(0, 10, 70);
    s.strich = 5;
    s.schatten = QColor(0, 0, 40, 150);
    s.schattenVersatz = QPointF(6, 6);
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void richtig(QImage &b)
{
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    // The box is inset 8% on each side and 12% at top and bottom. On the 433×160 image that leaves
    // about 363.7 by 121.6.
    const QPainterPath t = textIn(Schrift::Handschrift, QStringLiteral("Richtig"), f.adjusted(f.width() * 0.08, f.height() * 0.12, -f.width() * 0.08, -f.height() * 0.12));
    Schriftstil s;
    s.oben = QColor(235, 235, 235);
    s.unten = QColor(105, 105, 110);
    s.kontur = QColor(60, 60, 60);
    s.strich = 4;
    // richtig gets a glow through glanz and glanzRadius instead of a drop shadow.
    s.glanz = QColor(200, 200, 200, 120);
    s.glanzRadius = 22;
    zeichneSchrift(b, t, s);
}

void falsch(QImage &b)
{
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    const QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("Falsch"), f.adjusted(f.width() * 0.1, f.height() * 0.2, -f.width() * 0.1, -f.height() * 0.2));
    Schriftstil s;
    s.oben = QColor(255, 80, 60);
    s.unten = QColor(140, 0, 0);
    s.kontur = QColor(60, 0, 0);
    s.strich = 5;
    s.glanz = QColor(255, 0, 0, 150);
    s.glanzRadius = 26;
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void naechsteAufgabe(QImage &b)
{
    fuellen(b, schwarz);
    // grafik::flammen paints after the fill and before the text, so the lettering lies on top of
    // it.
    grafik::flammen(b, 11, 1.0);
    const QRectF f = flaeche(b);
    // Each word gets its own box, from 12% to 46% and from 54% to 88% of the height. On 127×65
    // that is y 7.8–29.9 and 35.1–57.2. The paths are merged so both words are styled in one
    // zeichneSchrift call.
    QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("nächste"), QRectF(f.width() * 0.1, f.height() * 0.12, f.width() * 0.8, f.height() * 0.34));
    t.addPath(textIn(Schrift::SansFett, QStringLiteral("Aufgabe"), QRectF(f.width() * 0.08, f.height() * 0.54, f.width() * 0.84, f.height() * 0.34)));
    Schriftstil s;
    s.oben = QColor(255, 255, 210);
    s.unten = QColor(255, 210, 40);
    s.kontur = QColor(60, 0, 0);
    s.strich = 5;
    s.schatten = QColor(0, 0, 0, 200);
    s.schattenVersatz = QPointF(3, 3);
    zeichneSchrift(b, t, s);
}

void neuerVersuch(QImage &b)
{
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    // The corner radius is a quarter of the height, so it is 17.75 on the 142×71 button. The
    // button face is drawn before the text path is built or painted.
    knopf(b, QColor(90, 210, 90), QColor(0, 80, 20), f.height() * 0.25, 6);
    // The shorter word "neuer" gets a narrower box (60% of the width) than "Versuch" (80%).
    QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("neuer"), QRectF(f.width() * 0.2, f.height() * 0.12, f.width() * 0.6, f.height() * 0.34));
    t.addPath(textIn(Schrift::SansFett, QStringLiteral("Versuch"), QRectF(f.width() * 0.1, f.height() * 0.52, f.width() * 0.8, f.height() * 0.34)));
    Schriftstil s;
    s.oben = QColor(255, 255, 255);
    s.unten = QColor(255, 240, 150);
    s.kontur = QColor(0, 50, 0);
    s.strich = 5;
    s.schatten = QColor(0, 0, 0, 180);
    s.schattenVersatz = QPointF(3, 3);
    zeichneSchrift(b, t, s);
}

void winner(QImage &b)
{
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    {
        QPainter p(&b);
        grafik::oval(p, f.adjusted(6, 6, -6, -6), QColor(255, 240, 150), QColor(190, 120, 0), QColor(120, 70, 0), 8);
    }
    const QPainterPath t = textIn(Schrift::SerifFett, QStringLiteral("Winner"), QRectF(f.width() * 0.18, f.height() * 0.2, f.width() * 0.64, f.height() * 0.6), 4);
    Schriftstil s;
    s.oben = QColor(230, 30, 20);
    s.unten = QColor(110, 0, 0);
    // The light kontur with stroke 6 gives the dark red letters a pale rim over the gold oval.
    s.kontur = QColor(255, 250, 220);
    s.strich = 6;
    s.schatten = QColor(80, 40, 0, 170);
    s.schattenVersatz = QPointF(6, 6);
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void start(QImage &b)
{
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    {
        QPainter p(&b);
        grafik::oval(p, f.adjusted(4, 4, -4, -4), QColor(255, 255, 255), QColor(190, 195, 205), QColor(90, 90, 100), 5);
    }
    const QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("Start"), QRectF(f.width() * 0.2, f.height() * 0.25, f.width() * 0.6, f.height() * 0.5));
    Schriftstil s;
    s.oben = QColor(255, 90, 40);
    s.unten = QColor(170, 0, 0);
    s.kontur = QColor(60, 0, 0);
    s.strich = 4;
    s.schatten = QColor(0, 0, 0, 110);
    s.schattenVersatz = QPointF(4, 4);
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

// White lettering on a blue button, for 'Spiel-Infos' and 'Infos'.
void weissAufBlau(QImage &b, const QString &wort)
{
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    // This face is shared by the two 39-pixel-high info buttons, so its corner radius is 0.3 × 39
    // = 11.7.
    knopf(b, QColor(90, 150, 255), QColor(0, 20, 130), f.height() * 0.3, 5);
    // The 22% top and bottom insets leave 39 × 0.56 = 21.84 pixels of height for the word.
    const QPainterPath t = textIn(Schrift::SansFett, wort, f.adjusted(f.width() * 0.1, f.height() * 0.22, -f.width() * 0.1, -f.height() * 0.22));
    Schriftstil s;
    s.oben = QColor(255, 255, 255);
    s.unten = QColor(205, 225, 255);
    s.kontur = QColor(0, 10, 70);
    s.strich = 3;
    s.schatten = QColor(0, 0, 30, 200);
    s.schattenVersatz = QPointF(2.5, 2.5);
    zeichneSchrift(b, t, s);
}

void highscore(QImage &b)
{
    fuellen(b, schwarz);
    // grafik::stein paints right after the fill, so the frame and the text below are drawn over
    // it.
    grafik::stein(b, 21, QColor(150, 150, 155));
    const QRectF f = flaeche(b);
    {
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 60, 60), 4));
        p.setBrush(Qt::NoBrush);
        // The 2-pixel inset with a 4-pixel pen makes the frame cover the band from 0 to 4 pixels
        // inside flaeche's edge.
        p.drawRect(f.adjusted(2, 2, -2, -2));
    }
    const QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("Highscore"), f.adjusted(f.width() * 0.08, f.height() * 0.2, -f.width() * 0.08, -f.height() * 0.2));
    Schriftstil s;
    s.oben = QColor(255, 240, 120);
    s.unten = QColor(220, 140, 0);
    s.kontur = QColor(40, 30, 0);
    s.strich = 4;
    s.schatten = QColor(0, 0, 0, 220);
    s.schattenVersatz = QPointF(3, 3);
    zeichneSchrift(b, t, s);
}

void cheatsKnopf(QImage &b)
{
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    const QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("Cheats"), f.adjusted(f.width() * 0.1, f.height() * 0.12, -f.width() * 0.1, -f.height() * 0.12), 2);
    Schriftstil s;
    s.oben = QColor(255, 70, 50);
    s.unten = QColor(160, 0, 0);
    s.kontur = QColor(255, 210, 200);
    s.strich = 2;
    s.glanz = QColor(255, 0, 0, 140);
    s.glanzRadius = 10;
    zeichneSchrift(b, t, s);
}

void ende(QImage &b)
{
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    {
        QPainter p(&b);
        grafik::oval(p, f.adjusted(4, 4, -4, -4), QColor(90, 140, 255), QColor(0, 10, 110), QColor(180, 200, 255), 4);
    }
    const QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("Ende"), QRectF(f.width() * 0.2, f.height() * 0.25, f.width() * 0.6, f.height() * 0.5));
    Schriftstil s;
    s.oben = QColor(255, 255, 255);
    s.unten = QColor(255, 230, 120);
    s.kontur = QColor(0, 0, 50);
    s.strich = 4;
    s.schatten = QColor(0, 0, 0, 180);
    s.schattenVersatz = QPointF(4, 4);
    zeichneSchrift(b, t, s);
}

void derBeste(QImage &b)
{
    fuellen(b, schwarz);
    Zufall z(QStringLiteral("der_beste"));
    const QRectF f = flaeche(b);
    const QPainterPath t = textIn(Schrift::SerifFettKursiv, QStringLiteral("Der Beste"), f.adjusted(f.width() * 0.06, f.height() * 0.14, -f.width() * 0.06, -f.height() * 0.14), 4);
    Schriftstil s;
    s.oben = QColor(255, 250, 180);
    s.unten = QColor(200, 120, 0);
    s.kontur = QColor(90, 40, 0);
    s.strich = 5;
    s.glanz = QColor(255, 190, 0, 150);
    s.glanzRadius = 30;
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void zurueck(QImage &b)
{
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    const QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("zurück"), f.adjusted(f.width() * 0.1, f.height() * 0.12, -f.width() * 0.1, -f.height() * 0.12), 2);
    Schriftstil s;
    s.oben = QColor(200, 255, 255);
    s.unten = QColor(0, 170, 220);
    s.kontur = QColor(0, 30, 90);
    s.strich = 4;
    s.glanz = QColor(0, 150, 255, 160);
    s.glanzRadius = 18;
    zeichneSchrift(b, t, s);
}

void weiter(QImage &b)
{
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    // weiter is the only picture that sets glanzStaerke as well as glanz and glanzRadius.
    knopf(b, QColor(20, 40, 130), QColor(0, 0, 45), f.height() * 0.2, 4);
    const QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("weiter"), f.adjusted(f.width() * 0.12, f.height() * 0.2, -f.width() * 0.12, -f.height() * 0.2), 1);
    Schriftstil s;
    s.oben = QColor(255, 245, 60);
    s.unten = QColor(240, 20, 0);
    s.kontur = QColor(90, 0, 0);
    s.strich = 2.5;
    s.glanz = QColor(255, 90, 0, 220);
    s.glanzRadius = 14;
    s.glanzStaerke = 1.6;
    zeichneSchrift(b, t, s);
}

void bonusChance(QImage &b)
{
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    const QPainterPath t = textIn(Schrift::SansFettKursiv, QStringLiteral("Bonus-Chance"), f.adjusted(f.width() * 0.05, f.height() * 0.15, -f.width() * 0.05, -f.height() * 0.15), 2);
    Schriftstil s;
    s.oben = QColor(220, 255, 255);
    s.unten = QColor(0, 200, 230);
    s.kontur = QColor(0, 60, 90);
    s.strich = 4;
    s.glanz = QColor(0, 255, 255, 130);
    s.glanzRadius = 20;
    zeichneSchrift(b, t, s);
}

void bonuszahl(QImage &b, const QString &zahl, const QColor &hell, const QColor &dunkel)
{
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    // The yellow button face is the same for all three bonus digits; only the hell and dunkel
    // letter colours passed in differ. On 83 pixels of width the radius is 0.14 × 83 = 11.62.
    knopf(b, QColor(255, 250, 140), QColor(225, 170, 0), f.width() * 0.14, 7);
    // Insets of a quarter on each side leave half the width, 41.5 of 83 pixels, for the single
    // digit.
    const QPainterPath t = textIn(Schrift::SansFett, zahl, f.adjusted(f.width() * 0.25, f.height() * 0.16, -f.width() * 0.25, -f.height() * 0.16));
    Schriftstil s;
    s.oben = hell;
    s.unten = dunkel;
    s.kontur = QColor(255, 255, 255);
    s.strich = 6;
    s.schatten = QColor(100, 60, 0, 190);
    s.schattenVersatz = QPointF(5, 5);
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void spielInfosBand(QImage &b)
{
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    {
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        // a ribbon with notched ends
        const double h = f.height(), w = f.width(), k = h * 0.22;
        QPainterPath band;
        // The ribbon runs from y = k to h − k, with notches whose tips lie 0.25h in from each end
        // at half height. On 301×80: k = 17.6, the band covers y 17.6–62.4, and the tips sit at x
        // 20 and 281, y 40.
        band.moveTo(0, k);
        band.lineTo(w, k);
        band.lineTo(w - h * 0.25, h / 2);
        band.lineTo(w, h - k);
        band.lineTo(0, h - k);
        band.lineTo(h * 0.25, h / 2);
        band.closeSubpath();
        // The gradient spans only the band's height, k to h − k, so its stops follow the ribbon
        // rather than the whole image.
        QLinearGradient g(0, k, 0, h - k);
        g.setColorAt(0, QColor(80, 140, 255));
        g.setColorAt(0.45, QColor(20, 60, 210));
        g.setColorAt(1, QColor(0, 15, 100));
        p.setPen(QPen(QColor(170, 200, 255), 3));
        p.setBrush(g);
        p.drawPath(band);
    }
    // The text box runs from 16% to 84% of the width, which is x 48.16 to 252.84 on 301 pixels.
    // That stays between the notch tips at 20 and 281.
    const QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("Spiel-Infos"), QRectF(f.width() * 0.16, f.height() * 0.3, f.width() * 0.68, f.height() * 0.4), 2);
    Schriftstil s;
    s.oben = QColor(255, 255, 255);
    s.unten = QColor(210, 225, 255);
    s.kontur = QColor(0, 10, 60);
    s.strich = 3;
    s.schatten = QColor(0, 0, 30, 200);
    s.schattenVersatz = QPointF(3, 3);
    zeichneSchrift(b, t, s);
}

void cheatsTitel(QImage &b)
{
    fuellen(b, schwarz);
    // grafik::stein paints before the text, like in highscore, but with 33 and a slightly darker
    // grey.
    grafik::stein(b, 33, QColor(140, 140, 145));
    const QRectF f = flaeche(b);
    const QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("Cheats"), f.adjusted(f.width() * 0.12, f.height() * 0.16, -f.width() * 0.12, -f.height() * 0.16), 6);
    Schriftstil s;
    s.oben = QColor(255, 60, 40);
    s.unten = QColor(150, 0, 0);
    s.kontur = QColor(255, 255, 255);
    s.strich = 8;
    s.schatten = QColor(0, 0, 0, 230);
    s.schattenVersatz = QPointF(6, 6);
    s.spitzlicht = true;
    zeichneSchrift(b, t, s);
}

void zumSpiel(QImage &b)
{
    fuellen(b, schwarz);
    const QRectF f = flaeche(b);
    // The 14-pixel edge insets the face by 7 on every side, and the radius is 0.18 × 160 = 28.8.
    knopf(b, QColor(110, 170, 255), QColor(0, 25, 140), f.height() * 0.18, 14);
    const QPainterPath t = textIn(Schrift::SansFett, QStringLiteral("zum Spiel"), f.adjusted(f.width() * 0.12, f.height() * 0.27, -f.width() * 0.12, -f.height() * 0.27), 2);
    Schriftstil s;
    s.oben = QColor(255, 255, 255);
    s.unten = QColor(200, 220, 255);
    s.kontur = QColor(0, 10, 60);
    s.strich = 4;
    s.schatten = QColor(0, 0, 30, 220);
    s.schattenVersatz = QPointF(5, 5);
    zeichneSchrift(b, t, s);
}

} // namespace

// These wrappers make five of the pictures callable outside the anonymous namespace. The two that
// use weissAufBlau fix the word each button shows.
void zeichneLogo(QImage &b) { logo(b); }
void zeichneStartknopf(QImage &b) { start(b); }
void zeichneSpielInfosKnopf(QImage &b) { weissAufBlau(b, QStringLiteral("Spiel-Infos")); }
void zeichneHighscore(QImage &b) { highscore(b); }
void zeichneInfos(QImage &b) { weissAufBlau(b, QStringLiteral("Infos")); }

// The Einstellungen argument is unused. Each entry pairs a string with a size and a function
// taking only QImage&. The bonus entries use lambdas to bind the digit and the two colours that
// bonuszahl needs.
std::vector<Bildauftrag> schriftbilder(const Einstellungen &)
{
    return {
        {QStringLiteral("logo"), {417, 127}, logo},
        {QStringLiteral("richtig"), {433, 160}, richtig},
        {QStringLiteral("falsch"), {417, 160}, falsch},
        {QStringLiteral("naechste_aufgabe"), {127, 65}, naechsteAufgabe},
        {QStringLiteral("neuer_versuch"), {142, 71}, neuerVersuch},
        {QStringLiteral("winner"), {391, 114}, winner},
        {QStringLiteral("start"), {150, 76}, start},
        {QStringLiteral("spiel_infos_knopf"), {144, 39}, zeichneSpielInfosKnopf},
        {QStringLiteral("highscore"), {126, 39}, highscore},
        {QStringLiteral("infos"), {105, 39}, zeichneInfos},
        {QStringLiteral("cheats_knopf"), {133, 33}, cheatsKnopf},
        {QStringLiteral("ende"), {142, 76}, ende},
        {QStringLiteral("der_beste"), {410, 122}, derBeste},
        {QStringLiteral("zurueck"), {189, 56}, zurueck},
        {QStringLiteral("weiter"), {102, 52}, weiter},
        {QStringLiteral("bonus_chance"), {301, 80}, bonusChance},
        {QStringLiteral("bonus1"), {83, 80}, [](QImage &b) { bonuszahl(b, QStringLiteral("1"), QColor(80, 140, 255), QColor(0, 20, 160)); }},
        {QStringLiteral("bonus2"), {83, 80}, [](QImage &b) { bonuszahl(b, QStringLiteral("2"), QColor(255, 80, 60), QColor(160, 0, 0)); }},
        {QStringLiteral("bonus3"), {83, 80}, [](QImage &b) { bonuszahl(b, QStringLiteral("3"), QColor(80, 220, 80), QColor(0, 110, 0)); }},
        {QStringLiteral("spiel_infos_band"), {301, 80}, spielInfosBand},
        {QStringLiteral("cheats_titel"), {367, 100}, cheatsTitel},
        {QStringLiteral("zum_spiel"), {345, 160}, zumSpiel},
    };
}
