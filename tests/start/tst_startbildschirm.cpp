// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "Fensterteile.h"
#include "Spielfenster.h"
#include "Knopf.h"
#include "Linie.h"
#include "Rahmen.h"
#include "Textfeld.h"
#include "Twips.h"
#include "Spielrunde.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Gives a widget's place and size in twips, the units the expected rectangles below are written
// in.
QRect inTwips(const QWidget *w)
{
    return QRect(twips::links(w), twips::oben(w), twips::twips(w->width()), twips::twips(w->height()));
}

} // namespace

// One fixture for all tests: init rebuilds the window on a missing file, and cleanup destroys it.
class TestStartbildschirm : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SkriptZufall m_zufall;
    Handuhr m_uhr;
    std::unique_ptr<Spielfenster> m_form;

    QString datei() const { return m_dir.filePath(QStringLiteral("Wissolant.wso")); }
    // Looks up a child by object name. A missing one aborts the whole run with its name, instead
    // of failing later on a null pointer.
    QWidget *kind(const char *name) const
    {
        auto *w = m_form->findChild<QWidget *>(QLatin1String(name));
        if (!w)
            qFatal("kein Steuerelement %s", name);
        return w;
    }
    // Each new window reads whatever file is at the path at that moment. The wait makes sure it is
    // shown before clicks are sent.
    void neuLaden()
    {
        m_form = std::make_unique<Spielfenster>(datei(), m_zufall, &m_uhr);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

private slots:
    void initTestCase() { registriereSchriften(); }
    void init()
    {
        // Removing the file first means every test begins as on a first start.
        QFile::remove(datei());
        neuLaden();
    }
    // The window is destroyed before the next init builds another one on the same path.
    void cleanup() { m_form.reset(); }

    void fenster()
    {
        QCOMPARE(m_form->objectName(), QStringLiteral("Hauptfenster"));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Wissolant"));
        QCOMPARE(m_form->size(), QSize(Hauptfenster::Breite, Hauptfenster::Hoehe));
        // Equal minimum and maximum fix the size, so the window cannot be resized.
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(m_form->palette().color(QPalette::Window), QColor(Qt::black));
        // Every control of the window lies fully inside the client area; the
        // panels, as the design has them, reach a few pixels past its foot.
        for (QWidget *w : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Panels are checked only by their top-left corner, because they reach past the foot
            // of the client area.
            if (qobject_cast<Rahmen *>(w)) {
                QVERIFY2(m_form->rect().contains(w->geometry().topLeft()), qPrintable(w->objectName()));
                continue;
            }
            QVERIFY2(m_form->rect().contains(w->geometry()), qPrintable(w->objectName()));
        }
    }

    void sichtbarNachDemLaden()
    {
        QStringList sichtbar;
        for (QWidget *w : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                sichtbar << w->objectName();
        // Sorted, so that the comparison does not depend on the order of the children.
        sichtbar.sort();
        QCOMPARE(sichtbar, QStringList({"highscoreBild", "infosBild", "logo", "meldung", "spielInfosBild", "startBild", "status"}));
        QCOMPARE(static_cast<Beschriftung *>(kind("meldung"))->text(), QStringLiteral("Willkommen bei dem Grübelturm"));
        QCOMPARE(static_cast<Beschriftung *>(kind("status"))->text(), QString());
        for (const char *n : {"einfuehrungBisAcht", "einfuehrungAbNeun", "highscorePanel", "namePanel", "bonusPanel"})
            QVERIFY(kind(n)->isHidden());
        // No timer may run before the player starts.
        for (int i = 0; i < Taktgeber::Anzahl; ++i)
            QVERIFY(!m_uhr.laeuft(static_cast<Taktgeber::Uhr>(i)));
        for (int i = 0; i < Spiel::Antwortknoepfe; ++i)
            QVERIFY(!Fensterteile(m_form.get()).antworten[i]->isEnabled());
        auto *bar = static_cast<Linie *>(kind("countdownBalken"));
        // The countdown bar is a horizontal line: both ends share the y value 2160.
        QCOMPARE(QList<int>({bar->x1(), bar->y1(), bar->x2(), bar->y2()}), QList<int>({2000, 2160, 8000, 2160}));
        QCOMPARE(bar->breite(), 2);
        QCOMPARE(bar->farbe(), QColor(farbeAusBgr(0x0000FFFF)));
    }

    void plaetzeUndGroessen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Logo") << "logo" << QRect(1920, 120, 6255, 1905);
        QTest::newRow("Meldung") << "meldung" << QRect(1920, 2640, 6375, 1575);
        QTest::newRow("Status") << "status" << QRect(2160, 2280, 7815, 375);
        QTest::newRow("Spieler") << "spielerAnzeige" << QRect(120, 480, 1695, 375);
        QTest::newRow("Punktestand") << "punkteAnzeige" << QRect(120, 840, 1575, 495);
        QTest::newRow("Einsatz") << "einsatzAnzeige" << QRect(8520, 1200, 735, 375);
        QTest::newRow("A nach dem Laden") << "antwortA" << QRect(1560, 4320, 2295, 615);
        QTest::newRow("D nach dem Laden") << "antwortD" << QRect(4320, 5400, 2295, 615);
        QTest::newRow("Richtig") << "richtigBild" << QRect(1920, 2040, 6495, 2400);
        QTest::newRow("naechste Aufgabe 2-8") << "naechsteBisAcht" << QRect(240, 4920, 1785, 975);
        QTest::newRow("Foto 19") << "foto19" << QRect(8520, 4080, 1500, 1950);
        QTest::newRow("Start") << "startBild" << QRect(4320, 5760, 2250, 1140);
        QTest::newRow("Ende") << "endeBild" << QRect(240, 5880, 2130, 1140);
        QTest::newRow("Highscore") << "highscoreBild" << QRect(360, 6360, 1890, 585);
        QTest::newRow("Konsole") << "konsole" << QRect(120, 120, 1695, 285);
        QTest::newRow("Versuche") << "versucheAnzeige" << QRect(1320, 2160, 855, 375);
        QTest::newRow("Weihnachtsmann") << "weihnachtsmann" << QRect(600, 1680, 480, 495);
        QTest::newRow("Name im Highscore") << "rekordhalterAnzeige" << QRect(240, 3120, 4455, 615);
        QTest::newRow("Punkte im Highscore") << "rekordAnzeige" << QRect(4800, 2880, 5055, 990);
        QTest::newRow("Namensfeld") << "namensfeld" << QRect(1320, 2280, 6735, 615);
        QTest::newRow("Bonus 3") << "bonusBild3" << QRect(7560, 2880, 1245, 1200);
        QTest::newRow("Aufgabe 1") << "aufgabenBild1" << QRect(1320, 480, 7365, 2745);
        QTest::newRow("weiter 9-15") << "weiterAbNeun" << QRect(8880, 3600, 1530, 705);
        QTest::newRow("Erklaerung 9-15") << "erklaerungAbNeun" << QRect(1800, 3240, 6855, 1095);
    }
    void plaetzeUndGroessen()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        // The object name is converted to Latin-1 for kind.
        QCOMPARE(inTwips(kind(name.toLatin1().constData())), twips);
    }

    void schriftenUndFarben_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("punkte");
        QTest::addColumn<unsigned>("farbe");
        QTest::newRow("meldung") << "meldung" << 15.75 << 0x0000FF00u;
        QTest::newRow("status") << "status" << 12.0 << 0x0080FF80u;
        QTest::newRow("spielerAnzeige") << "spielerAnzeige" << 15.75 << 0x00008000u;
        QTest::newRow("punkteAnzeige") << "punkteAnzeige" << 21.75 << 0x0000C000u;
        QTest::newRow("einsatzUeberschrift") << "einsatzUeberschrift" << 14.25 << 0x000000FFu;
        QTest::newRow("einsatzAnzeige") << "einsatzAnzeige" << 15.75 << 0x000080FFu;
        QTest::newRow("nameUeberschrift") << "nameUeberschrift" << 21.75 << 0x00FFFF00u;
        QTest::newRow("punkteUeberschrift") << "punkteUeberschrift" << 21.75 << 0x00FF0000u;
        QTest::newRow("bonusErklaerung") << "bonusErklaerung" << 14.25 << 0x00FFFF00u;
    }
    void schriftenUndFarben()
    {
        QFETCH(QString, name);
        QFETCH(qreal, punkte);
        QFETCH(unsigned, farbe);
        auto *l = static_cast<Beschriftung *>(kind(name.toLatin1().constData()));
        // The point sizes are compared exactly, including the fractions such as 15.75.
        QCOMPARE(l->font().pointSizeF(), punkte);
        QCOMPARE(l->farbe(), QColor(farbeAusBgr(farbe)));
    }

    void antwortknoepfe()
    {
        for (int i = 0; i < Spiel::Antwortknoepfe; ++i) {
            Knopf *k = Fensterteile(m_form.get()).antworten[i];
            // The name and the label come from the index. Index 0 gives "antwortA" and "A:", index
            // 1 gives "antwortB" and "B:".
            QCOMPARE(k->objectName(), QStringLiteral("antwort") + QChar(u'A' + i));
            QCOMPARE(k->text(), QString(QChar(u'A' + i)) + u':');
            QCOMPARE(k->farbe(), QColor(farbeAusBgr(0x00FFFF00)));
            QCOMPARE(k->font().pointSizeF(), 9.75);
            QCOMPARE(k->size(), QSize(153, 41));
        }
    }

    // With no file, the defaults "0" and "unbekannt" are shown, and opening the panel must not
    // create the file.
    void highscoreOhneDatei()
    {
        QTest::mouseClick(kind("highscoreBild"), Qt::LeftButton);
        QVERIFY(kind("highscorePanel")->isVisible());
        QCOMPARE(inTwips(kind("highscorePanel")).topLeft(), QPoint(120, 2280));
        QCOMPARE(static_cast<Textfeld *>(kind("rekordAnzeige"))->text(), QStringLiteral("0"));
        QCOMPARE(static_cast<Textfeld *>(kind("rekordhalterAnzeige"))->text(), QStringLiteral("unbekannt"));
        QVERIFY(static_cast<Textfeld *>(kind("rekordAnzeige"))->isReadOnly());
        QVERIFY(!QFile::exists(datei())); // looking writes nothing

        QTest::mouseClick(kind("zurueckBild"), Qt::LeftButton);
        QVERIFY(!kind("highscorePanel")->isVisible());
        QVERIFY(kind("startBild")->isVisible());
    }

    void highscoreAusDatei()
    {
        // The window from init is destroyed before the file is written, and neuLaden then reads
        // it.
        m_form.reset();
        QFile f(datei());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Wissolant]\r\nNr=6\r\nNr1=0412\r\nNr2=J\xc3\xbcrgen\r\n");
        f.close();
        neuLaden();
        QCOMPARE(m_form->spiel().stand().versuche, 6);
        // The leading zero of "0412" is dropped on reading.
        QCOMPARE(m_form->spiel().stand().rekord, QStringLiteral("412"));
        QTest::mouseClick(kind("highscoreBild"), Qt::LeftButton);
        QCOMPARE(static_cast<Textfeld *>(kind("rekordAnzeige"))->text(), QStringLiteral("412"));
        QCOMPARE(static_cast<Textfeld *>(kind("rekordhalterAnzeige"))->text(), u"Jürgen"_qs);
        QCOMPARE(static_cast<Textfeld *>(kind("versucheAnzeige"))->text(), QStringLiteral("6"));
    }

    void startBildOeffnetNamenseingabe()
    {
        // An attempt lost with a score, then the start screen of the next one.
        Spielrunde runde{m_form->spiel(), m_zufall, m_uhr};
        // The previous attempt gets a score and a player, so that the reset on start can be seen.
        runde.beginne(QStringLiteral("Vorher"), 1, 5, 1, 1);
        runde.einfuehrungAbwarten();
        runde.falsch();
        QVERIFY(m_form->spiel().stand().punktestand > 0);
        // Goes back to the start screen of the next attempt.
        QTest::mouseClick(kind("neuerVersuchBild"), Qt::LeftButton);
        auto *konsole = static_cast<Textfeld *>(kind("konsole"));
        konsole->show();
        konsole->setText(QStringLiteral("kerz"));
        QTest::mouseClick(kind("startBild"), Qt::LeftButton);
        QVERIFY(kind("namePanel")->isVisible());
        QCOMPARE(inTwips(kind("namePanel")).topLeft(), QPoint(120, 2280));
        QVERIFY(!kind("spielInfosBild")->isVisible());
        // Clicking start hides the console and clears its text. It also sets the score to 0 while
        // keeping the last player name.
        QVERIFY(!konsole->isVisible());
        QCOMPARE(konsole->text(), QString());
        QCOMPARE(m_form->spiel().stand().punktestand, 0);
        QCOMPARE(static_cast<Beschriftung *>(kind("punkteAnzeige"))->text(), QStringLiteral("0"));
        QCOMPARE(m_form->spiel().stand().spieler, QStringLiteral("Vorher"));
    }

    // Which clicks keep a half-typed code in the hidden console.
    void konsoleBeiKlicks_data()
    {
        QTest::addColumn<QString>("bild");
        QTest::addColumn<bool>("textBleibt");
        QTest::newRow("Highscore") << "highscoreBild" << false;
        QTest::newRow("Infos") << "infosBild" << false;
        QTest::newRow("Spiel-Infos") << "spielInfosBild" << false;
        QTest::newRow("Cheats") << "cheatsBild" << true;
    }
    void konsoleBeiKlicks()
    {
        QFETCH(QString, bild);
        QFETCH(bool, textBleibt);
        auto *konsole = static_cast<Textfeld *>(kind("konsole"));
        konsole->show();
        konsole->setText(QStringLiteral("neb"));
        auto *b = static_cast<Bild *>(kind(bild.toLatin1().constData()));
        // The signal is sent directly, so the check does not depend on where the image lies.
        emit b->geklickt();
        QVERIFY(!konsole->isVisible());
        QCOMPARE(konsole->text(), textBleibt ? QStringLiteral("neb") : QString());
        // Closes any other top-level window a click opened, so none is left for the next row.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != m_form.get())
                w->close();
    }

    void schliessenFuehrtZumAbschied()
    {
        QSignalSpy verlassen(m_form.get(), &Hauptfenster::verlassen);
        Spielrunde{m_form->spiel(), m_zufall, m_uhr}.oeffneAufgabe(1, 1);
        QVERIFY(m_uhr.laeuft(Taktgeber::Uhr::Countdown));
        QFile d(datei());
        // The read-only open must succeed, so a file is there by this point. Its bytes are kept to
        // compare after closing.
        QVERIFY(d.open(QIODevice::ReadOnly));
        const QByteArray vorher = d.readAll();
        d.close();
        QVERIFY(m_form->close());
        // Closing sends verlassen exactly once and stops the countdown.
        QCOMPARE(verlassen.count(), 1);
        QVERIFY(!m_uhr.laeuft(Taktgeber::Uhr::Countdown));
        QVERIFY(d.open(QIODevice::ReadOnly));
        QCOMPARE(d.readAll(), vorher); // leaving writes nothing

        neuLaden();
        QSignalSpy verlassen2(m_form.get(), &Hauptfenster::verlassen);
        // The end image is shown by hand, as on the end screens, because it is hidden on a fresh
        // window.
        Fensterteile(m_form.get()).endeBild->show(); // as on the end screens
        QTest::mouseClick(Fensterteile(m_form.get()).endeBild, Qt::LeftButton);
        QCOMPARE(verlassen2.count(), 1);
        QVERIFY(!m_form->isVisible());
    }
};

QTEST_MAIN(TestStartbildschirm)
#include "tst_startbildschirm.moc"
