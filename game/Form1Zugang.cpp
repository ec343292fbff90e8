// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form1Zugang.h"

#include "Beschriftung.h"
#include "Bild.h"
#include "Countdownmodell.h"
#include "Form1Ui.h"
#include "Gestaltung.h"
#include "Linie.h"
#include "Textfeld.h"

#include <QAccessibleWidget>

namespace {

// Number of countdown ticks in one second. For example, an interval of 100 ms gives 10. The
// interval must not be zero.
constexpr int TakteJeSekunde = 1000 / gestaltung::IntervallCountdown;

// The countdown bar read as a progress bar whose name is the time left.
class RestzeitZugang : public QAccessibleWidget
{
public:
    // Announces the bar to assistive tools as a progress bar rather than a plain widget.
    explicit RestzeitZugang(Linie *linie)
        : QAccessibleWidget(linie, QAccessible::ProgressBar)
    {
    }

    // The name is recomputed from the bar's current end point on every query, so it follows the
    // countdown without any update call.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            // widget() is the Linie given to the constructor, which is why the cast holds.
            const int x2 = static_cast<Linie *>(widget())->x2();
            return QStringLiteral("%1 Sekunden").arg(form1Zugang::restSekunden(x2));
        }
        if (t == QAccessible::Description)
            return QStringLiteral("Restzeit");
        return QAccessibleWidget::text(t);
    }
};

// Property name that marks the one line that reports the time left.
const char *const Restzeit = "wissolantRestzeit";

// Qt asks each installed factory by class name. Returning nullptr leaves every other object,
// including unmarked lines, to Qt's default interface.
QAccessibleInterface *fabrik(const QString &klasse, QObject *objekt)
{
    if (klasse == QLatin1String("Linie") && objekt && objekt->property(Restzeit).toBool())
        return new RestzeitZugang(static_cast<Linie *>(objekt));
    return nullptr;
}

// Pairs a picture number from Form1Ui::bild with the text announced for it.
struct Name
{
    int bild;
    const char *text;
};

// These pictures are announced as buttons. Image42 and Image43 share a name because both lead to
// the next task.
constexpr Name Knoepfe[] = {
    {37, "Start"},      {45, "Ende"},          {42, "nächste Aufgabe"}, {43, "nächste Aufgabe"},
    {47, "Highscore"},  {49, "Infos"},         {55, "Spiel-Infos"},     {64, "Cheats"},
    {44, "neuer Versuch"}, {48, "zurück"},     {38, "weiter"},          {39, "weiter"},
    {50, "weiter"},     {51, "1"},             {52, "2"},               {53, "3"},
};

// Pictures whose lettering carries a message; the decorations, the logo and
// the photographs of task 4 (naming them would give the answer away) stay
// nameless.
constexpr Name Grafiken[] = {
    {40, "Richtig"}, {41, "Falsch"}, {65, "Winner"}, {46, "Der Beste"}, {54, "Bonus-Chance"},
    {22, "Ganz Normale Frage"}, {23, "Der Partner"}, {24, "Guinness Rekord"}, {25, "Fotoaction"},
    {26, "ABCXYZ"}, {27, "Computer@Frage"}, {28, "Jeopardy"}, {29, "Werbung"}, {30, "Tierworld"},
    {31, "Tipptime"}, {32, "Sport ist Mord"}, {33, "Reimtime"}, {34, "What's wrong"},
    {35, "Die unmögliche Frage"}, {36, "Die unmögliche Frage"},
};

} // namespace

namespace form1Zugang {

// Counts the steps the bar still has beyond its empty position, then rounds up to whole seconds.
// With 10 ticks per second, 11 ticks give (11+9)/10 = 2 seconds. Zero ticks give 0, and an end
// point short of Leer is clamped to 0.
int restSekunden(int x2)
{
    const int takte = qMax(0, (x2 - Countdownmodell::Leer) / Countdownmodell::Schritt);
    return (takte + TakteJeSekunde - 1) / TakteJeSekunde;
}

void einrichten(Form1Ui &ui)
{
    // A function-local static is initialised once, so the factory is installed once even if
    // einrichten runs again.
    static const bool angemeldet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    Q_UNUSED(angemeldet);

    // Every number listed must exist in the form, since the result of ui.bild is used without a
    // check.
    for (const Name &n : Knoepfe)
        ui.bild(n.bild)->alsKnopf(QString::fromUtf8(n.text));
    for (const Name &n : Grafiken)
        ui.bild(n.bild)->alsGrafik(QString::fromUtf8(n.text));

    ui.Line1->setProperty(Restzeit, true);
    // Descriptions rather than names, so each label's shown text stays what is read as its name.
    ui.Label1->setAccessibleDescription(QStringLiteral("Frage"));
    ui.Label2->setAccessibleDescription(QStringLiteral("Status"));
    ui.Label24->setAccessibleDescription(QStringLiteral("Spieler"));
    ui.Label25->setAccessibleDescription(QStringLiteral("Punktestand"));
    ui.Label20->setAccessibleDescription(QStringLiteral("Einsatz"));
    ui.Text10->setAccessibleName(QStringLiteral("Konsole"));
    ui.Text12->setAccessibleName(QStringLiteral("Name"));
    ui.Text15->setAccessibleName(QStringLiteral("Name"));
    ui.Text14->setAccessibleName(QStringLiteral("Punkte"));
    ui.Text9->setAccessibleName(QStringLiteral("Versuche"));
}

} // namespace form1Zugang
