// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QWidget>

// One button of the title bar: a white sign on the black bar, lit up under
// the mouse.
class Leistenknopf : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Art { Minimieren, Schliessen };
    Leistenknopf(Art art, QWidget *eltern);
    Art art() const { return m_art; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    Art m_art;
    bool m_unterMaus = false;
};

// The game's own title bar, for desktops that draw none: the window's title
// in the game's lettering, white on black, with a close button and, where
// the window has one, a minimise button. The game's windows have a fixed
// size, so there is nothing to maximise.
class Titelleiste : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Hoehe = 30;

    // `knoepfe`: the window flags that say which buttons the window has.
    // `verschiebbar`: whether the window may be dragged by its bar.
    Titelleiste(Qt::WindowFlags knoepfe, bool verschiebbar, QWidget *eltern);

    void setTitel(const QString &titel);
    QString titel() const { return m_titel; }
    bool verschiebbar() const { return m_verschiebbar; }

signals:
    void minimieren();
    void schliessen();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void resizeEvent(QResizeEvent *) override;
    void changeEvent(QEvent *e) override;

private:
    QRect titelFlaeche() const;

    QString m_titel;
    bool m_verschiebbar;
    Leistenknopf *m_minimieren = nullptr;
    Leistenknopf *m_schliessen = nullptr;
};
