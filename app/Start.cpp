// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Start.h"

#include "Ablage.h"
#include "Klang.h"
#include "Programm.h"
#include "Zufall.h"

#include "Bilder.h"
#include "ErstesBild.h"

#include <QApplication>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <QtGlobal>

void Start::einrichten()
{
    // No display name of its own: Qt would append it to every window title
    // ("INFO — Wissolant"), and each window's caption is the whole title.
    QApplication::setApplicationName(QStringLiteral("Wissolant"));
    QApplication::setOrganizationName(QStringLiteral("Wissolant"));
    QGuiApplication::setDesktopFileName(QStringLiteral("de.wissolant.Wissolant"));
}

void Start::spaeterEinrichten()
{
    registriereSchriften();
    // Every control sets its own face, but a text field lays out its empty
    // text before it has one: with the system's face as the default, a
    // whole second font would be opened just for that. Only the face
    // changes, not the size (arial's does not matter here): the system's
    // default may be given in pixels, and then it has no point size.
    QFont standard = QApplication::font();
    standard.setFamilies(arial(10).families());
    QApplication::setFont(standard);
    // No icon for the whole application: the windows with a title bar set
    // their own, and the splash and the closing window have neither title
    // bar nor taskbar button. Given one anyway, each would read every size
    // of it just as the closing window comes up, when memory is fullest.
}


int Start::spielen(const std::function<void(QWidget *splash)> &beimSplash)
{
    einrichten();
    UhrZufall zufall;
    Soundeffekt klang(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
    Programm programm(Ablage::einstellungsDatei(), zufall, klang);
    programm.starten([&beimSplash](QWidget *splash) {
        // The splash shows no text: the fonts can wait for its first picture.
        nachErstemBild(splash, spaeterEinrichten);
        if (beimSplash)
            beimSplash(splash);
    });
    return QApplication::exec();
}
