// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QEvent;
class QWidget;

// The mouse of a picture or label that acts like a push button: a click
// counts when the left button is pressed and released on the same control,
// so a press dragged off it clicks nothing. Every move over the control is
// reported and taken, so that it does not also count as one over the
// parent. Goes with the control.
class Klickerkennung : public QObject
{
public:
    Klickerkennung(QWidget *steuerelement, std::function<void()> geklickt, std::function<void()> bewegt);

    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *m_steuerelement;
    std::function<void()> m_geklickt;
    std::function<void()> m_bewegt;
    bool m_gedrueckt = false;
};
