// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "Cheats.h"
#include "Form1.h"
#include "Info.h"
#include "Knopf.h"
#include "Rahmen.h"
#include "Regeln.h"
#include "Textfeld.h"
#include "Twips.h"
#include "Zufall.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// What a theme looks like, written down from the window design.
struct Aussehen
{
    bool weihnachten;
    bool geister;
    QRgb label1, label2, label24, label25;
};
Q_DECLARE_METATYPE(Aussehen)

namespace {
const Aussehen Schlicht{false, false, farbeAusBgr(0x0000FF00), farbeAusBgr(0x0080FF80), farbeAusBgr(0x00008000),
                        farbeAusBgr(0x0000C000)};
const Aussehen Weihnachten{true, false, farbeAusBgr(0x000000FF), farbeAusBgr(0x00FFFFFF), farbeAusBgr(0x00FFFFFF),
                           farbeAusBgr(0x00FFFFFF)};
const Aussehen Geister{false, true, farbeAusBgr(0x000080FF), farbeAusBgr(0x000000FF), farbeAusBgr(0x00008000),
                       farbeAusBgr(0x0000C000)};
} // namespace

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
    void vergleiche(const Aussehen &a, bool mitLabel2 = true);

    QTemporaryDir m_dir;
    UhrZufall m_zufall;
    std::unique_ptr<Form1> m_form;
    Form1Ui *ui = nullptr;
};

void TstCheatKonsole::init()
{
    m_form = std::make_unique<Form1>(m_dir.filePath(QStringLiteral("Wissolant.wso")), m_zufall);
    ui = &m_form->form();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

void TstCheatKonsole::cleanup()
{
    m_form.reset();
    for (QWidget *w : {static_cast<QWidget *>(Info::offen()), static_cast<QWidget *>(Regeln::offen()),
                       static_cast<QWidget *>(Cheats::offen())})
        delete w;
}

// A key goes where the keyboard focus is, as on a real keyboard.
void TstCheatKonsole::drueckeQ(Qt::KeyboardModifiers mod)
{
    QWidget *ziel = QApplication::focusWidget() ? QApplication::focusWidget() : m_form.get();
    QTest::keyClick(ziel, Qt::Key_Q, mod);
}

void TstCheatKonsole::tippe(const QString &text)
{
    QTest::keyClicks(ui->Text10, text);
}

void TstCheatKonsole::vergleiche(const Aussehen &a, bool mitLabel2)
{
    for (int n = 56; n <= 59; ++n)
        QCOMPARE(!ui->bild(n)->isHidden(), a.weihnachten);
    for (int n = 60; n <= 63; ++n)
        QCOMPARE(!ui->bild(n)->isHidden(), a.geister);
    QCOMPARE(ui->Label1->farbe().rgb(), a.label1);
    if (mitLabel2)
        QCOMPARE(ui->Label2->farbe().rgb(), a.label2);
    QCOMPARE(ui->Label24->farbe().rgb(), a.label24);
    QCOMPARE(ui->Label25->farbe().rgb(), a.label25);
}

void TstCheatKonsole::qZeigtDieKonsole_data()
{
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<bool>("direktAnsFenster");
    QTest::addColumn<Qt::KeyboardModifiers>("mod");
    QTest::addColumn<bool>("sichtbar");

    QTest::newRow("Startbildschirm") << "" << false << Qt::KeyboardModifiers() << true;
    QTest::newRow("mit Shift") << "" << false << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("mit Strg") << "" << false << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    // A key the focused control passes on, or one that reaches the window
    // while a control holds the focus, is not the window's.
    QTest::newRow("Namensfeld") << "Text12" << false << Qt::KeyboardModifiers() << false;
    QTest::newRow("Namensfeld, ans Fenster") << "Text12" << true << Qt::KeyboardModifiers() << false;
    QTest::newRow("Antwortknopf") << "Commanda" << false << Qt::KeyboardModifiers() << false;
    QTest::newRow("Antwortknopf mit Shift") << "Commanda" << false << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                            << false;
    QTest::newRow("Antwortknopf, ans Fenster") << "Commanda" << true << Qt::KeyboardModifiers() << false;
}

void TstCheatKonsole::qZeigtDieKonsole()
{
    QFETCH(QString, fokus);
    QFETCH(bool, direktAnsFenster);
    QFETCH(Qt::KeyboardModifiers, mod);
    QFETCH(bool, sichtbar);

    if (fokus == QLatin1String("Text12")) {
        m_form->Image37_Click(); // opens the name entry
        QVERIFY(ui->Frame4->isVisible());
        ui->Text12->setFocus();
    } else if (fokus == QLatin1String("Commanda")) {
        ui->Commanda->show();
        ui->Commanda->setEnabled(true);
        ui->Commanda->setFocus();
    }
    if (!fokus.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), fokus);

    QTest::keyClick(ui->Commanda, Qt::Key_W); // any other key does nothing
    if (direktAnsFenster)
        QTest::keyClick(m_form.get(), Qt::Key_Q, mod);
    else
        drueckeQ(mod);
    QCOMPARE(ui->Text10->isVisible(), sichtbar);
    QCOMPARE(ui->Text10->text(), QString());
    if (fokus == QLatin1String("Text12") && !direktAnsFenster)
        QVERIFY(ui->Text12->text().endsWith(QLatin1Char('q')));
    // The console does not take the focus.
    QVERIFY(!ui->Text10->hasFocus());

    if (sichtbar) {
        // Shown twice is shown once.
        drueckeQ();
        QVERIFY(ui->Text10->isVisible());
        QCOMPARE(ui->Text10->text(), QString());
        QCOMPARE(ui->Text10->geometry(), twips::rechteck(120, 120, 1695, 285));
    }
}

void TstCheatKonsole::codeWechseltDasAussehen_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("code");
    QTest::addColumn<Aussehen>("danach");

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
    const Aussehen zuvor = vorher == QLatin1String("kerzenglanz") ? Weihnachten
                           : vorher == QLatin1String("nebel")     ? Geister
                                                                  : Schlicht;
    vergleiche(zuvor);

    drueckeQ();
    QVERIFY(ui->Text10->isVisible());
    tippe(code.chopped(1));
    // Nothing happens before the last letter.
    vergleiche(zuvor);
    QCOMPARE(ui->Text10->text(), code.chopped(1));
    QVERIFY(ui->Text10->isVisible());

    tippe(code.right(1));
    vergleiche(danach);
    QVERIFY(ui->Text10->isHidden());
    QCOMPARE(ui->Text10->text(), QString());

    // Q shows the console empty again.
    drueckeQ();
    QVERIFY(ui->Text10->isVisible());
    QCOMPARE(ui->Text10->text(), QString());
}

void TstCheatKonsole::nurGenauDerCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("getippt");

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
    tippe(QStringLiteral("nebel"));
    vergleiche(Geister);

    drueckeQ();
    if (getippt)
        tippe(text);
    else
        ui->Text10->setText(text);
    vergleiche(Geister);
    QCOMPARE(ui->Text10->text(), text);
    QVERIFY(ui->Text10->isVisible());
}

void TstCheatKonsole::getippterCodeMitFokus()
{
    // The player clicks into the console and types; the assigned text runs
    // the same reaction as the typed one.
    drueckeQ();
    ui->Text10->setFocus();
    QVERIFY(ui->Text10->hasFocus());
    drueckeQ(); // a q into the console, not a key of the window
    QCOMPARE(ui->Text10->text(), QStringLiteral("q"));
    ui->Text10->clear();
    for (QChar c : QStringLiteral("kerzenglanz"))
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    vergleiche(Weihnachten);
    QVERIFY(ui->Text10->isHidden());

    // With the console gone, Q is the window's key again.
    drueckeQ();
    QVERIFY(ui->Text10->isVisible());
    QCOMPARE(ui->Text10->text(), QString());

    ui->Text10->setText(QStringLiteral("alltag"));
    vergleiche(Schlicht);
    QVERIFY(ui->Text10->isHidden());
}

void TstCheatKonsole::klicksSchliessenDieKonsole_data()
{
    QTest::addColumn<QString>("bild");
    QTest::addColumn<bool>("bleibt");
    QTest::addColumn<QString>("fenster");

    QTest::newRow("Image37 Start") << "Image37" << false << "";
    QTest::newRow("Image47 Highscore") << "Image47" << false << "";
    QTest::newRow("Image49 Info") << "Image49" << false << "info";
    QTest::newRow("Image55 Spiel-Infos") << "Image55" << false << "regeln";
    QTest::newRow("Image64 Cheats") << "Image64" << true << "Cheats";
}

void TstCheatKonsole::klicksSchliessenDieKonsole()
{
    QFETCH(QString, bild);
    QFETCH(bool, bleibt);
    QFETCH(QString, fenster);

    drueckeQ();
    tippe(QStringLiteral("kerzengl"));
    auto *b = m_form->findChild<Bild *>(bild);
    QVERIFY(b);
    b->show(); // Image64 shows only after a victory
    emit b->geklickt();

    QVERIFY(ui->Text10->isHidden());
    QCOMPARE(ui->Text10->text(), bleibt ? QStringLiteral("kerzengl") : QString());
    vergleiche(Schlicht);

    QWidget *offen[] = {Info::offen(), Regeln::offen(), Cheats::offen()};
    for (QWidget *w : offen) {
        if (w) {
            QCOMPARE(w->objectName(), fenster);
            QVERIFY(w->isVisible() && !w->isModal());
        }
    }
    QCOMPARE(std::count_if(std::begin(offen), std::end(offen), [](QWidget *w) { return w; }),
             fenster.isEmpty() ? 0 : 1);

    // The main window stays usable beside it.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    if (bild == QLatin1String("Image37"))
        return; // the name field holds the focus now
    drueckeQ();
    QVERIFY(ui->Text10->isVisible());
    tippe(QStringLiteral("anz"));
    vergleiche(bleibt ? Weihnachten : Schlicht);

    // A second click brings the same window back, no second one.
    emit b->geklickt();
    if (!fenster.isEmpty()) {
        int anzahl = 0;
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

    if (sieg)
        m_form->stand().Fragen.setze(16);
    else
        m_form->stand().Verloren.setze(1);
    // The victory paints the status line yellow; a code typed later
    // sets it again.
    vergleiche(aussehen, !sieg);
    m_form->Image44_Click();
    vergleiche(aussehen, !sieg);
    QVERIFY(ui->Text10->isHidden());
}

QTEST_MAIN(TstCheatKonsole)
#include "tst_cheatkonsole.moc"
