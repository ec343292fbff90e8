// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

// Has the screen reader see every `Steuerelement` through `Zugang` (which is
// built from the control); the first call installs the factory, later
// calls do nothing.
template <class Zugang, class Steuerelement>
void zugangAnmelden()
{
    static const bool angemeldet = [] {
        QAccessible::installFactory([](const QString &klasse, QObject *objekt) -> QAccessibleInterface * {
            if (klasse == QLatin1String(Steuerelement::staticMetaObject.className()) && objekt
                && objekt->isWidgetType())
                return new Zugang(static_cast<Steuerelement *>(objekt));
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(angemeldet);
}

// What the interfaces of the game's own controls share: registration, and
// the control they speak for. `Zugang` derives from Steuerzugang<Zugang, …>.
template <class Zugang, class Steuerelement>
class Steuerzugang : public QAccessibleWidget
{
public:
    // Registers the interface with Qt's accessibility, once per process.
    static void anmelden() { zugangAnmelden<Zugang, Steuerelement>(); }

protected:
    // `rolle`: what the control is taken for where the interface does not
    // say otherwise.
    Steuerzugang(Steuerelement *element, QAccessible::Role rolle)
        : QAccessibleWidget(element, rolle)
    {
    }

    Steuerelement *element() const { return static_cast<Steuerelement *>(widget()); }
};
