// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// "zum Spiel" by keyboard on a real X server. The splash is a splash-type
// window, which window managers do not focus on their own; without the
// keyboard focus a player without a mouse could never leave it.

#include "Bild.h"
#include "Bilder.h"
#include "Handuhr.h"
#include "Intro.h"
#include "StummerKlang.h"
#include "SkriptZufall.h"

#include <QApplication>
#include <QtTest>

class TstZumSpielTastatur : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void returnNachDemAuftauchen();
    void tasteVomErstenBildAn_data();
    void tasteVomErstenBildAn();
};

void TstZumSpielTastatur::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: offscreen windows are activated on their own");
    registriereSchriften();
}

void TstZumSpielTastatur::returnNachDemAuftauchen()
{
    SkriptZufall zufall;
    StummerKlang klang;
    FensterHanduhr uhr;
    Intro intro(zufall, klang, Tempo::ungebremst(), &uhr);
    intro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&intro));

    auto *zumSpiel = intro.findChild<Bild *>(QStringLiteral("zumSpielBild"));
    QVERIFY(zumSpiel);
    while (zumSpiel->isHidden() && intro.introTakt() < 30)
        uhr.tick(Fensteruhr::Uhr::Zeitleiste);
    QVERIFY(zumSpiel->isVisible());

    QTRY_VERIFY(intro.isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(zumSpiel));
    QSignalSpy klick(zumSpiel, &Bild::geklickt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(klick.count(), 1);
}

void TstZumSpielTastatur::tasteVomErstenBildAn_data()
{
    QTest::addColumn<int>("taste");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TstZumSpielTastatur::tasteVomErstenBildAn()
{
    // With no window manager on this server nothing activates a window
    // unless the program asks for it; the splash does so with its first
    // picture, long before 'zum Spiel' comes up.
    QFETCH(int, taste);
    SkriptZufall zufall;
    StummerKlang klang;
    FensterHanduhr uhr;
    Intro intro(zufall, klang, Tempo::ungebremst(), &uhr);
    QSignalSpy weiter(&intro, &Intro::hauptfensterZeigen);
    intro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&intro));
    QTRY_VERIFY(intro.isActiveWindow());
    QCOMPARE(intro.introTakt(), 0);
    QVERIFY(intro.findChild<Bild *>(QStringLiteral("zumSpielBild"))->isHidden());
    QTest::keyClick(intro.windowHandle(), Qt::Key(taste));
    QCOMPARE(weiter.count(), 1);
    QVERIFY(!intro.isVisible());
    QVERIFY(!uhr.laeuft(Fensteruhr::Uhr::Zeitleiste));
}

QTEST_MAIN(TstZumSpielTastatur)
#include "tst_zumspiel_tastatur.moc"
