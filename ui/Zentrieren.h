// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window's frame goes so that the whole frame, title bar included,
// sits in the middle of `flaeche`.
QPoint mittigerUrsprung(QSize rahmen, const QRect &flaeche);

// Puts the window in the middle of its screen's free area. Before the window
// is first shown its frame is unknown; it is placed by its own size then and
// moved once more as soon as the window manager has given it a frame.
void zentriere(QWidget *fenster);
