// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "Info.h"
#include "Inhalt.h"
#include "Linie.h"
#include "Twips.h"

#include <QDesktopServices>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtTest>

// Stands in for the browser and the mail program.
class Empfaenger : public QObject
{
    Q_OBJECT
public:
    // Each URL is collected in the order QDesktopServices hands it over, so a test can check that
    // exactly one link was opened and which one.
    QList<QUrl> geoeffnet;
public slots:
    // setUrlHandler calls this by name with the URL, which is why it must be a slot.
    void oeffne(const QUrl &url) { geoeffnet.append(url); }
};

// Each test gets an Info window from init. cleanup deletes the window and unregisters the URL
// handlers before it deletes the receiver, so no handler is left pointing at a deleted object.
class TstInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fenster();
    void webLinkWechseltNameUndAdresse();
    void links_data();
    void links();
    void fehlschlagBleibtStill();
    void mausLeuchtet_data();
    void mausLeuchtet();
    void zurueckSchliesst();
    void einFensterNeuBeimWiederoeffnen();

private:
    // The site name and the address that the site link's caption alternates between, taken from
    // UTF-8 bytes.
    static QString name() { return QString::fromUtf8(Inhalt::WebName); }
    static QString adresse() { return QString::fromUtf8(Inhalt::WebAdresse); }
    // One tick of the timer that turns the site link's caption.
    static void tick(const Info &w) { QVERIFY(QMetaObject::invokeMethod(w.webseite().wechsel, "timeout")); }
    // The mouse moves onto the middle of `c` and on by a pixel, as the
    // windowing system reports it.
    static void ueber(Info &w, QWidget *c)
    {
        const QPoint mitte = c->mapTo(&w, c->rect().center());
        QTest::mouseMove(&w, mitte);
        QTest::mouseMove(&w, mitte + QPoint(1, 0));
    }

    // A QPointer turns null once the window deletes itself, which zurueckSchliesst and
    // einFensterNeuBeimWiederoeffnen rely on.
    Empfaenger *m_empfaenger = nullptr;
    QPointer<Info> m_info;
};

void TstInfo::initTestCase()
{
    registriereSchriften();
}

void TstInfo::init()
{
    // The handlers are set before the window opens, so a link click during a test goes to the
    // receiver and not to a real browser or mail program.
    m_empfaenger = new Empfaenger;
    for (const char *schema : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(schema), m_empfaenger, "oeffne");
    m_info = Info::zeige();
    QVERIFY(QTest::qWaitForWindowExposed(m_info));
}

void TstInfo::cleanup()
{
    // data() is null if the window is already gone, and delete then does nothing.
    delete m_info.data();
    for (const char *schema : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(schema));
    delete m_empfaenger;
}

void TstInfo::fenster()
{
    Info &w = *m_info;
    // The other tests count windows by the object name "info".
    QCOMPARE(w.objectName(), QStringLiteral("info"));
    QCOMPARE(w.windowTitle(), QStringLiteral("INFO"));
    // No taskbar button, no minimise or maximise, fixed size.
    QCOMPARE(w.windowType(), Qt::Tool);
    QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(w.isWindow() && !w.isModal());
    QCOMPARE(w.pos(), QPoint(156, 129));

    // Every control lies wholly inside the client area.
    for (QWidget *c : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(w.rect().contains(c->geometry()), qPrintable(c->objectName()));

    // The text is compared exactly, including its spelling and the trailing space.
    QCOMPARE(w.mail().hinweis->text(), QStringLiteral("Wenn ihr fragen habt oder etwas zu meinen Spiel sagen "
                                                      "wollt, dann schreibt mir eine E-Mail. "));
    QCOMPARE(w.mail().link->text(), QString::fromUtf8(Inhalt::EMail));
    for (Beschriftung *l : {w.kopf().programmierer, w.kopf().einSpielVon})
        QVERIFY(l->text().contains(QString::fromUtf8(Inhalt::Autor)));
    QCOMPARE(w.webseite().link->toolTip(), QStringLiteral("Hier klicken !!!"));
    QCOMPARE(w.zurueck()->toolTip(), QStringLiteral("Zurück zum Spiel"));
    for (Beschriftung *link : {w.webseite().link, w.zurueck(), w.mail().link})
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(w.mail().link->font().bold() && w.mail().link->font().underline());
}

void TstInfo::webLinkWechseltNameUndAdresse()
{
    Info &w = *m_info;
    Beschriftung *link = w.webseite().link;
    // The caption starts as a single space, and the timer switches it every 1250 ms.
    QVERIFY(w.webseite().wechsel->isActive());
    QCOMPARE(w.webseite().wechsel->interval(), 1250);
    QCOMPARE(link->text(), QStringLiteral(" "));

    // Each tick turns the space or the address into the name, and the name into the address, so
    // five ticks run name, address, name, address, name.
    const QStringList folge{name(), adresse(), name(), adresse(), name()};
    for (const QString &erwartet : folge) {
        tick(w);
        QCOMPARE(link->text(), erwartet);
    }

    // A caption that is none of the three stays as it is.
    link->setText(QStringLiteral("anders"));
    tick(w);
    QCOMPARE(link->text(), QStringLiteral("anders"));
}

void TstInfo::links_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("ziel");

    const QString mail = QStringLiteral("mailto:") + QString::fromUtf8(Inhalt::EMail);
    // After 0, 1 or 2 ticks the site link shows the space, the name or the address. Whatever it
    // shows, a click opens the address. The mail link opens "mailto:" followed by the address.
    QTest::newRow("Webseite, noch leer") << "webLink" << 0 << adresse();
    QTest::newRow("Webseite, zeigt den Namen") << "webLink" << 1 << adresse();
    QTest::newRow("Webseite, zeigt die Adresse") << "webLink" << 2 << adresse();
    QTest::newRow("E-Mail") << "mailLink" << 0 << mail;
}

void TstInfo::links()
{
    QFETCH(QString, link);
    QFETCH(int, ticks);
    QFETCH(QString, ziel);

    for (int i = 0; i < ticks; ++i)
        tick(*m_info);
    const QString vorher = m_info->webseite().link->text();
    auto *label = m_info->findChild<Beschriftung *>(link);
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);

    // The list must hold exactly this one URL, so a double open fails as well.
    QCOMPARE(m_empfaenger->geoeffnet, QList<QUrl>{QUrl(ziel)});
    // Opening a link changes nothing in the window.
    QCOMPARE(m_info->webseite().link->text(), vorher);
    QVERIFY(m_info->isVisible());
}

void TstInfo::fehlschlagBleibtStill()
{
    const int fenster = QApplication::topLevelWidgets().size();
    // A scheme with no handler makes oeffneLink return false. The window count, unchanged before
    // and after, shows that no extra top-level window appeared, and the valid address still
    // reaches the receiver.
    QVERIFY(!Info::oeffneLink(QStringLiteral("wissolant-gibts-nicht:x")));
    QVERIFY(Info::oeffneLink(adresse()));
    QCOMPARE(QApplication::topLevelWidgets().size(), fenster);
    QCOMPARE(m_empfaenger->geoeffnet, QList<QUrl>{QUrl(adresse())});
}

void TstInfo::mausLeuchtet_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("ueber");
    QTest::addColumn<bool>("webLinkFett");
    QTest::addColumn<QRgb>("webLinkFarbe");
    QTest::addColumn<bool>("zurueckFett");

    // rot is the site link's colour at rest and blau its colour while lit, in every row.
    const QRgb rot = farbeAusBgr(0x000000FF);
    const QRgb blau = farbeAusBgr(0x00FF0000);
    // Each row gives the control the mouse rests on first, the target it moves to, and then the
    // site link's bold and colour and the back link's bold. The back link's colour is the same in
    // every row.
    QTest::newRow("auf webLink") << "zurueck" << "webLink" << true << blau << false;
    QTest::newRow("auf zurueck") << "webLink" << "zurueck" << false << rot << true;
    QTest::newRow("Fenster nach webLink") << "webLink" << "info" << false << rot << false;
    QTest::newRow("Fenster nach zurueck") << "zurueck" << "info" << false << rot << false;
    for (const char *c : {"titel", "version", "programmierer", "einSpielVon", "webHinweis", "logo", "macherLogo"})
        QTest::newRow(c) << "webLink" << c << false << rot << false;
    // These have no reaction: the link stays lit.
    for (const char *c : {"mailHinweis", "mailLink", "trennlinie"})
        QTest::newRow(c) << "webLink" << c << true << blau << false;
    QTest::newRow("trennlinie nach zurueck") << "zurueck" << "trennlinie" << false << rot << true;
}

void TstInfo::mausLeuchtet()
{
    QFETCH(QString, vorher);
    QFETCH(QString, ueber);
    QFETCH(bool, webLinkFett);
    QFETCH(QRgb, webLinkFarbe);
    QFETCH(bool, zurueckFett);

    Info &w = *m_info;
    // "info" is the window's own object name, so it maps to the window itself and not to a child.
    auto ziel = [&](const QString &name) -> QWidget * {
        return name == w.objectName() ? &w : w.findChild<QWidget *>(name);
    };
    // The mouse really travels over the window, so that the move lands on
    // whatever lies under the point.
    auto fahre = [&](QWidget *c, QPoint stelle) {
        QTest::mouseMove(&w, c == &w ? stelle : c->mapTo(&w, stelle));
    };
    QWidget *start = ziel(vorher);
    // Two moves over the starting control light it first, so the row tests what the target does to
    // that lit state.
    fahre(start, start->rect().center());
    fahre(start, start->rect().center() + QPoint(1, 0));

    QWidget *c = ziel(ueber);
    QVERIFY(c);
    // The face: a spot in the gap between the title pictures and the lines.
    const QPoint stelle = c == &w ? QPoint(5, 5) : c->rect().center();
    fahre(c, stelle);
    // Over the divider the second move stays on the same row and only goes a pixel right. Over any
    // other control it also goes a pixel down.
    fahre(c, stelle + QPoint(0, c == w.trennlinie() ? 0 : 1) + QPoint(1, 0));

    QCOMPARE(w.webseite().link->font().bold(), webLinkFett);
    QCOMPARE(w.webseite().link->farbe().rgb(), webLinkFarbe);
    QCOMPARE(w.zurueck()->font().bold(), zurueckFett);
    QCOMPARE(w.zurueck()->farbe().rgb(), farbeAusBgr(0x0000FF00));
}

void TstInfo::zurueckSchliesst()
{
    QTest::mouseClick(m_info->zurueck(), Qt::LeftButton);
    QVERIFY(!Info::offen());
    // Straight after the click offen() is already null, while the deletion itself arrives later
    // and is waited for.
    QTRY_VERIFY(m_info.isNull());
}

void TstInfo::einFensterNeuBeimWiederoeffnen()
{
    QPointer<Info> erstes = m_info;
    // A tick and a hover move the window away from its design state, so a reopened fresh window
    // can be told apart from this one.
    tick(*erstes);
    ueber(*erstes, erstes->webseite().link);
    QVERIFY(erstes->webseite().link->font().bold());
    // zeige on an open window returns that same window and creates no second one.
    QCOMPARE(Info::zeige(), erstes.data());
    QCOMPARE(Info::offen(), erstes.data());
    int anzahl = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        anzahl += w->objectName() == QLatin1String("info");
    QCOMPARE(anzahl, 1);

    erstes->close();
    m_info = Info::zeige();
    // By the time zeige returns, the closed window has been deleted, and the new one starts again
    // with the space caption, unlit, with its timer running.
    QVERIFY(erstes.isNull());
    QCOMPARE(Info::offen(), m_info.data());
    // A new opening starts from the design state.
    QCOMPARE(m_info->webseite().link->text(), QStringLiteral(" "));
    QVERIFY(!m_info->webseite().link->font().bold());
    QCOMPARE(m_info->webseite().link->farbe().rgb(), farbeAusBgr(0x000000FF));
    QVERIFY(m_info->webseite().wechsel->isActive());
}

QTEST_MAIN(TstInfo)
#include "tst_info.moc"
