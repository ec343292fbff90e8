// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's windows as a desktop lists them: one after another, and each
// under a title of its own.

#include "OffenesFenster.h"
#include "Bild.h"
#include "Cheats.h"
#include "Ende.h"
#include "Handuhr.h"
#include "Spielfenster.h"
#include "Info.h"
#include "Intro.h"
#include "Programm.h"
#include "Spielregeln.h"
#include "StummerKlang.h"
#include "Zufall.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

class TstFensterfolge : public QObject
{
    Q_OBJECT
private slots:
    void vorspannFortVorDemHauptfenster();
    void jedesFensterHeisstAnders();
};

namespace {

// Whether the splash was still visible when the main window was shown.
class HauptfensterGezeigt : public QObject
{
public:
    // Keeps a reference to the caller's QPointer rather than a copy, so the filter sees the splash
    // as it is at the moment of the show, null once the Intro is destroyed; that QPointer must
    // outlive the filter.
    explicit HauptfensterGezeigt(const QPointer<Intro> &intro)
        : m_intro(intro)
    {
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Counts each Show of a Hauptfenster and overwrites the splash state each time, so
        // splashSichtbar reflects the last such show.
        if (e->type() == QEvent::Show && qobject_cast<Hauptfenster *>(o)) {
            ++gezeigt;
            splashSichtbar = m_intro && m_intro->isVisible();
        }
        // Returning false lets the Show event go on to the window.
        return false;
    }
    int gezeigt = 0;
    // Starts true, so the later check on it fails unless a show was actually recorded while the
    // splash was hidden or gone.
    bool splashSichtbar = true;

private:
    const QPointer<Intro> &m_intro;
};

} // namespace

// A desktop that sees two windows of one program under one title at once
// numbers the later one for as long as it lives.
void TstFensterfolge::vorspannFortVorDemHauptfenster()
{
    QTemporaryDir ordner;
    UhrZufall zufall;
    StummerKlang klang;
    FensterHanduhr uhr;
    Programm programm(ordner.filePath(QStringLiteral("Wissolant.wso")), zufall, klang, Tempo::ungebremst(), [] {},
                      nullptr, &uhr);
    programm.starten();
    QPointer<Intro> intro = offenesFenster<Intro>();
    QVERIFY(QTest::qWaitForWindowExposed(intro));
    // Fourteen seconds on the hand clock bring the timeline to the point where the zumSpielBild
    // picture is shown.
    uhr.vergehe(std::chrono::seconds(14));
    auto *zumSpiel = intro->findChild<Bild *>(QStringLiteral("zumSpielBild"));
    QVERIFY(zumSpiel->isVisible());

    HauptfensterGezeigt beobachter(intro);
    // The filter is installed only around the click, so only shows caused by that click are
    // counted.
    qApp->installEventFilter(&beobachter);
    QTest::mouseClick(zumSpiel, Qt::LeftButton, {}, zumSpiel->rect().center());
    qApp->removeEventFilter(&beobachter);

    QCOMPARE(beobachter.gezeigt, 1);
    QVERIFY(!beobachter.splashSichtbar);
    QVERIFY(offenesFenster<Hauptfenster>() && offenesFenster<Hauptfenster>()->isVisible());
    // QTRY because the Intro may be deleted later, from the event loop, rather than during the
    // click.
    QTRY_VERIFY(!intro);
}

void TstFensterfolge::jedesFensterHeisstAnders()
{
    QTemporaryDir ordner;
    UhrZufall zufall;
    StummerKlang klang;
    Intro intro(zufall, klang, Tempo::ungebremst());
    Spielfenster hauptfenster(ordner.filePath(QStringLiteral("Wissolant.wso")), zufall);
    Ende ende([] {}, Tempo::ungebremst());
    // The test owns the windows these calls return, so unique_ptr deletes them when the test ends.
    const std::unique_ptr<QWidget> info(Info::zeige(&hauptfenster));
    const std::unique_ptr<QWidget> regeln(Spielregeln::zeige(&hauptfenster));
    const std::unique_ptr<QWidget> cheats(Cheats::zeige(&hauptfenster));

    // Maps each title to the objectName of the first window that used it, so a duplicate names
    // both windows in the failure message.
    QHash<QString, QString> wer;
    for (const QWidget *w : std::initializer_list<const QWidget *>{&intro, &hauptfenster, info.get(), regeln.get(),
                                                                    cheats.get(), &ende}) {
        const QString titel = w->windowTitle();
        // An empty or whitespace-only title fails, reported with the window's objectName.
        QVERIFY2(!titel.trimmed().isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(!wer.contains(titel), qPrintable(wer.value(titel) + QLatin1String(" / ") + w->objectName()));
        wer.insert(titel, w->objectName());
    }
    QCOMPARE(hauptfenster.windowTitle(), QStringLiteral("Wissolant"));
}

QTEST_MAIN(TstFensterfolge)
#include "tst_fensterfolge.moc"
