#pragma once

#include "Klickerkennung.h"

#include <QPixmap>
#include <QWidget>

// A picture control: shows its picture stretched to the control or at the
// picture's own size from the top-left corner, reports clicks and mouse moves.
class Bild : public QWidget
{
    Q_OBJECT
public:
    explicit Bild(QWidget *parent = nullptr);

    void setBild(const QPixmap &bild);
    const QPixmap &bild() const { return m_bild; }
    void setGestreckt(bool gestreckt);
    bool gestreckt() const { return m_gestreckt; }

signals:
    void geklickt();
    void mausBewegt();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    QPixmap m_bild;
    bool m_gestreckt = false;
    Klickerkennung m_klick;
};
