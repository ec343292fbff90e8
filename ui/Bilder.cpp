// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bilder.h"

#include "Ressource.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QScreen>

namespace {

constexpr qreal Aufloesung = 2.0;

QCursor zeiger(const QString &name, int hotX, int hotY)
{
    const QPixmap bild = Bilder::lade(name);
    if (bild.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(bild, hotX, hotY);
}

} // namespace

namespace {

// Pictures in use, so that two controls showing the same picture share one
// decoded copy. An entry that nobody else holds any more is let go: a window
// that closes takes its pictures with it.
QHash<QString, QPixmap> &geladen()
{
    static QHash<QString, QPixmap> bilder;
    return bilder;
}

void ungenutzteFreigeben()
{
    for (auto it = geladen().begin(); it != geladen().end();)
        it = it->isDetached() ? geladen().erase(it) : std::next(it);
}

QString pfad(const QString &name)
{
    return QStringLiteral(":/bilder/%1.png").arg(name);
}

// Every picture is a PNG, but for the splash's first one, which comes as
// bare pixels. Naming the format spares loading and asking every image
// plugin Qt has, which costs more than decoding a small picture.
QImage lesen(const QString &datei)
{
    QByteArray daten = ressourcenBytes(datei);
    if (datei.endsWith(QLatin1String(".ppm")))
        return Bilder::ausPpm(daten);
    QBuffer puffer(&daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, QByteArrayLiteral("png"));
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}

} // namespace

// Binary PPM as the asset generator writes it for the splash's first picture:
// "P6", width, height and 255, separated by white space (comments allowed),
// one white-space byte, then R, G, B for each pixel, row by row.
QImage Bilder::ausPpm(QByteArrayView daten)
{
    qsizetype pos = 0;
    const auto leerraum = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    // The next header number, or -1.
    const auto zahl = [&]() -> qint64 {
        for (;;) {
            while (pos < daten.size() && leerraum(daten[pos]))
                ++pos;
            if (pos < daten.size() && daten[pos] == '#') {
                while (pos < daten.size() && daten[pos] != '\n' && daten[pos] != '\r')
                    ++pos;
                continue;
            }
            break;
        }
        qint64 wert = -1;
        while (pos < daten.size() && daten[pos] >= '0' && daten[pos] <= '9' && wert < 1'000'000)
            wert = (wert < 0 ? 0 : wert * 10) + (daten[pos++] - '0');
        return wert;
    };
    if (!daten.startsWith("P6"))
        return {};
    pos = 2;
    const qint64 breite = zahl(), hoehe = zahl(), hoechstwert = zahl();
    if (breite <= 0 || hoehe <= 0 || breite > 16384 || hoehe > 16384 || hoechstwert != 255 || pos >= daten.size()
        || !leerraum(daten[pos]))
        return {};
    ++pos;
    if (daten.size() - pos < breite * hoehe * 3)
        return {};
    QImage bild(int(breite), int(hoehe), QImage::Format_RGB32);
    const auto *quelle = reinterpret_cast<const uchar *>(daten.data() + pos);
    for (int y = 0; y < bild.height(); ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x, quelle += 3)
            zeile[x] = qRgb(quelle[0], quelle[1], quelle[2]);
    }
    return bild;
}

namespace {

// On screens of normal density the picture is kept at its logical size:
// holding the double-size drawing there only costs four times the memory.
qreal zielAufloesung()
{
    qreal dichte = 1.0;
    if (qGuiApp)
        for (const QScreen *schirm : QGuiApplication::screens())
            dichte = qMax(dichte, schirm->devicePixelRatio());
    return dichte > 1.0 ? Aufloesung : 1.0;
}

QPixmap decodieren(const QString &name)
{
    if (name.endsWith(QLatin1String("_1x")))
        return QPixmap::fromImage(lesen(pfad(name))); // read pixel by pixel at its own size
    if (zielAufloesung() < Aufloesung) {
        // A picture that also comes at its logical size is read as it is,
        // without decoding four times the pixels and scaling them down.
        // The splash's first picture comes as bare pixels (see lesen).
        const QString klein[] = {QStringLiteral(":/bilder/%1_klein.ppm").arg(name),
                                 pfad(name + QLatin1String("_klein"))};
        for (const QString &datei : klein)
            if (QFile::exists(datei))
                return QPixmap::fromImage(lesen(datei));
        const QImage bild = lesen(pfad(name));
        if (bild.isNull())
            return QPixmap();
        return QPixmap::fromImage(bild.scaled(bild.size() / Aufloesung, Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation));
    }
    QImage bild = lesen(pfad(name));
    if (bild.isNull())
        return QPixmap();
    bild.setDevicePixelRatio(Aufloesung);
    return QPixmap::fromImage(std::move(bild));
}

} // namespace

void Bilder::aufraeumen()
{
    ungenutzteFreigeben();
}

QPixmap Bilder::lade(const QString &name)
{
    ungenutzteFreigeben();
    auto it = geladen().constFind(name);
    if (it != geladen().constEnd())
        return *it;
    // Read as an image, not through QPixmap's file cache, which would keep a
    // second copy of every picture.
    const QPixmap bild = decodieren(name);
    if (!bild.isNull())
        geladen().insert(name, bild);
    return bild;
}

namespace {

// The window icon, read each time a size is asked for and kept nowhere. The
// windowing system copies the pixels once, when a window is made; held as
// pictures they would cost a third of a megabyte in every window that has
// the icon, for the whole game.
class Symbolquelle final : public QIconEngine
{
public:
    void paint(QPainter *maler, const QRect &feld, QIcon::Mode art, QIcon::State zustand) override
    {
        maler->drawPixmap(feld, pixmap(feld.size(), art, zustand));
    }

    // The smallest drawing that covers the size, scaled down to fit it, or
    // the largest one as it is. A window's icon has only the one look, so
    // mode and state change nothing.
    QPixmap pixmap(const QSize &groesse, QIcon::Mode, QIcon::State) override
    {
        const Zeichnung &z = fuer(groesse);
        const QImage bild = lesen(pfad(QLatin1String(z.name)));
        if (bild.isNull())
            return QPixmap();
        if (bild.width() > groesse.width() || bild.height() > groesse.height())
            return QPixmap::fromImage(bild.scaled(groesse, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return QPixmap::fromImage(bild);
    }

    QSize actualSize(const QSize &groesse, QIcon::Mode, QIcon::State) override
    {
        const int kante = qMin(fuer(groesse).kante, qMin(groesse.width(), groesse.height()));
        return QSize(kante, kante);
    }

    // What a window hands the window manager: on X11 every size listed
    // here is copied into the window's icon property, once for each window
    // and again in the X server. Title bars, task bars and window switchers
    // draw icons up to 128 pixels; larger ones come from the installed
    // icon files, as menus and launchers look them up there.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> groessen;
        for (const Zeichnung &z : Zeichnungen)
            if (z.kante <= FensterHoechstens)
                groessen << QSize(z.kante, z.kante);
        return groessen;
    }

    QIconEngine *clone() const override { return new Symbolquelle; }
    QString key() const override { return QStringLiteral("wissolant-symbol"); }

private:
    struct Zeichnung
    {
        int kante;
        const char *name;
    };
    static constexpr int FensterHoechstens = 128;
    static constexpr Zeichnung Zeichnungen[] = {{16, "icon_16"}, {32, "icon_klein"}, {48, "icon_48"},
                                                {64, "icon_64"}, {128, "icon_128"},  {256, "icon_256"}};

    static const Zeichnung &fuer(const QSize &groesse)
    {
        const int gesucht = qMin(groesse.width(), groesse.height());
        for (const Zeichnung &z : Zeichnungen)
            if (z.kante >= gesucht)
                return z;
        return Zeichnungen[std::size(Zeichnungen) - 1];
    }
};

} // namespace

QIcon Bilder::symbol()
{
    return QIcon(new Symbolquelle);
}

QCursor Bilder::blauerPfeil()
{
    return zeiger(QStringLiteral("zeiger_blau"), 0, 0);
}

QCursor Bilder::schwarzerPfeil()
{
    return zeiger(QStringLiteral("zeiger_schwarz"), 0, 0);
}

QCursor Bilder::pokal()
{
    return zeiger(QStringLiteral("zeiger_pokal"), 16, 16);
}

namespace {
QString &arialFamilie()
{
    static QString familie = QStringLiteral("Arial");
    return familie;
}

} // namespace

QFont arial(qreal punkte, bool fett)
{
    registriereSchriften();
    QFont schrift(arialFamilie());
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    // Letters keep their own widths on every system. Windows would otherwise
    // round each one to whole pixels, and the longest questions would wrap
    // to a line more than their label holds.
    schrift.setHintingPreference(QFont::PreferVerticalHinting);
    return schrift;
}

void registriereSchriften()
{
    static const bool erledigt = [] {
        QString familie;
        for (const char *datei : {"Regular", "Bold"}) {
            // From the bytes where they lie: registered by its resource path,
            // a font is read into memory whole, and once more for every size
            // and weight that is drawn.
            const int id = QFontDatabase::addApplicationFontFromData(
                ressourcenBytes(QStringLiteral(":/fonts/WissolantSans-%1.ttf").arg(QLatin1String(datei))));
            if (id >= 0 && familie.isEmpty())
                familie = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        if (!familie.isEmpty()) {
            QFont::insertSubstitution(QStringLiteral("Arial"), familie);
            arialFamilie() = familie;
        }
        return true;
    }();
    Q_UNUSED(erledigt);
}
