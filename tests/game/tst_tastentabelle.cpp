// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The key table: what each key means on each screen, written out here row by
// row; the README's key table against it; and the rows that no other test
// plays, played as keys sent to the main window.

#include "Spieltisch.h"

#include "Tastentabelle.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>

using tasten::Aktion;
using tasten::Ort;

// Registering Ort and Aktion with the meta-type system lets them serve as data-table columns, so
// QTest::addColumn and QFETCH below can carry them.
Q_DECLARE_METATYPE(Ort)
Q_DECLARE_METATYPE(Aktion)

class TstTastentabelle : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test function, so every row of every test below runs after it.
    void initTestCase() { registriereSchriften(); }

    void bedeutung_data();
    void bedeutung();
    void readme();
    void imFenster_data();
    void imFenster();
};

// Each row is one key press at one place: the place, the key code, the modifiers, whether the
// press is an auto-repeat, and the action expected from tasten::aktion. Most keys that act come
// with near misses beside them (another modifier, a held key, a neighbouring key) that are
// expected to give Aktion::Keine.
void TstTastentabelle::bedeutung_data()
{
    QTest::addColumn<Ort>("ort");
    QTest::addColumn<int>("taste");
    QTest::addColumn<Qt::KeyboardModifiers>("zusatz");
    QTest::addColumn<bool>("gehalten");
    QTest::addColumn<Aktion>("aktion");
    // The modifiers are held as Qt::KeyboardModifiers, and the keys are cast to int, because QTest
    // checks that each value streamed into a row has its column's exact type. A bare
    // Qt::ShiftModifier is a Qt::KeyboardModifier and would not match.
    const Qt::KeyboardModifiers ohne = Qt::NoModifier, shift = Qt::ShiftModifier, strg = Qt::ControlModifier,
                                alt = Qt::AltModifier;

    QTest::newRow("splash, Return") << Ort::Vorspann << int(Qt::Key_Return) << ohne << false << Aktion::ZumSpiel;
    QTest::newRow("splash, Space") << Ort::Vorspann << int(Qt::Key_Space) << ohne << false << Aktion::ZumSpiel;
    QTest::newRow("splash, Escape") << Ort::Vorspann << int(Qt::Key_Escape) << ohne << false << Aktion::ZumSpiel;
    QTest::newRow("splash, Shift+Return") << Ort::Vorspann << int(Qt::Key_Return) << shift << false << Aktion::Keine;
    // A held key is a repeated press, so holding Space on the splash must not go on to the game a
    // second time.
    QTest::newRow("splash, held Space") << Ort::Vorspann << int(Qt::Key_Space) << ohne << true << Aktion::Keine;
    QTest::newRow("splash, Q") << Ort::Vorspann << int(Qt::Key_Q) << ohne << false << Aktion::Keine;

    QTest::newRow("picture, Space") << Ort::Bildknopf << int(Qt::Key_Space) << ohne << false << Aktion::Druecken;
    QTest::newRow("picture, Enter") << Ort::Bildknopf << int(Qt::Key_Enter) << ohne << false << Aktion::Druecken;
    QTest::newRow("picture, held Return") << Ort::Bildknopf << int(Qt::Key_Return) << ohne << true << Aktion::Keine;
    QTest::newRow("picture, Shift+Space") << Ort::Bildknopf << int(Qt::Key_Space) << shift << false << Aktion::Keine;
    QTest::newRow("picture, Escape") << Ort::Bildknopf << int(Qt::Key_Escape) << ohne << false << Aktion::Keine;

    QTest::newRow("answer, Return") << Ort::Antwortknopf << int(Qt::Key_Return) << ohne << false << Aktion::Druecken;
    QTest::newRow("answer, Shift+Enter") << Ort::Antwortknopf << int(Qt::Key_Enter) << shift << false << Aktion::Druecken;
    QTest::newRow("answer, Ctrl+Return") << Ort::Antwortknopf << int(Qt::Key_Return) << strg << false << Aktion::Keine;
    // On a focused answer button Space is expected to give Keine, since the button handles Space
    // itself; only Return and Enter, with or without Shift, press it through the table.
    QTest::newRow("answer, Space is the button's") << Ort::Antwortknopf << int(Qt::Key_Space) << ohne << false << Aktion::Keine;

    QTest::newRow("field, Return") << Ort::Textfeld << int(Qt::Key_Return) << ohne << false << Aktion::Schritt;
    // In the text field neither Ctrl nor the repeat flag stops the step, unlike the main window,
    // where held Return and Alt+Return give Keine.
    QTest::newRow("field, held Ctrl+Enter") << Ort::Textfeld << int(Qt::Key_Enter) << strg << true << Aktion::Schritt;
    QTest::newRow("field, Tab") << Ort::Textfeld << int(Qt::Key_Tab) << ohne << false << Aktion::Fokusfolge;
    // Backtab is sent together with Shift, as a keyboard produces it for Shift+Tab.
    QTest::newRow("field, Backtab") << Ort::Textfeld << int(Qt::Key_Backtab) << shift << false << Aktion::Fokusfolge;
    QTest::newRow("field, Escape") << Ort::Textfeld << int(Qt::Key_Escape) << ohne << false << Aktion::Leeren;
    QTest::newRow("field, Delete") << Ort::Textfeld << int(Qt::Key_Delete) << ohne << false << Aktion::Loeschen;
    QTest::newRow("field, Backspace") << Ort::Textfeld << int(Qt::Key_Backspace) << ohne << false << Aktion::Keine;
    QTest::newRow("field, letter") << Ort::Textfeld << int(Qt::Key_A) << ohne << false << Aktion::Keine;

    // During the first moments of a result screen, Return, Space and Shift+Escape are absorbed as
    // Abwarten, even when held. Alt+Escape and Tab fall through as Keine.
    QTest::newRow("fresh result, Return") << Ort::Ergebnisruhe << int(Qt::Key_Return) << ohne << false << Aktion::Abwarten;
    QTest::newRow("fresh result, held Return") << Ort::Ergebnisruhe << int(Qt::Key_Return) << ohne << true << Aktion::Abwarten;
    QTest::newRow("fresh result, Space") << Ort::Ergebnisruhe << int(Qt::Key_Space) << ohne << false << Aktion::Abwarten;
    QTest::newRow("fresh result, Shift+Escape") << Ort::Ergebnisruhe << int(Qt::Key_Escape) << shift << false << Aktion::Abwarten;
    QTest::newRow("fresh result, Alt+Escape") << Ort::Ergebnisruhe << int(Qt::Key_Escape) << alt << false << Aktion::Keine;
    QTest::newRow("fresh result, Tab") << Ort::Ergebnisruhe << int(Qt::Key_Tab) << ohne << false << Aktion::Keine;

    QTest::newRow("highscore, Escape") << Ort::Highscore << int(Qt::Key_Escape) << ohne << false << Aktion::Zurueck;
    QTest::newRow("highscore, Return") << Ort::Highscore << int(Qt::Key_Return) << ohne << false << Aktion::Zurueck;
    QTest::newRow("highscore, Space") << Ort::Highscore << int(Qt::Key_Space) << ohne << false << Aktion::Keine;
    QTest::newRow("highscore, 1") << Ort::Highscore << int(Qt::Key_1) << ohne << false << Aktion::Keine;

    QTest::newRow("result, Escape") << Ort::Ergebnis << int(Qt::Key_Escape) << ohne << false << Aktion::Ende;
    // On the result screen only a fresh, unmodified Escape ends the game; a held or Ctrl-modified
    // one is expected to do nothing.
    QTest::newRow("result, held Escape") << Ort::Ergebnis << int(Qt::Key_Escape) << ohne << true << Aktion::Keine;
    QTest::newRow("result, Ctrl+Escape") << Ort::Ergebnis << int(Qt::Key_Escape) << strg << false << Aktion::Keine;
    QTest::newRow("result, Return") << Ort::Ergebnis << int(Qt::Key_Return) << ohne << false << Aktion::Keine;

    // Digits 1 to 3 pick a bonus picture; 4 lies outside the range, and a held 2 is a repeat, so
    // both give Keine.
    QTest::newRow("bonus, 1") << Ort::Bonuswahl << int(Qt::Key_1) << ohne << false << Aktion::Waehlen;
    QTest::newRow("bonus, 3") << Ort::Bonuswahl << int(Qt::Key_3) << ohne << false << Aktion::Waehlen;
    QTest::newRow("bonus, 4") << Ort::Bonuswahl << int(Qt::Key_4) << ohne << false << Aktion::Keine;
    QTest::newRow("bonus, held 2") << Ort::Bonuswahl << int(Qt::Key_2) << ohne << true << Aktion::Keine;

    QTest::newRow("main, Return") << Ort::Hauptfenster << int(Qt::Key_Return) << ohne << false << Aktion::Schritt;
    QTest::newRow("main, Shift+Enter") << Ort::Hauptfenster << int(Qt::Key_Enter) << shift << false << Aktion::Schritt;
    QTest::newRow("main, held Return") << Ort::Hauptfenster << int(Qt::Key_Return) << ohne << true << Aktion::Keine;
    QTest::newRow("main, Alt+Return") << Ort::Hauptfenster << int(Qt::Key_Return) << alt << false << Aktion::Keine;
    // Digits 1 to 8 answer and 9 and 0 do not. A held digit does not answer a second time, yet
    // held Tab and held Shift+Up still move the focus.
    QTest::newRow("main, 1") << Ort::Hauptfenster << int(Qt::Key_1) << ohne << false << Aktion::Antworten;
    QTest::newRow("main, 8") << Ort::Hauptfenster << int(Qt::Key_8) << ohne << false << Aktion::Antworten;
    QTest::newRow("main, 9") << Ort::Hauptfenster << int(Qt::Key_9) << ohne << false << Aktion::Keine;
    QTest::newRow("main, 0") << Ort::Hauptfenster << int(Qt::Key_0) << ohne << false << Aktion::Keine;
    QTest::newRow("main, held 4") << Ort::Hauptfenster << int(Qt::Key_4) << ohne << true << Aktion::Keine;
    QTest::newRow("main, held Tab") << Ort::Hauptfenster << int(Qt::Key_Tab) << ohne << true << Aktion::Fokusfolge;
    QTest::newRow("main, Shift+Tab") << Ort::Hauptfenster << int(Qt::Key_Tab) << shift << false << Aktion::Fokusfolge;
    QTest::newRow("main, Ctrl+Tab") << Ort::Hauptfenster << int(Qt::Key_Tab) << strg << false << Aktion::Keine;
    QTest::newRow("main, held Shift+Up") << Ort::Hauptfenster << int(Qt::Key_Up) << shift << true << Aktion::Fokuspfeil;
    QTest::newRow("main, Escape") << Ort::Hauptfenster << int(Qt::Key_Escape) << ohne << false << Aktion::Keine;
    QTest::newRow("main, Space") << Ort::Hauptfenster << int(Qt::Key_Space) << ohne << false << Aktion::Keine;
    QTest::newRow("main, Q") << Ort::Hauptfenster << int(Qt::Key_Q) << ohne << false << Aktion::Keine;

    QTest::newRow("window focus, Q") << Ort::Fensterfokus << int(Qt::Key_Q) << ohne << false << Aktion::Konsole;
    // strg | shift already has the type Qt::KeyboardModifiers, so no cast is needed here.
    QTest::newRow("window focus, held Ctrl+Shift+Q") << Ort::Fensterfokus << int(Qt::Key_Q) << (strg | shift) << true
                                                     << Aktion::Konsole;
    QTest::newRow("window focus, W") << Ort::Fensterfokus << int(Qt::Key_W) << ohne << false << Aktion::Keine;

    QTest::newRow("side window, Escape") << Ort::Seitenfenster << int(Qt::Key_Escape) << ohne << false << Aktion::Schliessen;
    QTest::newRow("side window, Shift+Escape") << Ort::Seitenfenster << int(Qt::Key_Escape) << shift << false << Aktion::Keine;
    QTest::newRow("side window, Return") << Ort::Seitenfenster << int(Qt::Key_Return) << ohne << false << Aktion::Keine;
}

// Builds a bare key press with no widget and no window, and asks tasten::aktion directly what it
// means at that place. The text is empty, so the outcome can rest only on the key code, the
// modifiers and the repeat flag.
void TstTastentabelle::bedeutung()
{
    QFETCH(Ort, ort);
    QFETCH(int, taste);
    QFETCH(Qt::KeyboardModifiers, zusatz);
    QFETCH(bool, gehalten);
    QFETCH(Aktion, aktion);
    const QKeyEvent e(QEvent::KeyPress, taste, zusatz, QString(), gehalten);
    QCOMPARE(tasten::aktion(ort, e), aktion);
}

namespace {

// The README's words for each place and what each action begins with.
QString wo(Ort ort)
{
    switch (ort) {
    case Ort::Vorspann: return QStringLiteral("the splash");
    case Ort::Bildknopf: return QStringLiteral("a picture button with the focus");
    case Ort::Antwortknopf: return QStringLiteral("an answer button with the focus");
    case Ort::Textfeld: return QStringLiteral("the name field or the cheat console");
    case Ort::Ergebnisruhe: return QStringLiteral("the winner or defeat screen, its first 1.5 seconds");
    case Ort::Highscore: return QStringLiteral("the highscore panel");
    case Ort::Ergebnis: return QStringLiteral("the winner or defeat screen");
    case Ort::Bonuswahl: return QStringLiteral("the bonus panel");
    case Ort::Hauptfenster: return QStringLiteral("the main window");
    case Ort::Fensterfokus: return QStringLiteral("the main window, no control focused");
    case Ort::Seitenfenster: return QStringLiteral("the rules, info or cheats window");
    }
    return {};
}

// Only a prefix of the README's "What they do" cell, which may go on after it. Keine leaves the
// switch and gets "(no action)", so a table row without an action must say that.
QString was(Aktion aktion)
{
    switch (aktion) {
    case Aktion::Keine: break;
    case Aktion::ZumSpiel: return QStringLiteral("go on to the game");
    case Aktion::Druecken: return QStringLiteral("press it");
    case Aktion::Leeren: return QStringLiteral("empty the offered „unbekannt“");
    case Aktion::Loeschen: return QStringLiteral("delete");
    case Aktion::Abwarten: return QStringLiteral("nothing");
    case Aktion::Zurueck: return QStringLiteral("„zurück“");
    case Aktion::Ende: return QStringLiteral("„Ende“");
    case Aktion::Waehlen: return QStringLiteral("pick the bonus picture");
    case Aktion::Schritt: return QStringLiteral("the one next step");
    case Aktion::Antworten: return QStringLiteral("answer with the button");
    case Aktion::Fokusfolge: return QStringLiteral("move the keyboard focus");
    case Aktion::Fokuspfeil: return QStringLiteral("move the focus to the nearest");
    case Aktion::Konsole: return QStringLiteral("open the cheat console");
    case Aktion::Schliessen: return QStringLiteral("close it");
    }
    return QStringLiteral("(no action)");
}

// The keys as the README names them; a run of digits as "1 to 8".
QString tastenText(const QList<Qt::Key> &tasten)
{
    QStringList namen;
    for (qsizetype i = 0; i < tasten.size(); ++i) {
        const Qt::Key k = tasten.at(i);
        qsizetype j = i;
        while (k >= Qt::Key_0 && k <= Qt::Key_9 && j + 1 < tasten.size() && tasten.at(j + 1) == tasten.at(j) + 1)
            ++j;
        if (j - i >= 2) {
            namen << QStringLiteral("%1 to %2").arg(QChar(k)).arg(QChar(tasten.at(j)));
            i = j;
            continue;
        }
        switch (k) {
        // These three are named by hand because QKeySequence's portable text would give "Esc",
        // "Backtab" and "Del", not the README's words. Keys such as Return or Tab take the
        // portable text unchanged.
        case Qt::Key_Escape: namen << QStringLiteral("Escape"); break;
        case Qt::Key_Backtab: namen << QStringLiteral("Shift+Tab"); break;
        case Qt::Key_Delete: namen << QStringLiteral("Delete"); break;
        default: namen << QKeySequence(k).toString(QKeySequence::PortableText); break;
        }
    }
    return namen.join(QStringLiteral(", "));
}

} // namespace

void TstTastentabelle::readme()
{
    // The README is read from the Qt resource system, so the file must be listed in the test's
    // resources.
    QFile datei(QStringLiteral(":/README.md"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(datei.readAll());
    // The search needs this exact header and separator, with "\n" line endings; any change to the
    // header's wording or spacing leaves kopf at −1.
    const qsizetype kopf = text.indexOf(QStringLiteral("| Where | Keys | What they do |\n|---|---|---|\n"));
    QVERIFY2(kopf >= 0, "no key table in the README");
    QList<QStringList> zeilen;
    // The lines start at the header, and mid(2) drops the header and the separator. Parsing ends
    // at the first line that does not begin with '|', for example the blank line after the table,
    // or the empty last piece when the table ends the file.
    for (const QString &zeile : text.mid(kopf).split(QLatin1Char('\n')).mid(2)) {
        if (!zeile.startsWith(QLatin1Char('|')))
            break;
        QStringList zellen = zeile.split(QLatin1Char('|'));
        // A well-formed row "| a | b | c |" splits into five pieces: empty, three cells, empty. A
        // missing outer pipe, or a pipe inside a cell, changes that count and fails here.
        QCOMPARE(zellen.size(), 5);
        zeilen << QStringList{zellen.at(1).trimmed(), zellen.at(2).trimmed(), zellen.at(3).trimmed()};
    }

    const auto tabelle = tasten::tabelle();
    // The rows are compared by position, so the README must list them in the same order as
    // tasten::tabelle, with none left out and none added.
    QCOMPARE(zeilen.size(), qsizetype(tabelle.size()));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const tasten::Zeile &z = tabelle[i];
        // The same prefix goes on both sides, so equality is unchanged and a failure message names
        // the README row.
        const QString stelle = QStringLiteral("README row %1: ").arg(i + 1);
        QCOMPARE(stelle + zeilen.at(i).at(0), stelle + wo(z.ort));
        QCOMPARE(stelle + zeilen.at(i).at(1), stelle + tastenText(z.tasten));
        QVERIFY2(zeilen.at(i).at(2).startsWith(was(z.aktion)),
                 qPrintable(stelle + zeilen.at(i).at(2) + QStringLiteral(" does not begin with ") + was(z.aktion)));
    }
}

namespace {

// Where the window is brought before the key is sent; each value is reached by stelle on a fresh
// Spieltisch.
enum class Lage {
    Start,
    Highscore,            // opened on the start screen
    Niederlage,           // its first moments over
    NiederlageFrisch,     // just shown
    NiederlageHighscore,  // the highscore panel opened over it
    Namensfeld,           // the offered name selected
    NamensfeldVorn,       // the cursor before the offered name, nothing selected
    Bonus,
    Einfuehrung,          // task 1's panel, "weiter" shown
};

// What the window shows on top.
QString bildschirm(Spieltisch &t)
{
    Fensterteile &ui = t.ui();
    if (!t.f->isVisible())
        return QStringLiteral("left");
    if (ui.highscorePanel->isVisible())
        return QStringLiteral("highscore");
    if (ui.namePanel->isVisible())
        return QStringLiteral("name:") + ui.namensfeld->text();
    if (ui.bonusPanel->isVisible())
        return QStringLiteral("bonus:%1").arg(t.stand().punktestand);
    if (ui.einfuehrungBisAcht->isVisible())
        return QStringLiteral("intro");
    // A question is recognised by the running countdown rather than by a widget, and this check
    // comes before the result picture.
    if (t.spiel().laeuft(Uhr::Countdown))
        return QStringLiteral("question");
    if (ui.endeBild->isVisible())
        return QStringLiteral("result");
    if (ui.startBild->isVisible())
        return QStringLiteral("start");
    return QStringLiteral("?");
}

// Activating the window and waiting for it comes first, so that key clicks sent to the window
// handle reach it. A failed QVERIFY or QCOMPARE here returns only from this helper, which is why
// imFenster checks currentTestFailed afterwards.
void stelle(Spieltisch &t, Lage lage)
{
    Fensterteile &ui = t.ui();
    t.f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.f.get()));
    switch (lage) {
    case Lage::Start:
        break;
    case Lage::Highscore:
        klickeAuf(ui.highscoreBild);
        break;
    case Lage::Niederlage:
    case Lage::NiederlageFrisch:
    case Lage::NiederlageHighscore:
        t.starte(QStringLiteral("Rita"), 1, 5, 1, 1);
        t.panelAbwarten();
        // A wrong answer gives the defeat. NiederlageFrisch stops here, still inside the first
        // moments of the result; the others let the fake clock run past the Ergebnisruhe interval.
        t.falsch();
        if (lage == Lage::NiederlageFrisch)
            break;
        t.uhr.vergehe(takte::intervall::Ergebnisruhe);
        if (lage == Lage::NiederlageHighscore)
            klickeAuf(ui.highscoreBild);
        break;
    case Lage::Namensfeld:
    case Lage::NamensfeldVorn:
    case Lage::Bonus:
        // Return on the start screen leads to the name field, which must then hold the focus.
        // NamensfeldVorn moves the cursor to 0, dropping the selection, so Delete removes the
        // first letter: "unbekannt" becomes "nbekannt". For Bonus, a second Return takes the one
        // next step to the bonus panel.
        QTest::keyClick(t.f->windowHandle(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui.namensfeld);
        if (lage == Lage::NamensfeldVorn)
            ui.namensfeld->setCursorPosition(0);
        if (lage == Lage::Bonus)
            QTest::keyClick(t.f->windowHandle(), Qt::Key_Return);
        break;
    case Lage::Einfuehrung:
        t.starte(QStringLiteral("Rita"), 1, 5, 1, 1);
        // Three Einfuehrung ticks bring up the "weiter" button; the check confirms the intro is
        // really showing before the key is sent.
        for (int i = 0; i < 3; ++i)
            t.uhr.tick(Uhr::Einfuehrung);
        QVERIFY(ui.weiterBisAcht->isVisible());
        break;
    }
}

} // namespace

// Lage is registered after its namespace closes so that addColumn<Lage> and QFETCH can carry it.
Q_DECLARE_METATYPE(Lage)

void TstTastentabelle::imFenster_data()
{
    QTest::addColumn<Lage>("lage");
    QTest::addColumn<int>("taste");
    QTest::addColumn<Qt::KeyboardModifiers>("zusatz");
    QTest::addColumn<bool>("gehalten");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("nachher");
    const Qt::KeyboardModifiers ohne = Qt::NoModifier, strg = Qt::ControlModifier;

    QTest::newRow("highscore panel, Return") << Lage::Highscore << int(Qt::Key_Return) << ohne << false << "highscore" << "start";
    QTest::newRow("highscore panel, Enter") << Lage::Highscore << int(Qt::Key_Enter) << ohne << false << "highscore" << "start";
    QTest::newRow("highscore panel, 1") << Lage::Highscore << int(Qt::Key_1) << ohne << false << "highscore" << "highscore";
    // The panel comes before the screen under it.
    QTest::newRow("highscore over a defeat, Escape") << Lage::NiederlageHighscore << int(Qt::Key_Escape) << ohne << false
                                                    << "highscore" << "result";
    // Escape on a defeat ends the game and hides the window, so bildschirm reports "left".
    QTest::newRow("defeat, Escape") << Lage::Niederlage << int(Qt::Key_Escape) << ohne << false << "result" << "left";
    QTest::newRow("defeat, Ctrl+Escape") << Lage::Niederlage << int(Qt::Key_Escape) << strg << false << "result" << "result";
    QTest::newRow("defeat, held Escape") << Lage::Niederlage << int(Qt::Key_Escape) << ohne << true << "result" << "result";
    QTest::newRow("fresh defeat, Shift+Escape") << Lage::NiederlageFrisch << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                               << false << "result" << "result";
    QTest::newRow("name field, Escape") << Lage::Namensfeld << int(Qt::Key_Escape) << ohne << false << "name:unbekannt"
                                        << "name:";
    QTest::newRow("name field, Delete before the name") << Lage::NamensfeldVorn << int(Qt::Key_Delete) << ohne << false
                                                        << "name:unbekannt" << "name:nbekannt";
    // The score stays 0 and the panel stays, so no picture was picked.
    QTest::newRow("bonus, 4") << Lage::Bonus << int(Qt::Key_4) << ohne << false << "bonus:0" << "bonus:0";
    QTest::newRow("bonus, Ctrl+2") << Lage::Bonus << int(Qt::Key_2) << strg << false << "bonus:0" << "bonus:0";
    QTest::newRow("bonus, held 2") << Lage::Bonus << int(Qt::Key_2) << ohne << true << "bonus:0" << "bonus:0";
    QTest::newRow("intro, Return") << Lage::Einfuehrung << int(Qt::Key_Return) << ohne << false << "intro" << "question";
    QTest::newRow("intro, held Return") << Lage::Einfuehrung << int(Qt::Key_Return) << ohne << true << "intro" << "intro";
    QTest::newRow("intro, Ctrl+Return") << Lage::Einfuehrung << int(Qt::Key_Return) << strg << false << "intro" << "intro";
}

// Each row gets its own Spieltisch, so no state carries over between rows.
void TstTastentabelle::imFenster()
{
    QFETCH(Lage, lage);
    QFETCH(int, taste);
    QFETCH(Qt::KeyboardModifiers, zusatz);
    QFETCH(bool, gehalten);
    QFETCH(QString, vorher);
    QFETCH(QString, nachher);

    Spieltisch t;
    stelle(t, lage);
    // stelle cannot stop the test function itself, so a failure inside it is caught here, before
    // the screens are compared.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(bildschirm(t), vorher);
    if (gehalten) {
        // A key held down repeats its press; QTest sends none such, so the
        // repeat goes where the window system would deliver it: to the
        // focused control, on to its parents.
        QWidget *fokus = QApplication::focusWidget();
        QKeyEvent wiederholt(QEvent::KeyPress, taste, zusatz, QString(), true);
        QApplication::sendEvent(fokus ? fokus : t.f.get(), &wiederholt);
    } else {
        // keyClick on the window handle goes through Qt's normal delivery to the focus widget and
        // sends both press and release, each without the repeat flag.
        QTest::keyClick(t.f->windowHandle(), Qt::Key(taste), zusatz);
    }
    QCOMPARE(bildschirm(t), nachher);
}

// Builds main() for this test class, with the QApplication that the widgets need.
QTEST_MAIN(TstTastentabelle)
#include "tst_tastentabelle.moc"
