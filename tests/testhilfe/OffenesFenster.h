// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QWidget>

// The program's open window of kind T, found as the desktop finds it, among
// the top-level windows; null while there is none. A closed window that has
// not yet been deleted is not open: it is hidden.
template <typename T>
T *offenesFenster()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *fenster = qobject_cast<T *>(w); fenster && !w->isHidden())
            return fenster;
    }
    return nullptr;
}
