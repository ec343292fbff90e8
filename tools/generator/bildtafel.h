// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The table of every picture the game loads: name, logical size and how it is
// drawn. Files are written at twice the logical size unless `faktor` says 1.

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <functional>
#include <vector>

struct Bildauftrag
{
    QString name;
    QSize logisch;
    std::function<void(QImage &)> zeichnen; // gets a transparent image of the file's size
    bool durchsichtig = false;              // keep the alpha channel in the file
    // Drawn at this multiple of its logical size, for screens of high
    // density. A picture drawn larger is also written at its logical size as
    // <name>_klein, scaled down exactly as the game would scale it: on screens
    // of normal density the game reads that one and never decodes four times
    // the pixels only to throw three quarters away.
    int faktor = 2;
    bool kleinDazu() const { return faktor > 1; }
    // The logical-size picture as bare pixels (binary PPM) instead of a PNG,
    // for the picture the splash shows first: copying pixels is quicker than
    // unpacking a PNG, and nothing else stands between the start and it.
    // Opaque pictures only.
    bool kleinRoh = false;
    QString kleinDatei() const { return name + (kleinRoh ? QStringLiteral("_klein.ppm") : QStringLiteral("_klein.png")); }
};

struct Einstellungen
{
    QString autor;
};

std::vector<Bildauftrag> schriftbilder(const Einstellungen &e);
std::vector<Bildauftrag> aufgabenbilder();
std::vector<Bildauftrag> vorspannbilder(const Einstellungen &e);
std::vector<Bildauftrag> kleinbilder();
std::vector<Bildauftrag> portraets();
QImage unverfremdetesPortraet(int nummer); // 1..20, for looking at the drawings

// Composes the jingle of the splash window: a complete RIFF WAVE file.
QByteArray intromusik();
