// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The title bars as the window manager reads them from the X server: the
// caption of each window and nothing after it.

#include "Cheats.h"
#include "Spielfenster.h"
#include "Info.h"
#include "Spielregeln.h"
#include "Start.h"
#include "Zufall.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using Oeffner = std::function<QWidget *()>;
Q_DECLARE_METATYPE(Oeffner)

class TstFenstertitel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titelleiste_data();
    void titelleiste();

private:
    QTemporaryDir m_ordner;
    UhrZufall m_zufall;
    std::unique_ptr<Spielfenster> m_hauptfenster;
};

namespace {

// A property of the window as xprop prints it.
QString xprop(WId fenster, const QString &eigenschaft)
{
    QProcess xprop;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xprop.setProcessEnvironment(umgebung);
    // -len: all sizes of the icon, not just the first few.
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-len"), QStringLiteral("1000000"), QStringLiteral("-id"),
                                          QString::number(fenster), eigenschaft});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0)
        return QStringLiteral("<xprop: %1>").arg(QString::fromLocal8Bit(xprop.readAllStandardError()));
    return QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
}

// _NET_WM_NAME of the window; empty when unset.
QString wmName(WId fenster)
{
    const QString zeile = xprop(fenster, QStringLiteral("_NET_WM_NAME"));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^_NET_WM_NAME\\(\\w+\\) = \"(.*)\"$"))
                                          .match(zeile);
    return m.hasMatch() ? m.captured(1) : zeile;
}

} // namespace

void TstFenstertitel::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (the window title is formatted by the xcb platform only)");
    // The program's own set-up, which names the application.
    Start::einrichten();
    Start::spaeterEinrichten();
    QVERIFY(m_ordner.isValid());
}

void TstFenstertitel::titelleiste_data()
{
    QTest::addColumn<Oeffner>("zeige");
    QTest::addColumn<QString>("titel");

    QTest::newRow("Hauptfenster") << Oeffner([this] {
        m_hauptfenster = std::make_unique<Spielfenster>(m_ordner.filePath(QStringLiteral("Wissolant.wso")), m_zufall);
        m_hauptfenster->show();
        return m_hauptfenster.get();
    }) << "Wissolant";
    QTest::newRow("info") << Oeffner([] { return Info::zeige(); }) << "INFO";
    QTest::newRow("regeln") << Oeffner([] { return Spielregeln::zeige(); }) << "Spiel-Infos";
    QTest::newRow("Cheats") << Oeffner([] { return Cheats::zeige(); }) << "Cheats";
}

void TstFenstertitel::titelleiste()
{
    QFETCH(Oeffner, zeige);
    QFETCH(QString, titel);

    QWidget *w = zeige();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->windowTitle(), titel);
    QCOMPARE(wmName(w->winId()), titel);
    // The icon in every size a window manager draws; the window manager
    // picks one. The largest drawing is left to the installed icon files:
    // here it would cost a quarter of a megabyte in every window and again
    // in the X server.
    const QString symbol = xprop(w->winId(), QStringLiteral("_NET_WM_ICON"));
    for (const int kante : {16, 32, 48, 64, 128})
        QVERIFY2(symbol.contains(QStringLiteral("Icon (%1 x %1)").arg(kante)),
                 qPrintable(QStringLiteral("%1 × %1 fehlt").arg(kante)));
    QVERIFY(!symbol.contains(QStringLiteral("Icon (256 x 256)")));
}

QTEST_MAIN(TstFenstertitel)
#include "tst_fenstertitel.moc"
