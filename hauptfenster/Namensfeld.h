// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// The name field of the name panel: it offers "unbekannt", selected when
// the field takes the focus, and whatever
// the player types first, by key, input method, paste or drop, replaces
// that untouched default; a name from an earlier attempt is edited as it is.
class Namensfeld : public QObject
{
    Q_OBJECT
public:
    Namensfeld(QLineEdit *feld, QString vorgabe);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void tasteGetippt();
    void eingefuegt(const QString &neu);

    QLineEdit *m_feld;
    const QString m_vorgabe;
    QString m_vorher; // the field's text before the event in progress
};
