// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Titelrahmen.h"

#include "Titelleiste.h"

#include <QCloseEvent>
#include <QVBoxLayout>

Titelrahmen::Titelrahmen(QWidget *fenster, bool verschiebbar)
    : QWidget(nullptr, (fenster->windowType() == Qt::Tool ? Qt::Tool : Qt::Window) | Qt::FramelessWindowHint)
    , m_fenster(fenster)
    , m_leiste(new Titelleiste(fenster->windowFlags(), verschiebbar, this))
{
    setObjectName(fenster->objectName() + QLatin1String("Rahmen"));
    setWindowTitle(fenster->windowTitle());
    setWindowIcon(fenster->windowIcon());
    m_leiste->setTitel(fenster->windowTitle());

    // Where the window had put its focus, it is to be found again when the
    // frame becomes active.
    QWidget *fokus = fenster->focusWidget();
    auto *stapel = new QVBoxLayout(this);
    stapel->setContentsMargins(0, 0, 0, 0);
    stapel->setSpacing(0);
    // As large as bar and window together, and no larger or smaller: the
    // desktop then knows the frame cannot be resized.
    stapel->setSizeConstraint(QLayout::SetFixedSize);
    stapel->addWidget(m_leiste);
    stapel->addWidget(fenster);
    fenster->show();
    if (fokus)
        fokus->setFocus(Qt::OtherFocusReason);
    fenster->installEventFilter(this);
    connect(fenster, &QObject::destroyed, this, &QObject::deleteLater);

    connect(m_leiste, &Titelleiste::schliessen, fenster, &QWidget::close);
    connect(m_leiste, &Titelleiste::minimieren, this, &QWidget::showMinimized);
}

Titelrahmen::~Titelrahmen()
{
    // Handed back unshown, to be deleted by whoever made it.
    if (m_fenster && m_fenster->parentWidget() == this) {
        m_fenster->removeEventFilter(this);
        m_fenster->hide();
        m_fenster->setParent(nullptr);
    }
}

Titelrahmen *Titelrahmen::um(const QWidget *fenster)
{
    return fenster ? qobject_cast<Titelrahmen *>(fenster->parentWidget()) : nullptr;
}

bool Titelrahmen::eventFilter(QObject *objekt, QEvent *e)
{
    if (objekt == m_fenster) {
        switch (e->type()) {
        case QEvent::WindowTitleChange:
            setWindowTitle(m_fenster->windowTitle());
            m_leiste->setTitel(m_fenster->windowTitle());
            break;
        case QEvent::WindowIconChange:
            // The frame's own change reaches the window too.
            if (windowIcon().cacheKey() != m_fenster->windowIcon().cacheKey())
                setWindowIcon(m_fenster->windowIcon());
            break;
        case QEvent::Hide:
            // Hidden itself (closed), not only along with the frame.
            if (m_fenster->isHidden())
                hide();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(objekt, e);
}

void Titelrahmen::closeEvent(QCloseEvent *e)
{
    // The desktop's close (keyboard, taskbar) is the window's own close: it
    // decides, and the frame follows it.
    e->setAccepted(!m_fenster || m_fenster->close());
}
