// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Picture controls hold their decoded picture only while it is needed: a
// stretched picture shown smaller keeps its smaller drawing, a hidden one
// nothing. What they show must not change for it.

#include "Bild.h"
#include "Bilder.h"

#include <QPainter>
#include <QtTest>

namespace {

// Whether anyone holds the decoded picture: a picture nobody holds is let go
// by the next load, so two loads in a row decode it twice.
bool gehalten(const QString &name)
{
    const qint64 erst = Bilder::lade(name).cacheKey();
    return Bilder::lade(name).cacheKey() == erst;
}

// The picture as a stretched control has always drawn it: the whole
// picture scaled into the control by the painter, on the window's black.
QImage soll(const QString &name, QSize groesse)
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::black);
    QPainter p(&bild);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap quelle = Bilder::lade(name);
    p.drawPixmap(QRect(QPoint(0, 0), groesse), quelle);
    return bild;
}

// Pixels that differ by more than one level in a colour: drawing in two
// steps may round the last bit differently.
int abweichend(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1
                || std::abs(qBlue(p) - qBlue(q)) > 1)
                ++n;
        }
    return n;
}

} // namespace

class TstBild : public QObject
{
    Q_OBJECT
private slots:
    void haeltNurWasEsZeigt_data();
    void haeltNurWasEsZeigt();
};

void TstBild::haeltNurWasEsZeigt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("groesse");
    // The maker's logo in the info window, a sixth of its size.
    QTest::newRow("verkleinert") << QStringLiteral("macher_logo") << QSize(155, 76);
    QTest::newRow("gleich groß") << QStringLiteral("logo") << QSize(417, 127);
    // The name panel's 'weiter', drawn larger than it is.
    QTest::newRow("vergrößert") << QStringLiteral("weiter") << QSize(142, 60);
}

// Whatever its size, a picture is read for each paint and let go after it.
void TstBild::haeltNurWasEsZeigt()
{
    QFETCH(QString, name);
    QFETCH(QSize, groesse);

    QWidget fenster;
    fenster.setAttribute(Qt::WA_NoSystemBackground);
    QPalette schwarz = fenster.palette();
    schwarz.setColor(QPalette::Window, Qt::black);
    fenster.setPalette(schwarz);
    fenster.setAutoFillBackground(true);
    fenster.resize(groesse);
    // Inside a panel, as the main window's pictures are.
    auto *panel = new QWidget(&fenster);
    panel->setGeometry(fenster.rect());
    auto *bild = new Bild(panel);
    bild->setBildName(name);
    bild->setGestreckt(true);
    bild->setGeometry(panel->rect());
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));

    const QImage erwartet = soll(name, groesse);
    const QImage erstes = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(abweichend(erstes, erwartet), 0);
    QVERIFY(!gehalten(name));
    // Painted again, as when something above it changes.
    bild->repaint();
    QCOMPARE(abweichend(fenster.grab().toImage().convertToFormat(QImage::Format_RGB32), erwartet), 0);
    QVERIFY(!gehalten(name));

    // A closed panel takes its pictures with it; opened again, it shows them
    // as before.
    panel->hide();
    QVERIFY(!gehalten(name));
    panel->show();
    const QImage wieder = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(abweichend(wieder, erwartet), 0);
    QVERIFY(!gehalten(name));

    // The picture itself, hidden and shown again.
    bild->hide();
    QVERIFY(!gehalten(name));
    bild->show();
    QCOMPARE(abweichend(fenster.grab().toImage().convertToFormat(QImage::Format_RGB32), erwartet), 0);
}

QTEST_MAIN(TstBild)
#include "tst_bild.moc"
