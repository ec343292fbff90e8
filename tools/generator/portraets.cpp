// The twenty portraits of the photo task.

#include "bilder.h"
#include "gestaltung.h"

using namespace gestaltung;

namespace {

const QSize groessen[20] = {{150, 205}, {172, 215}, {160, 193}, {133, 204}, {120, 147}, {124, 149}, {123, 206},
                            {138, 174}, {149, 162}, {160, 166}, {145, 184}, {174, 185}, {175, 206}, {134, 167},
                            {119, 203}, {136, 171}, {142, 173}, {136, 169}, {100, 130}, {147, 156}};

void platzhalter(QImage &b, int n)
{
    fuellen(b, QColor(90, 90, 100));
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(240, 200, 170));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(b.width() * 0.25, b.height() * 0.2, b.width() * 0.5, b.height() * 0.5));
    p.fillPath(textIn(grafik::Schrift::SansFett, QString::number(n), QRectF(0, b.height() * 0.75, b.width(), b.height() * 0.2)), Qt::white);
}

} // namespace

std::vector<Bildauftrag> portraets()
{
    std::vector<Bildauftrag> liste;
    for (int i = 0; i < 20; ++i)
        liste.push_back({QStringLiteral("foto%1").arg(i + 1, 2, 10, QLatin1Char('0')), groessen[i],
                         [i](QImage &b) { platzhalter(b, i + 1); }});
    return liste;
}
