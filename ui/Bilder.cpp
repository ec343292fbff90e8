// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bilder.h"


#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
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

// Every picture is a PNG: naming the format spares loading and asking every
// image plugin Qt has, which costs more than decoding a small picture.
QImage lesen(const QString &datei)
{
    QImageReader leser(datei, QByteArrayLiteral("png"));
    leser.setAutoDetectImageFormat(false);
    return leser.read();
}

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
        const QString klein = pfad(name + QLatin1String("_klein"));
        if (QFile::exists(klein))
            return QPixmap::fromImage(lesen(klein));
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

QIcon Bilder::symbol()
{
    QIcon icon;
    for (const char *name : {"icon", "icon_16", "icon_48", "icon_64", "icon_128", "icon_256"}) {
        const QPixmap bild(QStringLiteral(":/bilder/%1.png").arg(QLatin1String(name)));
        if (!bild.isNull())
            icon.addPixmap(bild);
    }
    return icon;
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
    return schrift;
}

void registriereSchriften()
{
    static const bool erledigt = [] {
        QString familie;
        for (const char *datei : {"Regular", "Bold", "Italic", "BoldItalic"}) {
            const int id = QFontDatabase::addApplicationFont(
                QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(datei)));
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
