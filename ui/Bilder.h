// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCursor>
#include <QFont>
#include <QByteArrayView>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// Pictures are drawn at twice their size, so they stay sharp on high-DPI
// screens; these helpers hand them out at their logical size.
namespace Bilder {

QPixmap lade(const QString &name);  // ":/bilder/<name>.png"
// Lets go of the pictures nobody shows any more; lade() does so on its own,
// but once a window is gone for good there is no need to wait for the next.
void aufraeumen();
// A binary PPM with 255 as its largest value, or a null image.
QImage ausPpm(QByteArrayView daten);
QIcon symbol();                     // the red question mark
QCursor blauerPfeil();
QCursor schwarzerPfeil();
QCursor pokal();

} // namespace Bilder

// The game's Arial: the bundled Wissolant Sans, a cut-down Liberation Sans
// and as such metric-compatible with it.
QFont arial(qreal punkte, bool fett = false);

// Registers the bundled Wissolant Sans and makes it stand in for Arial, so
// that every machine measures the game's texts alike.
void registriereSchriften();
