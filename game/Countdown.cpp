#include "Countdown.h"

#include "Beschriftung.h"
#include "Form1Ui.h"
#include "Linie.h"
#include "Spielstand.h"
#include "Twips.h"

#include <QTimer>

namespace {

struct Farbstufe
{
    int x2;
    unsigned farbe;
};

// Each stage starts on the tick whose X2 it names: ticks 100, 150, 200, 250.
constexpr Farbstufe Stufen[] = {
    {6000, 0x0080FFFF}, // light yellow
    {5000, 0x0080C0FF}, // light orange
    {4000, 0x008080FF}, // light red
    {3000, 0x000000FF}, // red
};

} // namespace

Countdown::Countdown(Spielkontext &k)
    : m_k(k)
{
}

const QString &Countdown::Zeitmeldung()
{
    static const QString text = QStringLiteral(
        "Du warst zu langsam und hast damit verloren. 30 Sekunden sind wohl zu wenig für dich");
    return text;
}

void Countdown::tick()
{
    Form1Ui &ui = m_k.ui;
    const int x2 = ui.Line1->x2() - Schritt;
    ui.Line1->setX2(x2);
    for (const Farbstufe &s : Stufen) {
        if (x2 == s.x2)
            ui.Line1->setFarbe(QColor(vbFarbe(s.farbe)));
    }
    if (x2 != Ende)
        return;

    ui.Timer3->stop();
    ui.Line1->hide();
    // The defeat runs inside this raise and writes a taunt; the message
    // below takes its place.
    m_k.stand.Verloren.erhoehe();
    ui.Label1->setText(Zeitmeldung());
}

void Countdown::starte()
{
    m_k.ui.Timer3->start();
    m_k.ui.Line1->show();
}

void Countdown::setzeZurueck()
{
    m_k.ui.Line1->setX2(Start);
    m_k.ui.Line1->setFarbe(QColor(vbFarbe(Gelb)));
}
