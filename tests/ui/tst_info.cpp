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
    QList<QUrl> geoeffnet;
public slots:
    void oeffne(const QUrl &url) { geoeffnet.append(url); }
};

class TstInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fenster();
    void label6WechseltNameUndAdresse();
    void links_data();
    void links();
    void fehlschlagBleibtStill();
    void mausLeuchtet_data();
    void mausLeuchtet();
    void zurueckSchliesst();
    void einFensterNeuBeimWiederoeffnen();

private:
    static QString name() { return QString::fromUtf8(Inhalt::WebName); }
    static QString adresse() { return QString::fromUtf8(Inhalt::WebAdresse); }

    Empfaenger *m_empfaenger = nullptr;
    QPointer<Info> m_info;
};

void TstInfo::initTestCase()
{
    registriereSchriften();
}

void TstInfo::init()
{
    m_empfaenger = new Empfaenger;
    for (const char *schema : {"http", "https", "mailto"})
        QDesktopServices::setUrlHandler(QLatin1String(schema), m_empfaenger, "oeffne");
    m_info = Info::zeige();
    QVERIFY(QTest::qWaitForWindowExposed(m_info));
}

void TstInfo::cleanup()
{
    delete m_info.data();
    for (const char *schema : {"http", "https", "mailto"})
        QDesktopServices::unsetUrlHandler(QLatin1String(schema));
    delete m_empfaenger;
}

void TstInfo::fenster()
{
    Info &w = *m_info;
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

    QCOMPARE(w.Label8->text(), QStringLiteral("Wenn ihr fragen habt oder etwas zu meinen Spiel sagen wollt, dann "
                                              "schreibt mir eine E-Mail. "));
    QCOMPARE(w.Label9->text(), QString::fromUtf8(Inhalt::EMail));
    for (Beschriftung *l : {w.Label3, w.Label4})
        QVERIFY(l->text().contains(QString::fromUtf8(Inhalt::Autor)));
    QCOMPARE(w.Label6->toolTip(), QStringLiteral("Hier klicken !!!"));
    QCOMPARE(w.Label7->toolTip(), QStringLiteral("Zurück zum Spiel"));
    for (QWidget *link : {static_cast<QWidget *>(w.Label6), static_cast<QWidget *>(w.Label7),
                          static_cast<QWidget *>(w.Label9)})
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(w.Label9->font().bold() && w.Label9->font().underline());
}

void TstInfo::label6WechseltNameUndAdresse()
{
    Info &w = *m_info;
    QVERIFY(w.Timer1->isActive());
    QCOMPARE(w.Timer1->interval(), 1250);
    QCOMPARE(w.Label6->text(), QStringLiteral(" "));

    const QStringList folge{name(), adresse(), name(), adresse(), name()};
    for (const QString &erwartet : folge) {
        QVERIFY(QMetaObject::invokeMethod(w.Timer1, "timeout"));
        QCOMPARE(w.Label6->text(), erwartet);
    }

    // A caption that is none of the three stays as it is.
    w.Label6->setText(QStringLiteral("anders"));
    w.Timer1_Timer();
    QCOMPARE(w.Label6->text(), QStringLiteral("anders"));
}

void TstInfo::links_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("ziel");

    const QString mail = QStringLiteral("mailto:") + QString::fromUtf8(Inhalt::EMail);
    QTest::newRow("Label6 noch leer") << "Label6" << 0 << adresse();
    QTest::newRow("Label6 zeigt den Namen") << "Label6" << 1 << adresse();
    QTest::newRow("Label6 zeigt die Adresse") << "Label6" << 2 << adresse();
    QTest::newRow("Label9") << "Label9" << 0 << mail;
}

void TstInfo::links()
{
    QFETCH(QString, link);
    QFETCH(int, ticks);
    QFETCH(QString, ziel);

    for (int i = 0; i < ticks; ++i)
        m_info->Timer1_Timer();
    const QString vorher = m_info->Label6->text();
    auto *label = m_info->findChild<Beschriftung *>(link);
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);

    QCOMPARE(m_empfaenger->geoeffnet, QList<QUrl>{QUrl(ziel)});
    // Opening a link changes nothing in the window.
    QCOMPARE(m_info->Label6->text(), vorher);
    QVERIFY(m_info->isVisible());
}

void TstInfo::fehlschlagBleibtStill()
{
    const int fenster = QApplication::topLevelWidgets().size();
    QVERIFY(!Info::StartURL(QStringLiteral("wissolant-gibts-nicht:x")));
    QVERIFY(Info::StartURL(adresse()));
    QCOMPARE(QApplication::topLevelWidgets().size(), fenster);
    QCOMPARE(m_empfaenger->geoeffnet, QList<QUrl>{QUrl(adresse())});
}

void TstInfo::mausLeuchtet_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("ueber");
    QTest::addColumn<bool>("label6Fett");
    QTest::addColumn<QRgb>("label6Farbe");
    QTest::addColumn<bool>("label7Fett");

    const QRgb rot = farbeAusBgr(0x000000FF);
    const QRgb blau = farbeAusBgr(0x00FF0000);
    QTest::newRow("auf Label6") << "Label7" << "Label6" << true << blau << false;
    QTest::newRow("auf Label7") << "Label6" << "Label7" << false << rot << true;
    QTest::newRow("Fenster nach Label6") << "Label6" << "info" << false << rot << false;
    QTest::newRow("Fenster nach Label7") << "Label7" << "info" << false << rot << false;
    for (const char *c : {"Label1", "Label2", "Label3", "Label4", "Label5", "Image2", "Image3"})
        QTest::newRow(c) << "Label6" << c << false << rot << false;
    // These have no reaction: the link stays lit.
    for (const char *c : {"Label8", "Label9", "Line1"})
        QTest::newRow(c) << "Label6" << c << true << blau << false;
    QTest::newRow("Line1 nach Label7") << "Label7" << "Line1" << false << rot << true;
}

void TstInfo::mausLeuchtet()
{
    QFETCH(QString, vorher);
    QFETCH(QString, ueber);
    QFETCH(bool, label6Fett);
    QFETCH(QRgb, label6Farbe);
    QFETCH(bool, label7Fett);

    Info &w = *m_info;
    auto ziel = [&](const QString &name) -> QWidget * {
        return name == w.objectName() ? &w : w.findChild<QWidget *>(name);
    };
    // The mouse really travels over the window, so that the move lands on
    // whatever lies under the point.
    auto fahre = [&](QWidget *c, QPoint stelle) {
        QTest::mouseMove(&w, c == &w ? stelle : c->mapTo(&w, stelle));
    };
    QWidget *start = ziel(vorher);
    fahre(start, start->rect().center());
    fahre(start, start->rect().center() + QPoint(1, 0));

    QWidget *c = ziel(ueber);
    QVERIFY(c);
    // The face: a spot in the gap between the title pictures and the lines.
    const QPoint stelle = c == &w ? QPoint(5, 5) : c->rect().center();
    fahre(c, stelle);
    fahre(c, stelle + QPoint(0, c == w.Line1 ? 0 : 1) + QPoint(1, 0));

    QCOMPARE(w.Label6->font().bold(), label6Fett);
    QCOMPARE(w.Label6->farbe().rgb(), label6Farbe);
    QCOMPARE(w.Label7->font().bold(), label7Fett);
    QCOMPARE(w.Label7->farbe().rgb(), farbeAusBgr(0x0000FF00));
}

void TstInfo::zurueckSchliesst()
{
    QTest::mouseClick(m_info->Label7, Qt::LeftButton);
    QVERIFY(!Info::offen());
    QTRY_VERIFY(m_info.isNull());
}

void TstInfo::einFensterNeuBeimWiederoeffnen()
{
    QPointer<Info> erstes = m_info;
    erstes->Timer1_Timer();
    erstes->Label6_MouseMove();
    QCOMPARE(Info::zeige(), erstes.data());
    QCOMPARE(Info::offen(), erstes.data());
    int anzahl = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        anzahl += w->objectName() == QLatin1String("info");
    QCOMPARE(anzahl, 1);

    erstes->close();
    m_info = Info::zeige();
    QVERIFY(erstes.isNull());
    QCOMPARE(Info::offen(), m_info.data());
    // A new opening starts from the design state.
    QCOMPARE(m_info->Label6->text(), QStringLiteral(" "));
    QVERIFY(!m_info->Label6->font().bold());
    QCOMPARE(m_info->Label6->farbe().rgb(), farbeAusBgr(0x000000FF));
    QVERIFY(m_info->Timer1->isActive());
}

QTEST_MAIN(TstInfo)
#include "tst_info.moc"
