// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "Cheats.h"
#include "Hauptfenster.h"
#include "Info.h"
#include "Knopf.h"
#include "Rahmen.h"
#include "Spielregeln.h"
#include "Textfeld.h"
#include "Twips.h"
#include "Spieltisch.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// What a theme looks like, written down from the window design.
struct Aussehen
{
    // vergleiche reads these flags as which set of decoration pictures must be visible:
    // weihnachten for weihnachtsDeko, geister for geisterDeko. Both false means neither set may
    // show.
    bool weihnachten;
    bool geister;
    QRgb meldung, status, spieler, punkte; // text colours of the message, status, player and score lines
};
// Registering the struct lets it be a column type, through QTest::addColumn<Aussehen> and QFETCH,
// in the data-driven tests below.
Q_DECLARE_METATYPE(Aussehen)

namespace {
// Schlicht is what a fresh window must show (codeWechseltDasAussehen checks it first) and what
// "alltag" brings back; "kerzenglanz" gives Weihnachten and "nebel" gives Geister. The colours go
// through farbeAusBgr into QRgb so that they compare directly with farbe().rgb().
const Aussehen Schlicht{false, false, farbeAusBgr(0x0000FF00), farbeAusBgr(0x0080FF80), farbeAusBgr(0x00008000),
                        farbeAusBgr(0x0000C000)};
const Aussehen Weihnachten{true, false, farbeAusBgr(0x000000FF), farbeAusBgr(0x00FFFFFF), farbeAusBgr(0x00FFFFFF),
                           farbeAusBgr(0x00FFFFFF)};
const Aussehen Geister{false, true, farbeAusBgr(0x000080FF), farbeAusBgr(0x000000FF), farbeAusBgr(0x00008000),
                       farbeAusBgr(0x0000C000)};
} // namespace

// init gives every test function, and every data row, a new main window, and cleanup destroys it,
// so a theme set in one row never carries into the next.
class TstCheatKonsole : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registriereSchriften(); }
    void init();
    void cleanup();

    void qZeigtDieKonsole_data();
    void qZeigtDieKonsole();
    void codeWechseltDasAussehen_data();
    void codeWechseltDasAussehen();
    void nurGenauDerCode_data();
    void nurGenauDerCode();
    void getippterCodeMitFokus();
    void klicksSchliessenDieKonsole_data();
    void klicksSchliessenDieKonsole();
    void aussehenUeberlebtDenNeuenVersuch_data();
    void aussehenUeberlebtDenNeuenVersuch();

private:
    void drueckeQ(Qt::KeyboardModifiers mod = Qt::NoModifier);
    void tippe(const QString &text);
    void vergleiche(const Aussehen &a, bool mitStatus = true);

    // The temporary folder outlives every window because it lives as long as the test object; each
    // window gets the same file path inside it.
    QTemporaryDir m_dir;
    // The same draw and clock objects go to each window and, in aussehenUeberlebtDenNeuenVersuch,
    // to the Spielrunde that plays it, so both work from one scripted sequence.
    SkriptZufall m_zufall;
    Handuhr m_uhr;
    std::unique_ptr<Spielfenster> m_form;
    Fensterteile m_teile;
    // ui points at m_teile, which init rebuilds for each new window, so the pointer itself never
    // has to change.
    Fensterteile *ui = &m_teile;
};

void TstCheatKonsole::init()
{
    m_form = std::make_unique<Spielfenster>(m_dir.filePath(QStringLiteral("Wissolant.wso")), m_zufall, &m_uhr);
    m_teile = Fensterteile(m_form.get());
    m_form->show();
    // Waiting for activation ensures that key clicks and the focus checks act on a window that
    // really holds the keyboard.
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TstCheatKonsole::cleanup()
{
    // The side windows are separate top-level windows found through their offen(). Deleting them
    // lets the next test's click open a fresh one, and a null from offen() makes delete do
    // nothing.
    m_form.reset();
    for (QWidget *w : {static_cast<QWidget *>(Info::offen()), static_cast<QWidget *>(Spielregeln::offen()),
                       static_cast<QWidget *>(Cheats::offen())})
        delete w;
}

// A key goes where the keyboard focus is, as on a real keyboard.
void TstCheatKonsole::drueckeQ(Qt::KeyboardModifiers mod)
{
    // When no control holds the focus, the window itself receives the key.
    QWidget *ziel = QApplication::focusWidget() ? QApplication::focusWidget() : m_form.get();
    QTest::keyClick(ziel, Qt::Key_Q, mod);
}

void TstCheatKonsole::tippe(const QString &text)
{
    // The text goes to the console whatever holds the focus, one key event per character. The
    // reaction to a code's last letter therefore runs as it does for a player.
    QTest::keyClicks(ui->konsole, text);
}

void TstCheatKonsole::vergleiche(const Aussehen &a, bool mitStatus)
{
    // Every decoration picture is checked one by one, so a single stray picture fails the
    // comparison.
    for (Bild *b : ui->weihnachtsDeko)
        QCOMPARE(!b->isHidden(), a.weihnachten);
    for (Bild *b : ui->geisterDeko)
        QCOMPARE(!b->isHidden(), a.geister);
    QCOMPARE(ui->meldung->farbe().rgb(), a.meldung);
    // mitStatus is false after a victory, when the status line keeps the colour the victory gave
    // it.
    if (mitStatus)
        QCOMPARE(ui->status->farbe().rgb(), a.status);
    QCOMPARE(ui->spielerAnzeige->farbe().rgb(), a.spieler);
    QCOMPARE(ui->punkteAnzeige->farbe().rgb(), a.punkte);
}

void TstCheatKonsole::qZeigtDieKonsole_data()
{
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<bool>("direktAnsFenster");
    QTest::addColumn<Qt::KeyboardModifiers>("mod");
    QTest::addColumn<bool>("sichtbar");

    // Each row gives the object name of the control that gets the focus ("" for none), whether Q
    // goes straight to the window instead of to the focused control, the modifier, and whether the
    // console must appear. On the start screen Shift and Ctrl do not stop it.
    QTest::newRow("Startbildschirm") << "" << false << Qt::KeyboardModifiers() << true;
    QTest::newRow("mit Shift") << "" << false << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("mit Strg") << "" << false << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    // A key the focused control passes on, or one that reaches the window
    // while a control holds the focus, is not the window's.
    QTest::newRow("Namensfeld") << "namensfeld" << false << Qt::KeyboardModifiers() << false;
    QTest::newRow("Namensfeld, ans Fenster") << "namensfeld" << true << Qt::KeyboardModifiers() << false;
    QTest::newRow("Antwortknopf") << "antwortA" << false << Qt::KeyboardModifiers() << false;
    QTest::newRow("Antwortknopf mit Shift") << "antwortA" << false << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                            << false;
    QTest::newRow("Antwortknopf, ans Fenster") << "antwortA" << true << Qt::KeyboardModifiers() << false;
}

void TstCheatKonsole::qZeigtDieKonsole()
{
    QFETCH(QString, fokus);
    QFETCH(bool, direktAnsFenster);
    QFETCH(Qt::KeyboardModifiers, mod);
    QFETCH(bool, sichtbar);

    // The name field is visible only once the start picture has opened the name panel. Answer
    // button A is shown and enabled by hand, because Qt gives no focus to a hidden or disabled
    // widget.
    if (fokus == QLatin1String("namensfeld")) {
        klickeAuf(ui->startBild); // opens the name entry
        QVERIFY(ui->namePanel->isVisible());
        ui->namensfeld->setFocus();
    } else if (fokus == QLatin1String("antwortA")) {
        ui->antworten[0]->show();
        ui->antworten[0]->setEnabled(true);
        ui->antworten[0]->setFocus();
    }
    if (!fokus.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), fokus);

    // Any text or showing that W caused would be caught by the checks after Q, which expect an
    // empty console.
    QTest::keyClick(ui->antworten[0], Qt::Key_W); // any other key does nothing
    if (direktAnsFenster)
        QTest::keyClick(m_form.get(), Qt::Key_Q, mod);
    else
        drueckeQ(mod);
    QCOMPARE(ui->konsole->isVisible(), sichtbar);
    QCOMPARE(ui->konsole->text(), QString());
    // A Q typed into the name field becomes a letter of the name, so the window never sees it as
    // its own key.
    if (fokus == QLatin1String("namensfeld") && !direktAnsFenster)
        QVERIFY(ui->namensfeld->text().endsWith(QLatin1Char('q')));
    // The console does not take the focus.
    QVERIFY(!ui->konsole->hasFocus());

    // A second Q on an open console keeps it open and empty at its design rectangle, which is
    // given in twips.
    if (sichtbar) {
        // Shown twice is shown once.
        drueckeQ();
        QVERIFY(ui->konsole->isVisible());
        QCOMPARE(ui->konsole->text(), QString());
        QCOMPARE(ui->konsole->geometry(), twips::rechteck(120, 120, 1695, 285));
    }
}

void TstCheatKonsole::codeWechseltDasAussehen_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("code");
    QTest::addColumn<Aussehen>("danach");

    // Every pair of starting theme and code is tried, 4 × 3 = 12 rows, and "" stands for the
    // untouched start. For example, "nebel -> kerzenglanz" first sets Geister and then expects
    // Weihnachten.
    for (const char *vorher : {"", "kerzenglanz", "nebel", "alltag"}) {
        const QString v = QLatin1String(vorher);
        const QString von = v.isEmpty() ? QStringLiteral("Start") : v;
        QTest::addRow("%s -> kerzenglanz", qPrintable(von)) << v << "kerzenglanz" << Weihnachten;
        QTest::addRow("%s -> nebel", qPrintable(von)) << v << "nebel" << Geister;
        QTest::addRow("%s -> alltag", qPrintable(von)) << v << "alltag" << Schlicht;
    }
}

void TstCheatKonsole::codeWechseltDasAussehen()
{
    QFETCH(QString, vorher);
    QFETCH(QString, code);
    QFETCH(Aussehen, danach);

    vergleiche(Schlicht);
    if (!vorher.isEmpty()) {
        drueckeQ();
        tippe(vorher);
    }
    // The expected theme before the tested code: "alltag" and the empty start both leave Schlicht.
    const Aussehen zuvor = vorher == QLatin1String("kerzenglanz") ? Weihnachten
                           : vorher == QLatin1String("nebel")     ? Geister
                                                                  : Schlicht;
    vergleiche(zuvor);

    drueckeQ();
    QVERIFY(ui->konsole->isVisible());
    // All letters but the last are typed, for example "kerzenglan" for "kerzenglanz". The theme
    // must not change yet, and the text stays in the open console.
    tippe(code.chopped(1));
    // Nothing happens before the last letter.
    vergleiche(zuvor);
    QCOMPARE(ui->konsole->text(), code.chopped(1));
    QVERIFY(ui->konsole->isVisible());

    // The final letter completes the code, and in one step the theme changes and the console hides
    // and empties.
    tippe(code.right(1));
    vergleiche(danach);
    QVERIFY(ui->konsole->isHidden());
    QCOMPARE(ui->konsole->text(), QString());

    // Q shows the console empty again.
    drueckeQ();
    QVERIFY(ui->konsole->isVisible());
    QCOMPARE(ui->konsole->text(), QString());
}

void TstCheatKonsole::nurGenauDerCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("getippt");

    // No row matches a code exactly, because of case, a leading space, extra letters or only half
    // a code. So the console must keep the text and stay open, and the theme must not change.
    QTest::newRow("Grossbuchstabe") << "Kerzenglanz" << true;
    QTest::newRow("Leerzeichen davor") << " nebel" << true;
    QTest::newRow("alles gross") << "ALLTAG" << true;
    QTest::newRow("anderes Wort") << "nebelig" << false;
    QTest::newRow("Leerzeichen danach") << "kerzenglanz " << false;
    QTest::newRow("halb") << "kerzen" << true;
}

void TstCheatKonsole::nurGenauDerCode()
{
    QFETCH(QString, text);
    QFETCH(bool, getippt);

    drueckeQ();
    // Starting from Geister means that an accepted "ALLTAG" or "Kerzenglanz" would show up as a
    // change. From Schlicht, a wrongly accepted "ALLTAG" would look like no change.
    tippe(QStringLiteral("nebel"));
    vergleiche(Geister);

    drueckeQ();
    // "nebelig" and "kerzenglanz " are assigned in one piece, because typing them would pass
    // through the exact codes "nebel" and "kerzenglanz" on the way.
    if (getippt)
        tippe(text);
    else
        ui->konsole->setText(text);
    vergleiche(Geister);
    QCOMPARE(ui->konsole->text(), text);
    QVERIFY(ui->konsole->isVisible());
}

void TstCheatKonsole::getippterCodeMitFokus()
{
    // The player clicks into the console and types; the assigned text runs
    // the same reaction as the typed one.
    drueckeQ();
    ui->konsole->setFocus();
    QVERIFY(ui->konsole->hasFocus());
    // With the focus in the console, Q is typed as text, which is why the console is cleared
    // before the code.
    drueckeQ(); // a q into the console, not a key of the window
    QCOMPARE(ui->konsole->text(), QStringLiteral("q"));
    ui->konsole->clear();
    // toLatin1 selects keyClick's char overload, one key per letter, sent to whatever holds the
    // focus, which here is the console.
    for (QChar c : QStringLiteral("kerzenglanz"))
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    vergleiche(Weihnachten);
    QVERIFY(ui->konsole->isHidden());

    // With the console gone, Q is the window's key again.
    drueckeQ();
    QVERIFY(ui->konsole->isVisible());
    QCOMPARE(ui->konsole->text(), QString());

    // Assigning "alltag" with setText triggers the same check as typing: the theme returns to
    // Schlicht and the console hides.
    ui->konsole->setText(QStringLiteral("alltag"));
    vergleiche(Schlicht);
    QVERIFY(ui->konsole->isHidden());
}

void TstCheatKonsole::klicksSchliessenDieKonsole_data()
{
    QTest::addColumn<QString>("bild");
    QTest::addColumn<bool>("bleibt");
    QTest::addColumn<QString>("fenster");

    // Each row gives the picture to click, whether the console keeps its half-typed text, and the
    // object name of the side window expected open ("" for none). Only the Cheats picture keeps
    // the text.
    QTest::newRow("Start") << "startBild" << false << "";
    QTest::newRow("Highscore") << "highscoreBild" << false << "";
    QTest::newRow("Info") << "infosBild" << false << "info";
    QTest::newRow("Spiel-Infos") << "spielInfosBild" << false << "regeln";
    QTest::newRow("Cheats") << "cheatsBild" << true << "Cheats";
}

void TstCheatKonsole::klicksSchliessenDieKonsole()
{
    QFETCH(QString, bild);
    QFETCH(bool, bleibt);
    QFETCH(QString, fenster);

    drueckeQ();
    // "kerzengl" is unfinished, so any later theme change comes from what is typed afterwards, not
    // from the click.
    tippe(QStringLiteral("kerzengl"));
    auto *b = m_form->findChild<Bild *>(bild);
    QVERIFY(b);
    b->show(); // 'Cheats' shows only after a victory
    // Emitting the signal stands for a click, so neither the picture's position nor anything lying
    // over it matters.
    emit b->geklickt();

    QVERIFY(ui->konsole->isHidden());
    QCOMPARE(ui->konsole->text(), bleibt ? QStringLiteral("kerzengl") : QString());
    vergleiche(Schlicht);

    QWidget *offen[] = {Info::offen(), Spielregeln::offen(), Cheats::offen()};
    for (QWidget *w : offen) {
        if (w) {
            QCOMPARE(w->objectName(), fenster);
            QVERIFY(w->isVisible() && !w->isModal());
        }
    }
    // Exactly one side window may be open, the expected one, or none when the row names none.
    QCOMPARE(std::count_if(std::begin(offen), std::end(offen), [](QWidget *w) { return w; }),
             fenster.isEmpty() ? 0 : 1);

    // The main window stays usable beside it.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    if (bild == QLatin1String("startBild"))
        return; // the name field holds the focus now
    drueckeQ();
    QVERIFY(ui->konsole->isVisible());
    // "anz" completes "kerzenglanz" only if the console kept "kerzengl". The Cheats row therefore
    // ends with Weihnachten; the other rows typed "anz" into an empty console and stay Schlicht.
    tippe(QStringLiteral("anz"));
    vergleiche(bleibt ? Weihnachten : Schlicht);

    // A second click brings the same window back, no second one.
    emit b->geklickt();
    if (!fenster.isEmpty()) {
        int anzahl = 0;
        // Only visible top-level windows carrying the expected object name are counted.
        for (QWidget *w : QApplication::topLevelWidgets())
            anzahl += w->objectName() == fenster && w->isVisible();
        QCOMPARE(anzahl, 1);
    }
}

void TstCheatKonsole::aussehenUeberlebtDenNeuenVersuch_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Aussehen>("aussehen");
    QTest::addColumn<bool>("sieg");

    // A defeat answers task 1 wrong. A victory answers task 15, with question 281, right. In both
    // cases the theme typed beforehand must remain.
    QTest::newRow("kerzenglanz, Niederlage") << "kerzenglanz" << Weihnachten << false;
    QTest::newRow("nebel, Niederlage") << "nebel" << Geister << false;
    QTest::newRow("kerzenglanz, Sieg") << "kerzenglanz" << Weihnachten << true;
    QTest::newRow("nebel, Sieg") << "nebel" << Geister << true;
}

void TstCheatKonsole::aussehenUeberlebtDenNeuenVersuch()
{
    QFETCH(QString, code);
    QFETCH(Aussehen, aussehen);
    QFETCH(bool, sieg);

    drueckeQ();
    tippe(code);
    vergleiche(aussehen);

    Spielrunde runde{m_form->spiel(), m_zufall, m_uhr};
    runde.oeffneAufgabe(sieg ? 15 : 1, sieg ? 281 : 1);
    sieg ? runde.richtig() : runde.falsch();
    // The victory paints the status line yellow; a code typed later
    // sets it again.
    vergleiche(aussehen, !sieg);
    // The new-attempt picture must keep the theme and leave the console hidden; after a victory
    // the status colour is still skipped.
    klickeAuf(ui->neuerVersuchBild);
    vergleiche(aussehen, !sieg);
    QVERIFY(ui->konsole->isHidden());
}

QTEST_MAIN(TstCheatKonsole)
#include "tst_cheatkonsole.moc"
