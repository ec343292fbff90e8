// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// A picture control: shows its picture stretched to the control or at the
// picture's own size from the top-left corner, reports clicks and mouse moves.
class Bild : public QWidget
{
    Q_OBJECT
public:
    explicit Bild(QWidget *parent = nullptr);

    // The picture of that name. It is read for each paint and let go after
    // it: the window's backing store holds what was drawn, and a picture is
    // drawn again only when something over it changes.
    void setBildName(const QString &name);
    void setGestreckt(bool gestreckt);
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
    void keyPressEvent(QKeyEvent *e) override;

private:
    QString m_name;
    bool m_gestreckt = false;
    bool m_knopf = false;
};
