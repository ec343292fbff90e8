// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

class Titelleiste;

// A window of the game under the game's own title bar, for desktops that
// draw none: a frameless window that holds the bar and, below it, the
// game's window, whose contents stay as they are. The frame follows the
// window's title and icon, closing it closes the window the way its own
// close does, and it goes when the window is hidden or deleted. It never
// deletes the window it holds: that stays its owner's.
class Titelrahmen : public QWidget
{
    Q_OBJECT
public:
    // `fenster`: a window not yet shown. `verschiebbar`: whether it may be
    // dragged by its bar.
    Titelrahmen(QWidget *fenster, bool verschiebbar);
    ~Titelrahmen() override;

    // The frame that holds `fenster`, or null.
    static Titelrahmen *um(const QWidget *fenster);

    QWidget *fenster() const { return m_fenster; }
    Titelleiste *leiste() const { return m_leiste; }

protected:
    bool eventFilter(QObject *objekt, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    QPointer<QWidget> m_fenster;
    Titelleiste *m_leiste;
};
