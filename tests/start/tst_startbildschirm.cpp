// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "Form1.h"
#include "Knopf.h"
#include "Linie.h"
#include "Rahmen.h"
#include "Textfeld.h"
#include "Twips.h"
#include "SkriptZufall.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

QRect inTwips(const QWidget *w)
{
    return QRect(twips::links(w), twips::oben(w), twips::twips(w->width()), twips::twips(w->height()));
}

} // namespace

class TestStartbildschirm : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    SkriptZufall m_zufall;
    std::unique_ptr<Form1> m_form;

    QString datei() const { return m_dir.filePath(QStringLiteral("Wissolant.wso")); }
    QWidget *kind(const char *name) const
    {
        auto *w = m_form->findChild<QWidget *>(QLatin1String(name));
        if (!w)
            qFatal("kein Steuerelement %s", name);
        return w;
    }
    void neuLaden()
    {
        m_form = std::make_unique<Form1>(datei(), m_zufall);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

private slots:
    void initTestCase() { registriereSchriften(); }
    void init()
    {
        QFile::remove(datei());
        neuLaden();
    }
    void cleanup() { m_form.reset(); }

    void fenster()
    {
        QCOMPARE(m_form->objectName(), QStringLiteral("Form1"));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Wissolant"));
        QCOMPARE(m_form->size(), QSize(Form1::Breite, Form1::Hoehe));
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(m_form->palette().color(QPalette::Window), QColor(Qt::black));
        // Every control of the window lies fully inside the client area.
        for (QWidget *w : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<Rahmen *>(w))
                continue; // panels are parked out of sight while closed
            QVERIFY2(m_form->rect().contains(w->geometry()), qPrintable(w->objectName()));
        }
    }

    void sichtbarNachDemLaden()
    {
        QStringList sichtbar;
        for (QWidget *w : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                sichtbar << w->objectName();
        sichtbar.sort();
        QCOMPARE(sichtbar, QStringList({"Image21", "Image37", "Image47", "Image49", "Image55", "Label1", "Label2"}));
        QCOMPARE(static_cast<Beschriftung *>(kind("Label1"))->text(), QStringLiteral("Willkommen bei dem Grübelturm"));
        QCOMPARE(static_cast<Beschriftung *>(kind("Label2"))->text(), QString());
        for (const char *n : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5"})
            QCOMPARE(twips::oben(kind(n)), 10000);
        for (const char *n : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5"})
            QVERIFY(!m_form->findChild<QTimer *>(QLatin1String(n))->isActive());
        for (int i = 0; i < 8; ++i)
            QVERIFY(!m_form->form().antwort(i)->isEnabled());
        auto *bar = static_cast<Linie *>(kind("Line1"));
        QCOMPARE(QList<int>({bar->x1(), bar->y1(), bar->x2(), bar->y2()}), QList<int>({2000, 2160, 8000, 2160}));
        QCOMPARE(bar->breite(), 2);
        QCOMPARE(bar->farbe(), QColor(farbeAusBgr(0x0000FFFF)));
    }

    void plaetzeUndGroessen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Logo") << "Image21" << QRect(1920, 120, 6255, 1905);
        QTest::newRow("Meldung") << "Label1" << QRect(1920, 2640, 6375, 1575);
        QTest::newRow("Status") << "Label2" << QRect(2160, 2280, 7815, 375);
        QTest::newRow("Spieler") << "Label24" << QRect(120, 480, 1695, 375);
        QTest::newRow("Punktestand") << "Label25" << QRect(120, 840, 1575, 495);
        QTest::newRow("Einsatz") << "Label20" << QRect(8520, 1200, 735, 375);
        QTest::newRow("A nach dem Laden") << "Commanda" << QRect(1560, 4320, 2295, 615);
        QTest::newRow("D nach dem Laden") << "Commandd" << QRect(4320, 5400, 2295, 615);
        QTest::newRow("Richtig") << "Image40" << QRect(1920, 2040, 6495, 2400);
        QTest::newRow("naechste Aufgabe 2-8") << "Image42" << QRect(240, 4920, 1785, 975);
        QTest::newRow("Foto 19") << "Image19" << QRect(8520, 4080, 1500, 1950);
        QTest::newRow("Start") << "Image37" << QRect(4320, 5760, 2250, 1140);
        QTest::newRow("Ende") << "Image45" << QRect(240, 5880, 2130, 1140);
        QTest::newRow("Highscore") << "Image47" << QRect(360, 6360, 1890, 585);
        QTest::newRow("Konsole") << "Text10" << QRect(120, 120, 1695, 285);
        QTest::newRow("Versuche") << "Text9" << QRect(1320, 2160, 855, 375);
        QTest::newRow("Weihnachtsmann") << "Image56" << QRect(600, 1680, 480, 495);
        QTest::newRow("Name im Highscore") << "Text15" << QRect(240, 3120, 4455, 615);
        QTest::newRow("Punkte im Highscore") << "Text14" << QRect(4800, 2880, 5055, 990);
        QTest::newRow("Namensfeld") << "Text12" << QRect(1320, 2280, 6735, 615);
        QTest::newRow("Bonus 3") << "Image53" << QRect(7560, 2880, 1245, 1200);
        QTest::newRow("Aufgabe 1") << "Image22" << QRect(1320, 480, 7365, 2745);
        QTest::newRow("weiter 9-15") << "Image39" << QRect(8880, 3600, 1530, 705);
        QTest::newRow("Erklaerung 9-15") << "Label10" << QRect(1800, 3240, 6855, 1095);
    }
    void plaetzeUndGroessen()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        QCOMPARE(inTwips(kind(name.toLatin1().constData())), twips);
    }

    void schriftenUndFarben_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("punkte");
        QTest::addColumn<unsigned>("farbe");
        QTest::newRow("Label1") << "Label1" << 15.75 << 0x0000FF00u;
        QTest::newRow("Label2") << "Label2" << 12.0 << 0x0080FF80u;
        QTest::newRow("Label24") << "Label24" << 15.75 << 0x00008000u;
        QTest::newRow("Label25") << "Label25" << 21.75 << 0x0000C000u;
        QTest::newRow("Label14") << "Label14" << 14.25 << 0x000000FFu;
        QTest::newRow("Label20") << "Label20" << 15.75 << 0x000080FFu;
        QTest::newRow("Label13") << "Label13" << 21.75 << 0x00FFFF00u;
        QTest::newRow("Label17") << "Label17" << 21.75 << 0x00FF0000u;
        QTest::newRow("Label18") << "Label18" << 14.25 << 0x00FFFF00u;
    }
    void schriftenUndFarben()
    {
        QFETCH(QString, name);
        QFETCH(qreal, punkte);
        QFETCH(unsigned, farbe);
        auto *l = static_cast<Beschriftung *>(kind(name.toLatin1().constData()));
        QCOMPARE(l->font().pointSizeF(), punkte);
        QCOMPARE(l->farbe(), QColor(farbeAusBgr(farbe)));
    }

    void antwortknoepfe()
    {
        for (int i = 0; i < 8; ++i) {
            Knopf *k = m_form->form().antwort(i);
            QCOMPARE(k->objectName(), QStringLiteral("Command") + QChar(u'a' + i));
            QCOMPARE(k->text(), QString(QChar(u'A' + i)) + u':');
            QCOMPARE(k->farbe(), QColor(farbeAusBgr(0x00FFFF00)));
            QCOMPARE(k->font().pointSizeF(), 9.75);
            QCOMPARE(k->size(), QSize(153, 41));
        }
    }

    void highscoreOhneDatei()
    {
        QTest::mouseClick(kind("Image47"), Qt::LeftButton);
        QVERIFY(kind("Frame3")->isVisible());
        QCOMPARE(inTwips(kind("Frame3")).topLeft(), QPoint(120, 2280));
        QCOMPARE(static_cast<Textfeld *>(kind("Text14"))->text(), QStringLiteral("0"));
        QCOMPARE(static_cast<Textfeld *>(kind("Text15"))->text(), QStringLiteral("unbekannt"));
        QVERIFY(static_cast<Textfeld *>(kind("Text14"))->isReadOnly());
        QVERIFY(!QFile::exists(datei())); // looking writes nothing

        QTest::mouseClick(kind("Image48"), Qt::LeftButton);
        QVERIFY(!kind("Frame3")->isVisible());
        QCOMPARE(twips::oben(kind("Frame3")), 10000);
        QVERIFY(kind("Image37")->isVisible());
    }

    void highscoreAusDatei()
    {
        m_form.reset();
        QFile f(datei());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Wissolant]\r\nNr=6\r\nNr1=0412\r\nNr2=J\xc3\xbcrgen\r\n");
        f.close();
        neuLaden();
        QCOMPARE(m_form->stand().Versuche(), 6);
        QCOMPARE(m_form->stand().Rekord(), QStringLiteral("412"));
        QTest::mouseClick(kind("Image47"), Qt::LeftButton);
        QCOMPARE(static_cast<Textfeld *>(kind("Text14"))->text(), QStringLiteral("412"));
        QCOMPARE(static_cast<Textfeld *>(kind("Text15"))->text(), u"Jürgen"_qs);
        QCOMPARE(static_cast<Textfeld *>(kind("Text9"))->text(), QStringLiteral("6"));
    }

    void startBildOeffnetNamenseingabe()
    {
        m_form->stand().Punktestand.setze(77);
        m_form->stand().Spieler.setze(QStringLiteral("Vorher"));
        auto *konsole = static_cast<Textfeld *>(kind("Text10"));
        konsole->show();
        konsole->setText(QStringLiteral("kerz"));
        QTest::mouseClick(kind("Image37"), Qt::LeftButton);
        QVERIFY(kind("Frame4")->isVisible());
        QCOMPARE(inTwips(kind("Frame4")).topLeft(), QPoint(120, 2280));
        QVERIFY(!kind("Image55")->isVisible());
        QVERIFY(!konsole->isVisible());
        QCOMPARE(konsole->text(), QString());
        QCOMPARE(m_form->stand().Punktestand(), 0);
        QCOMPARE(static_cast<Beschriftung *>(kind("Label25"))->text(), QStringLiteral("0"));
        QCOMPARE(m_form->stand().Spieler(), QStringLiteral("Vorher"));
    }

    // Which clicks keep a half-typed code in the hidden console.
    void konsoleBeiKlicks_data()
    {
        QTest::addColumn<QString>("bild");
        QTest::addColumn<bool>("textBleibt");
        QTest::newRow("Highscore") << "Image47" << false;
        QTest::newRow("Infos") << "Image49" << false;
        QTest::newRow("Spiel-Infos") << "Image55" << false;
        QTest::newRow("Cheats") << "Image64" << true;
    }
    void konsoleBeiKlicks()
    {
        QFETCH(QString, bild);
        QFETCH(bool, textBleibt);
        auto *konsole = static_cast<Textfeld *>(kind("Text10"));
        konsole->show();
        konsole->setText(QStringLiteral("neb"));
        auto *b = static_cast<Bild *>(kind(bild.toLatin1().constData()));
        emit b->geklickt();
        QVERIFY(!konsole->isVisible());
        QCOMPARE(konsole->text(), textBleibt ? QStringLiteral("neb") : QString());
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != m_form.get())
                w->close();
    }

    void schliessenFuehrtZumAbschied()
    {
        QSignalSpy verlassen(m_form.get(), &Form1::verlassen);
        m_form->form().Timer3->start();
        QVERIFY(m_form->close());
        QCOMPARE(verlassen.count(), 1);
        QVERIFY(!m_form->form().Timer3->isActive());
        QVERIFY(!QFile::exists(datei())); // leaving writes nothing

        neuLaden();
        QSignalSpy verlassen2(m_form.get(), &Form1::verlassen);
        m_form->form().Image45->show(); // as on the end screens
        QTest::mouseClick(m_form->form().Image45, Qt::LeftButton);
        QCOMPARE(verlassen2.count(), 1);
        QVERIFY(!m_form->isVisible());
    }
};

QTEST_MAIN(TestStartbildschirm)
#include "tst_startbildschirm.moc"
