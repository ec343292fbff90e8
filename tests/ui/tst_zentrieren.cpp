// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ende.h"
#include "Spielfenster.h"
#include "Intro.h"
#include "StummerKlang.h"
#include "Spielregeln.h"
#include "SkriptZufall.h"
#include "Zentrieren.h"

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

class TestZentrieren : public QObject
{
    Q_OBJECT
private slots:
    void ursprung_data();
    void ursprung();
    void fenster();
};

void TestZentrieren::ursprung_data()
{
    QTest::addColumn<QSize>("rahmen");
    QTest::addColumn<QRect>("flaeche");
    QTest::addColumn<QPoint>("erwartet");

    // The main window with a 20 px title bar and 3 px borders: the frame,
    // not the client area, is what sits in the middle.
    QTest::newRow("main window with title bar") << QSize(706, 499) << QRect(0, 0, 1024, 768) << QPoint(159, 134);
    QTest::newRow("splash without frame") << QSize(480, 360) << QRect(0, 0, 1024, 768) << QPoint(272, 204);
    QTest::newRow("free area below a panel") << QSize(400, 300) << QRect(0, 30, 800, 570) << QPoint(200, 165);
    QTest::newRow("larger than the screen") << QSize(1200, 900) << QRect(0, 0, 1024, 768) << QPoint(-88, -66);
}

void TestZentrieren::ursprung()
{
    QFETCH(QSize, rahmen);
    QFETCH(QRect, flaeche);
    QFETCH(QPoint, erwartet);
    QCOMPARE(mittigerUrsprung(rahmen, flaeche), erwartet);
}

// Each of the four centred windows, once shown, has its whole frame in the
// middle of the free area.
void TestZentrieren::fenster()
{
    QTemporaryDir ordner;
    SkriptZufall zufall;
    StummerKlang klang;
    Spielfenster hauptfenster(ordner.filePath(QStringLiteral("Wissolant.wso")), zufall);
    Intro intro(zufall, klang, Tempo::ungebremst());
    Ende ende([] {}, Tempo::ungebremst());
    Spielregeln *regeln = Spielregeln::zeige();
    const QPoint mitte = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (QWidget *w : std::initializer_list<QWidget *>{&hauptfenster, &intro, &ende, regeln}) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QPoint ab = w->frameGeometry().center() - mitte;
        QVERIFY2(qAbs(ab.x()) <= 1 && qAbs(ab.y()) <= 1, qPrintable(w->objectName()));
    }
    regeln->close();
}

QTEST_MAIN(TestZentrieren)
#include "tst_zentrieren.moc"
