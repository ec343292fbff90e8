// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// A push button in the graphical style: its back colour shows, and a long
// caption wraps onto several lines instead of being cut.
class Knopf : public QPushButton
{
    Q_OBJECT
public:
    explicit Knopf(QWidget *parent = nullptr);

    void setFarbe(QColor farbe);
    QColor farbe() const { return m_farbe; }

    // The number key that answers with this button, 0 for none.
    void setTaste(int ziffer);
    int taste() const { return m_taste; }
    // Once the player steers by keys, the button shows its key in a small
    // badge and its focus as a plain frame; before, it looks as it always did.
    void setTastenhilfe(bool an);
    bool tastenhilfe() const { return m_tastenhilfe; }

    // Where the caption is drawn; long answers must fit into this. The
    // badge of the key takes a strip on the left.
    static QRect textBereich(const QRect &knopf, bool tastenhilfe = false)
    {
        return knopf.adjusted(3 + (tastenhilfe ? HinweisBreite : 0), 2, -3, -2);
    }
    // The badge: this wide, in the top left corner inside the edge.
    static constexpr int HinweisBreite = 11;
    static QRect hinweisBereich(const QRect &knopf) { return {knopf.left() + 2, knopf.top() + 2, HinweisBreite, 13}; }

signals:
    void mausBewegt();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    QColor m_farbe;
    int m_taste = 0;
    bool m_tastenhilfe = false;
};
