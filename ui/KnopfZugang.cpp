// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KnopfZugang.h"

#include "Knopf.h"

#include <QKeySequence>

namespace {

// The caption as it reads: "&&" shows a single '&', a lone '&' marks nothing
// visible.
QString ohneKuerzel(const QString &text)
{
    QString aus;
    aus.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                aus += text.at(++i);
            continue;
        }
        aus += text.at(i);
    }
    return aus;
}

} // namespace

KnopfZugang::KnopfZugang(Knopf *knopf)
    : Steuerzugang(knopf, QAccessible::Button)
{
}

QString KnopfZugang::taste() const
{
    const int ziffer = knopf()->taste();
    return ziffer > 0 ? QKeySequence(Qt::Key_0 + ziffer).toString(QKeySequence::NativeText) : QString();
}

QString KnopfZugang::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: {
        const QString name = knopf()->accessibleName().isEmpty() ? ohneKuerzel(knopf()->text())
                                                                 : knopf()->accessibleName();
        // The key first: it is heard with the answer as the focus comes,
        // which a screen reader does not do with a shortcut.
        return knopf()->taste() > 0 ? QStringLiteral("%1: %2").arg(knopf()->taste()).arg(name) : name;
    }
    case QAccessible::Accelerator:
        return taste();
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State KnopfZugang::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = knopf()->isDown();
    return s;
}

QStringList KnopfZugang::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void KnopfZugang::doAction(const QString &aktion)
{
    // As a click: the game itself refuses an answer it does not take.
    if (aktion == pressAction())
        knopf()->animateClick();
    else
        QAccessibleWidget::doAction(aktion);
}

QStringList KnopfZugang::keyBindingsForAction(const QString &aktion) const
{
    if (aktion == pressAction() && knopf()->taste() > 0)
        return {taste()};
    return {};
}
