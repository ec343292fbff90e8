#pragma once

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
    // window builds many pictures that a game may never show.
    void setBildName(const QString &name);
    const QPixmap &bild() const;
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
    mutable QPixmap m_bild;
    mutable QString m_name;
    bool m_gestreckt = false;
    bool m_gedrueckt = false;
};
