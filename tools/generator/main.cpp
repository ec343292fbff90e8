// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// wissolant_generator: draws every picture of the game, composes the splash
// jingle and writes the resource list. Usage:
//   wissolant_generator [--autor NAME] [--schriften DIR] <assets directory>

#include "bildtafel.h"
#include "grafik.h"

#include <QtCore/QBuffer>
#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtGui/QGuiApplication>
#include <QtGui/QImageWriter>
#include <QtGui/QPainter>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

// QSaveFile writes into a temporary file and replaces the target only on commit, so a failed or
// short write leaves any older file untouched; every failure is reported on stderr and the callers
// in main then exit with status 1.
bool schreiben(const QString &pfad, const QByteArray &daten)
{
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size() || !f.commit()) {
        std::fprintf(stderr, "kann %s nicht schreiben\n", qPrintable(pfad));
        return false;
    }
    return true;
}

QByteArray alsPng(const QImage &bild)
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter w(&puffer, "png");
    // PNG is lossless, so the quality setting changes only how hard the writer compresses, never
    // the pixels.
    w.setQuality(0);
    w.write(bild);
    return daten;
}

// Binary PPM: a short text header, then the pixels row by row as R, G, B.
QByteArray alsPpm(const QImage &bild)
{
    // Converting to RGB888 drops the alpha channel, which is why main refuses raw output for
    // transparent pictures.
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
    // The header is ASCII, for example "P6\n5 3\n255\n" for a 5x3 picture, followed directly by
    // the binary pixel bytes.
    QByteArray daten = QByteArray("P6\n") + QByteArray::number(rgb.width()) + ' ' + QByteArray::number(rgb.height())
                       + "\n255\n";
    // Only width*3 bytes are taken from each row because scan lines can be padded; a 5-pixel row
    // holds 15 bytes of colour but occupies 16 bytes in the QImage.
    for (int y = 0; y < rgb.height(); ++y)
        daten.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
    return daten;
}

QByteArray ressourcenliste(const std::vector<Bildauftrag> &bilder)
{
    // The entries match the files main writes under bilder/ and klang/, in the same order; the
    // font files are listed but not produced here.
    QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    // No text in the game is set in italics.
    for (const char *schrift : {"Regular", "Bold"})
        qrc += QByteArray("    <file>fonts/WissolantSans-") + schrift + ".ttf</file>\n";
    for (const Bildauftrag &b : bilder) {
        qrc += "    <file>bilder/" + b.name.toUtf8() + ".png</file>\n";
        // The extra entry appears exactly when main writes the small copy, so the list and the
        // written files agree.
        if (b.kleinDazu())
            qrc += "    <file>bilder/" + b.kleinDatei().toUtf8() + "</file>\n";
    }
    qrc += "    <file>klang/intro.wav</file>\n</qresource>\n</RCC>\n";
    return qrc;
}

// All pictures on one grey sheet with their names, for looking them over quickly.
QImage kontaktbogen(const std::vector<std::pair<QString, QImage>> &bilder, double massstab)
{
    // Pictures are placed left to right in rows and wrap at the sheet's fixed width; every row
    // reserves a strip of schrift pixels below it for the names.
    const int breite = 1800, abstand = 14, schrift = 16;
    int x = abstand, y = abstand, zeilenhoehe = 0;
    std::vector<QRect> plaetze;
    for (const auto &[name, bild] : bilder) {
        const QSize g = (QSizeF(bild.size()) * massstab).toSize().expandedTo(QSize(1, 1));
        if (x + g.width() > breite - abstand) {
            x = abstand;
            // The next row starts below the tallest picture of the row just finished, plus its
            // name strip and the gap.
            y += zeilenhoehe + schrift + abstand;
            zeilenhoehe = 0;
        }
        plaetze.emplace_back(QPoint(x, y), g);
        // Each slot is at least 90 pixels wide so that names under narrow pictures have room; a
        // 50-pixel picture still moves x on by 90 + 14 = 104.
        x += std::max(g.width(), 90) + abstand;
        zeilenhoehe = std::max(zeilenhoehe, g.height());
    }
    // The height is known only after the layout pass, so drawing needs this second loop over the
    // stored places.
    QImage bogen(breite, y + zeilenhoehe + schrift + abstand, QImage::Format_RGB32);
    bogen.fill(QColor(70, 70, 80));
    QPainter p(&bogen);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setPen(Qt::white);
    for (size_t i = 0; i < bilder.size(); ++i) {
        p.drawImage(plaetze[i], bilder[i].second);
        p.drawText(plaetze[i].left(), plaetze[i].bottom() + schrift, bilder[i].first);
    }
    return bogen;
}

} // namespace

int main(int argc, char **argv)
{
    // Without a display the generator uses the offscreen platform; an explicitly set
    // QT_QPA_PLATFORM is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Zeichnet die Bilder und komponiert den Klang von Wissolant."));
    args.addHelpOption();
    QCommandLineOption autor(QStringLiteral("autor"), QStringLiteral("Name des Autors im Schlussbild"), QStringLiteral("name"),
                             QStringLiteral("Wissolant-Team"));
    QCommandLineOption schriften(QStringLiteral("schriften"), QStringLiteral("Ordner der Schriften"), QStringLiteral("ordner"),
                                 QStringLiteral(WISSOLANT_GENERATOR_SCHRIFTEN));
    QCommandLineOption bogen(QStringLiteral("kontaktbogen"), QStringLiteral("zusaetzlich alle Bilder auf einem Bogen"),
                             QStringLiteral("png"));
    QCommandLineOption massstab(QStringLiteral("massstab"), QStringLiteral("Massstab des Kontaktbogens"), QStringLiteral("faktor"),
                                QStringLiteral("0.5"));
    QCommandLineOption roh(QStringLiteral("roh-portraets"), QStringLiteral("Bogen der Portraets ohne Verfremdung"),
                           QStringLiteral("png"));
    args.addOption(roh);
    args.addOption(bogen);
    args.addOption(massstab);
    args.addOption(autor);
    args.addOption(schriften);
    args.addPositionalArgument(QStringLiteral("assets"), QStringLiteral("Zielordner (assets/ des Projekts)"));
    args.process(app);
    // Anything other than exactly one target directory prints the help and exits with status 2.
    if (args.positionalArguments().size() != 1)
        args.showHelp(2);

    const QDir ziel(args.positionalArguments().first());
    if (!ziel.mkpath(QStringLiteral("bilder")) || !ziel.mkpath(QStringLiteral("klang"))) {
        std::fprintf(stderr, "kann %s nicht anlegen\n", qPrintable(ziel.path()));
        return 1;
    }
    // The font directory has to be set before any picture is drawn.
    grafik::setzeSchriftordner(args.value(schriften));
    Einstellungen e{args.value(autor)};

    std::vector<Bildauftrag> bilder;
    // This order fixes the order of the written files, of the entries in assets.qrc and of the
    // pictures on the contact sheet.
    for (auto &&teil : {schriftbilder(e), aufgabenbilder(), vorspannbilder(e), kleinbilder(), portraets()})
        bilder.insert(bilder.end(), teil.begin(), teil.end());

    std::vector<std::pair<QString, QImage>> gezeichnet;
    try {
        for (const Bildauftrag &b : bilder) {
            // Each picture is painted at logisch * faktor pixels on a transparent canvas; a job
            // with logisch 32x32 and faktor 4 is drawn at 128x128.
            QImage bild(b.logisch * b.faktor, QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::transparent);
            b.zeichnen(bild);
            // Opaque pictures lose their alpha here, so the PNG is stored without transparency.
            bild = bild.convertToFormat(b.durchsichtig ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            if (!schreiben(ziel.filePath(QStringLiteral("bilder/%1.png").arg(b.name)), alsPng(bild)))
                return 1;
            // The drawn pictures are kept in memory only when a contact sheet was requested.
            if (args.isSet(bogen))
                gezeichnet.emplace_back(b.name, bild);
            if (b.kleinDazu()) {
                // The small copy is the large picture scaled back to its logical size, so in the
                // example above 128x128 becomes 32x32.
                const QImage klein = bild.scaled(b.logisch, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                // A raw small file cannot carry alpha; the exception ends the run with status 1
                // after the large PNG has already been written.
                if (b.kleinRoh && b.durchsichtig)
                    throw std::runtime_error("bare pixels carry no transparency: " + b.name.toStdString());
                if (!schreiben(ziel.filePath(QStringLiteral("bilder/") + b.kleinDatei()),
                               b.kleinRoh ? alsPpm(klein) : alsPng(klein)))
                    return 1;
            }
        }
    } catch (const std::exception &fehler) {
        std::fprintf(stderr, "%s\n", fehler.what());
        return 1;
    }
    if (!schreiben(ziel.filePath(QStringLiteral("klang/intro.wav")), intromusik()))
        return 1;
    // The resource list comes last, after all pictures and the sound have been written
    // successfully.
    if (!schreiben(ziel.filePath(QStringLiteral("assets.qrc")), ressourcenliste(bilder)))
        return 1;
    if (args.isSet(roh)) {
        std::vector<std::pair<QString, QImage>> ohne;
        // The unaltered portraits are numbered 1 to 20 and are shown at full size.
        for (int n = 1; n <= 20; ++n)
            ohne.emplace_back(QString::number(n), unverfremdetesPortraet(n));
        if (!kontaktbogen(ohne, 1.0).save(args.value(roh)))
            return 1;
    }
    if (args.isSet(bogen) && !kontaktbogen(gezeichnet, args.value(massstab).toDouble()).save(args.value(bogen)))
        return 1;
    std::printf("%zu Bilder, 1 Klang und assets.qrc nach %s geschrieben\n", bilder.size(), qPrintable(ziel.path()));
    return 0;
}
