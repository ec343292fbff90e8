// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Namensfeld.h"

#include "Tastentabelle.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace {

// Keys that type something, Backspace and Escape included; moving the
// cursor or the focus types nothing, and Return confirms the name as it is.
bool tippt(const QKeyEvent *taste)
{
    switch (tasten::aktion(tasten::Ort::Textfeld, *taste)) {
    case tasten::Aktion::Leeren:
        return true;
    case tasten::Aktion::Keine:
        return !taste->text().isEmpty();
    default:
        return false;
    }
}

} // namespace

Namensfeld::Namensfeld(QLineEdit *feld, QString vorgabe)
    : QObject(feld)
    , m_feld(feld)
    , m_vorgabe(std::move(vorgabe))
{
    feld->setText(m_vorgabe);
    feld->installEventFilter(this);
    connect(feld, &QLineEdit::textEdited, this, &Namensfeld::eingefuegt);
}

bool Namensfeld::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt != m_feld)
        return false;
    // The untouched default shows selected: the first key replaces it, and
    // the field says so.
    if (ereignis->type() == QEvent::FocusIn && m_feld->text() == m_vorgabe)
        m_feld->selectAll();
    if (ereignis->type() == QEvent::KeyPress && tippt(static_cast<QKeyEvent *>(ereignis)))
        tasteGetippt();
    // A dead key or an input method delivers its character as a commit.
    if (ereignis->type() == QEvent::InputMethod
        && !static_cast<QInputMethodEvent *>(ereignis)->commitString().isEmpty())
        tasteGetippt();
    // Whatever this event does to the text, it starts from this.
    m_vorher = m_feld->text();
    // The event itself is left to the field.
    return false;
}

void Namensfeld::tasteGetippt()
{
    // Only the untouched default goes; a name from an earlier attempt is edited.
    if (m_feld->text() == m_vorgabe)
        m_feld->clear();
}

void Namensfeld::eingefuegt(const QString &neu)
{
    // Text that arrives without a typing key (an input-method commit, a
    // paste by keys, menu or middle button, a drop) replaces the untouched
    // default just as the first typed key does.
    if (m_vorher != m_vorgabe)
        return;
    const QString &alt = m_vorher;
    int vorn = 0;
    while (vorn < alt.size() && vorn < neu.size() && alt.at(vorn) == neu.at(vorn))
        ++vorn;
    int hinten = 0;
    while (vorn + hinten < alt.size() && vorn + hinten < neu.size()
           && alt.at(alt.size() - 1 - hinten) == neu.at(neu.size() - 1 - hinten))
        ++hinten;
    const QString neuerText = neu.mid(vorn, neu.size() - vorn - hinten);
    m_vorher = neu;
    if (neuerText.isEmpty())
        return; // only deleted
    m_feld->setText(neuerText);
    m_vorher = neuerText;
}
