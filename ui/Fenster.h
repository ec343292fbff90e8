// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "Gestaltung.h"
#include "Knopf.h"
#include "Twips.h"

#include <QWidget>

namespace fenster {

// The side windows share the main window's black face and its icon, a
// fixed size and a title bar with only a close button. `art`: Qt::Window,
// or Qt::Tool for one without a taskbar button.
inline void grundform(QWidget *w, Qt::WindowType art, const char *name, const QString &titel, int breite, int hoehe)
{
    w->setWindowFlags(art | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    w->setObjectName(QLatin1String(name));
    w->setWindowTitle(titel);
    w->setWindowIcon(Bilder::symbol());
    w->setFixedSize(breite, hoehe);
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::black);
    w->setPalette(pal);
}

inline Beschriftung *label(QWidget *eltern, const char *name, int l, int o, int b, int h, qreal pt,
                           unsigned farbe, const QString &text, Qt::Alignment ausrichtung = Qt::AlignLeft)
{
    auto *w = new Beschriftung(eltern);
    w->setObjectName(QLatin1String(name));
    twips::setze(w, l, o, b, h);
    w->setFont(arial(pt));
    w->setFarbe(QColor(farbeAusBgr(farbe)));
    w->setAlignment(ausrichtung | Qt::AlignTop);
    w->setText(text);
    return w;
}

inline Bild *bild(QWidget *eltern, const char *name, const char *datei, bool gestreckt, int l, int o, int b, int h)
{
    auto *w = new Bild(eltern);
    w->setObjectName(QLatin1String(name));
    w->setBildName(QLatin1String(datei));
    w->setGestreckt(gestreckt);
    twips::setze(w, l, o, b, h);
    return w;
}

// The button that closes the window.
inline Knopf *zurueck(QWidget *fenster, int l, int o, int b, int h, unsigned farbe, const QString &text)
{
    auto *w = new Knopf(fenster);
    w->setObjectName(QStringLiteral("zurueck"));
    twips::setze(w, l, o, b, h);
    w->setFarbe(QColor(farbeAusBgr(farbe)));
    w->setText(text);
    QObject::connect(w, &QPushButton::clicked, fenster, &QWidget::close);
    return w;
}

// Links: red, underlined, with the pointing hand.
inline Beschriftung *link(QWidget *eltern, const char *name, int l, int o, int b, int h, const QString &text)
{
    Beschriftung *w = label(eltern, name, l, o, b, h, 14.25, gestaltung::Rot, text);
    QFont schrift = w->font();
    schrift.setUnderline(true);
    w->setFont(schrift);
    w->setCursor(Qt::PointingHandCursor);
    return w;
}

} // namespace fenster
