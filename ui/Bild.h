// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Klickerkennung.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture control: shows its picture stretched to the control or at the
// picture's own size from the top-left corner, reports clicks and mouse moves.
class Bild : public QWidget
{
    Q_OBJECT
public:
    explicit Bild(QWidget *parent = nullptr);

    void setBild(const QPixmap &bild);
    // The picture of that name, read when the control is first painted: a
    // window builds many pictures that a game may never show. A stretched
    // picture shown smaller than it is keeps only its smaller drawing, and
    // reads the picture again if it has to be drawn at another size. A
    // hidden control lets go of its picture and reads it again when shown.
    void setBildName(const QString &name);
    const QPixmap &bild() const;
    void setGestreckt(bool gestreckt);
    // For a window whose pictures stay as they are: the picture is read for
    // each paint and let go after it, as the window's backing store holds
    // what was drawn. Only a picture given by name can be read again.
    void setLoslassen(bool loslassen) { m_loslassen = loslassen; }
    bool gestreckt() const { return m_gestreckt; }

    // A picture that acts as a button: reachable by Tab, pressed by Space or
    // Return, announced as a button named `name`.
    void alsKnopf(const QString &name);
    bool istKnopf() const { return m_knopf; }
    // A picture whose lettering says something (not a mere decoration).
    void alsGrafik(const QString &name);
    // Presses the picture as a click would, if it can be used right now.
    bool druecke();

signals:
    void geklickt();
    void mausBewegt();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    // What a stretched picture that is kept paints: the picture drawn once
    // at the control's size, where that is smaller than the picture.
    const QPixmap &verkleinert();
    // Lets go of the decoded picture, if its name can bring it back.
    void lassLos();

    mutable QPixmap m_bild;
    QString m_name;
    QPixmap m_verkleinert;
    bool m_gestreckt = false;
    bool m_loslassen = false;
    Klickerkennung m_klick;
    bool m_knopf = false;
};
