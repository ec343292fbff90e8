// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the keyboard focus off whatever an open panel covers: covered
// controls leave the Tab chain while the panel is open, a focus that ends up
// under a panel or in a closed one goes to the open panel, or the window
// where none is open, and a panel that asks for text takes the focus to its
// text field when it opens.
class Fokuswaechter : public QObject
{
    Q_OBJECT
public:
    // Takes the focus settings of the window's controls as they are now.
    explicit Fokuswaechter(QWidget *fenster);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    struct Steuerung
    {
        QPointer<QWidget> w;
        Qt::FocusPolicy politik;
    };

    void pruefe(QWidget *geoeffnet = nullptr, const QWidget *geschlossen = nullptr);
    QWidget *ersteIn(const QWidget *panel) const;
    QWidget *ersatz(QWidget *geoeffnet, const QWidget *ohne = nullptr) const;

    QWidget *m_fenster;
    QList<Steuerung> m_steuerungen;
    bool m_prueft = false;
};
