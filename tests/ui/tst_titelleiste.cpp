// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own title bar, as the desktops that draw none get it: each of
// the game's windows put under it here, whatever the platform.

#include "Bilder.h"
#include "Cheats.h"
#include "Spielfenster.h"
#include "Info.h"
#include "Spielregeln.h"
#include "Textfeld.h"
#include "Titelleiste.h"
#include "Titelrahmen.h"
#include "Zufall.h"

#include <QPointer>
#include <QShortcut>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

enum class Art { Haupt, Info, Spielregeln, Cheats };

} // namespace

Q_DECLARE_METATYPE(Art)

class TstTitelleiste : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registriereSchriften(); }
    void cleanup();

    void knoepfeUndGroesse_data();
    void knoepfeUndGroesse();
    void inhaltBleibtWieErIst_data();
    void inhaltBleibtWieErIst();
    void schliessen_data();
    void schliessen();
    void titelFolgt();
    void minimieren();
    void tastenGehenAnsFenster();
    void rahmenLaesstDasFensterLeben();

private:
    QWidget *baue(Art art);

    QTemporaryDir m_ordner;
    UhrZufall m_zufall;
    // Windows made here; the side windows may delete themselves.
    std::vector<QPointer<QWidget>> m_fenster;
};

// As the game makes them: the side windows delete themselves when closed.
QWidget *TstTitelleiste::baue(Art art)
{
    QWidget *w = nullptr;
    switch (art) {
    case Art::Haupt:
        w = new Spielfenster(m_ordner.filePath(QStringLiteral("Wissolant.wso")), m_zufall);
        break;
    case Art::Info:
        w = new Info;
        break;
    case Art::Spielregeln:
        w = new Spielregeln;
        break;
    case Art::Cheats:
        w = new Cheats;
        break;
    }
    if (art != Art::Haupt) {
        w->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), w), &QShortcut::activated, w,
                         &QWidget::close);
    }
    m_fenster.emplace_back(w);
    return w;
}

void TstTitelleiste::cleanup()
{
    for (QPointer<QWidget> &w : m_fenster) {
        if (Titelrahmen *rahmen = Titelrahmen::um(w))
            delete rahmen;
        delete w.data();
    }
    m_fenster.clear();
}

namespace {

QStringList knoepfe(const Titelrahmen &rahmen)
{
    QStringList namen;
    for (const Leistenknopf *k : rahmen.leiste()->findChildren<Leistenknopf *>())
        namen << k->accessibleName();
    namen.sort();
    return namen;
}

QPoint mitteIn(const QWidget *w, const QWidget *fenster)
{
    return w->mapTo(fenster, w->rect().center());
}

const Leistenknopf *knopf(const Titelrahmen &rahmen, Leistenknopf::Art art)
{
    for (const Leistenknopf *k : rahmen.leiste()->findChildren<Leistenknopf *>()) {
        if (k->art() == art)
            return k;
    }
    return nullptr;
}

void zeigeAktiv(Titelrahmen &rahmen)
{
    rahmen.show();
    rahmen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rahmen));
}

} // namespace

void TstTitelleiste::knoepfeUndGroesse_data()
{
    QTest::addColumn<Art>("art");
    QTest::addColumn<QStringList>("erwartet");
    QTest::addColumn<Qt::WindowType>("typ");
    QTest::addColumn<bool>("verschiebbar");

    // Minimise and close on the main window, close alone on the others, as
    // their window flags say; nothing to maximise on windows of fixed size.
    QTest::newRow("Hauptfenster") << Art::Haupt << QStringList{"Minimieren", "Schließen"} << Qt::Window << false;
    QTest::newRow("INFO") << Art::Info << QStringList{"Schließen"} << Qt::Tool << true;
    QTest::newRow("Spiel-Infos") << Art::Spielregeln << QStringList{"Schließen"} << Qt::Window << true;
    QTest::newRow("Cheats") << Art::Cheats << QStringList{"Schließen"} << Qt::Window << true;
}

void TstTitelleiste::knoepfeUndGroesse()
{
    QFETCH(Art, art);
    QFETCH(QStringList, erwartet);
    QFETCH(Qt::WindowType, typ);
    QFETCH(bool, verschiebbar);

    QWidget *fenster = baue(art);
    const QSize groesse = fenster->size();
    auto *rahmen = new Titelrahmen(fenster, verschiebbar);
    QCOMPARE(knoepfe(*rahmen), erwartet);
    QCOMPARE(rahmen->leiste()->verschiebbar(), verschiebbar);
    // A window of its own type, without Qt's title bar, holding the window
    // under the bar at its own size; and no more resizable than the window.
    QCOMPARE(rahmen->windowType(), typ);
    QVERIFY(rahmen->windowFlags().testFlag(Qt::FramelessWindowHint));
    rahmen->show();
    QVERIFY(QTest::qWaitForWindowExposed(rahmen));
    QCOMPARE(fenster->geometry(), QRect(QPoint(0, Titelleiste::Hoehe), groesse));
    QCOMPARE(rahmen->size(), QSize(groesse.width(), groesse.height() + Titelleiste::Hoehe));
    QCOMPARE(rahmen->minimumSize(), rahmen->size());
    QCOMPARE(rahmen->maximumSize(), rahmen->size());
    QCOMPARE(rahmen->leiste()->geometry(), QRect(0, 0, groesse.width(), Titelleiste::Hoehe));
}

void TstTitelleiste::inhaltBleibtWieErIst_data()
{
    QTest::addColumn<Art>("art");
    QTest::newRow("Hauptfenster") << Art::Haupt;
    QTest::newRow("INFO") << Art::Info;
    QTest::newRow("Spiel-Infos") << Art::Spielregeln;
    QTest::newRow("Cheats") << Art::Cheats;
}

// Under the bar the window looks as it does on its own, pixel for pixel:
// it takes nothing of the frame's font or colours.
void TstTitelleiste::inhaltBleibtWieErIst()
{
    QFETCH(Art, art);
    // Each active in turn, so that each shows where its keyboard focus is.
    QWidget *allein = baue(art);
    allein->show();
    allein->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(allein));
    const QImage erwartet = allein->grab().toImage();
    allein->hide();

    QWidget *gerahmt = baue(art);
    auto *rahmen = new Titelrahmen(gerahmt, true);
    zeigeAktiv(*rahmen);
    const QImage bild = gerahmt->grab().toImage();
    QCOMPARE(bild.size(), erwartet.size());
    QVERIFY(bild == erwartet);
}

void TstTitelleiste::schliessen_data()
{
    QTest::addColumn<Art>("art");
    QTest::addColumn<QString>("weg");

    // The bar's close button, clicked where it stands; the desktop's close
    // (its keyboard shortcut or taskbar), which reaches the frame; Escape,
    // which closes a side window.
    for (const QString &weg : {QStringLiteral("Knopf"), QStringLiteral("Desktop")})
        QTest::newRow(qPrintable(QLatin1String("Hauptfenster, ") + weg)) << Art::Haupt << weg;
    for (const QString &weg : {QStringLiteral("Knopf"), QStringLiteral("Desktop"), QStringLiteral("Escape")}) {
        QTest::newRow(qPrintable(QLatin1String("INFO, ") + weg)) << Art::Info << weg;
        QTest::newRow(qPrintable(QLatin1String("Spiel-Infos, ") + weg)) << Art::Spielregeln << weg;
        QTest::newRow(qPrintable(QLatin1String("Cheats, ") + weg)) << Art::Cheats << weg;
    }
}

// Closing by the bar or the desktop is the window's own close: the main
// window tells that it is being left (the closing window follows), a side
// window is deleted; the frame goes with the window.
void TstTitelleiste::schliessen()
{
    QFETCH(Art, art);
    QFETCH(QString, weg);

    QPointer<QWidget> fenster = baue(art);
    std::unique_ptr<QSignalSpy> verlassen;
    if (auto *hauptfenster = qobject_cast<Hauptfenster *>(fenster))
        verlassen = std::make_unique<QSignalSpy>(hauptfenster, &Hauptfenster::verlassen);
    QPointer<Titelrahmen> rahmen = new Titelrahmen(fenster, art != Art::Haupt);
    zeigeAktiv(*rahmen);

    if (weg == QLatin1String("Knopf")) {
        const Leistenknopf *zu = knopf(*rahmen, Leistenknopf::Art::Schliessen);
        QVERIFY(zu);
        QTest::mouseClick(rahmen->windowHandle(), Qt::LeftButton, {}, mitteIn(zu, rahmen));
    } else if (weg == QLatin1String("Desktop")) {
        QVERIFY(rahmen->close());
    } else {
        QTest::keyClick(rahmen->windowHandle(), Qt::Key_Escape);
    }

    if (verlassen) {
        QCOMPARE(verlassen->count(), 1);
        QVERIFY(fenster && fenster->isHidden());
        QVERIFY(rahmen && rahmen->isHidden());
        // Its owner deletes it, and the frame goes with it.
        delete fenster.data();
        QTRY_VERIFY(!rahmen);
    } else {
        QVERIFY(!rahmen || rahmen->isHidden());
        QTRY_VERIFY(!fenster);
        QTRY_VERIFY(!rahmen);
    }
}

void TstTitelleiste::titelFolgt()
{
    QWidget *fenster = baue(Art::Spielregeln);
    const QIcon symbol = fenster->windowIcon();
    auto *rahmen = new Titelrahmen(fenster, true);
    QCOMPARE(rahmen->windowTitle(), QStringLiteral("Spiel-Infos"));
    QCOMPARE(rahmen->windowIcon().cacheKey(), symbol.cacheKey());

    fenster->setWindowTitle(QStringLiteral("Regeln – Punkte"));
    QCOMPARE(rahmen->windowTitle(), QStringLiteral("Regeln – Punkte"));
    QCOMPARE(rahmen->leiste()->titel(), QStringLiteral("Regeln – Punkte"));
    QCOMPARE(rahmen->leiste()->accessibleName(), QStringLiteral("Regeln – Punkte"));

    QPixmap rot(16, 16);
    rot.fill(Qt::red);
    fenster->setWindowIcon(QIcon(rot));
    QCOMPARE(rahmen->windowIcon().cacheKey(), fenster->windowIcon().cacheKey());
}

void TstTitelleiste::minimieren()
{
    QWidget *fenster = baue(Art::Haupt);
    auto *rahmen = new Titelrahmen(fenster, false);
    zeigeAktiv(*rahmen);
    const Leistenknopf *knopfMin = knopf(*rahmen, Leistenknopf::Art::Minimieren);
    QVERIFY(knopfMin);
    QTest::mouseClick(rahmen->windowHandle(), Qt::LeftButton, {}, mitteIn(knopfMin, rahmen));
    QTRY_VERIFY(rahmen->isMinimized());
    // Minimised is not closed.
    QVERIFY(!fenster->isHidden());
}

// The keyboard reaches the window under the bar as it would reach it on
// its own: Q on the start screen opens the cheat console.
void TstTitelleiste::tastenGehenAnsFenster()
{
    auto *hauptfenster = static_cast<Hauptfenster *>(baue(Art::Haupt));
    auto *rahmen = new Titelrahmen(hauptfenster, false);
    zeigeAktiv(*rahmen);
    QCOMPARE(QApplication::focusWidget(), hauptfenster);
    QTest::keyClick(rahmen->windowHandle(), Qt::Key_Q);
    QVERIFY(hauptfenster->findChild<QWidget *>(QStringLiteral("konsole"))->isVisible());
}

// The window belongs to whoever made it (the main window to the program,
// which deletes it once left); a frame that goes first hands it back.
void TstTitelleiste::rahmenLaesstDasFensterLeben()
{
    QPointer<QWidget> fenster = baue(Art::Haupt);
    auto *rahmen = new Titelrahmen(fenster, false);
    rahmen->show();
    delete rahmen;
    QVERIFY(fenster);
    QVERIFY(!fenster->parentWidget());
    QVERIFY(fenster->isWindow());
    QVERIFY(fenster->isHidden());
}

QTEST_MAIN(TstTitelleiste)
#include "tst_titelleiste.moc"
