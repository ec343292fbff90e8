// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Beschriftung.h"
#include "Aufgabenbuch.h"
#include "Bild.h"
#include "Bilder.h"
#include "Cheats.h"
#include "Info.h"
#include "Inhalt.h"
#include "Knopf.h"
#include "Linie.h"
#include "Rahmen.h"
#include "Spielregeln.h"
#include "Spiel.h"
#include "Spieltisch.h"
#include "Twips.h"

#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

using Oeffner = std::function<QWidget *()>;
using Offen = std::function<QWidget *()>;
// Brings an open window into one of its looks, as a player would.
using Ansicht = std::function<void(QWidget *)>;
// Oeffner and Offen are the same std::function type, so this one declaration lets QTest data
// columns of either name carry it.
Q_DECLARE_METATYPE(Oeffner)
Q_DECLARE_METATYPE(QList<Ansicht>)

class TstSeitenfenster : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test function.
    void initTestCase() { registriereSchriften(); }
    // Runs after every test function, and after each data row of a data-driven test.
    void cleanup();

    // Each _data function fills a table whose rows the test of the same name runs once each.
    void fenster_data();
    void fenster();
    void einFensterJeArt_data();
    void einFensterJeArt();
    void bilderNurImFenster_data();
    void bilderNurImFenster();

    void regelnPanels_data();
    void regelnPanels();
    void regelnStartetAufDerHauptseite();
    void regelnZugriffstaste();
    void regelnLinks();
    void punktetabelleNenntDieEinsaetze();

    void cheatsNenntDieCodesDerKonsole();
    void cheatsZurueck();

private:
    static void pruefeLage(QWidget *w);
};

// Deletes whichever side windows are still open, so every row starts with none. Deleting a null
// pointer does nothing, so closed windows are skipped. The casts give the braced list one element
// type. einFensterJeArt relies on this when it expects offen() to be null at its start.
void TstSeitenfenster::cleanup()
{
    for (QWidget *w : {static_cast<QWidget *>(Info::offen()), static_cast<QWidget *>(Spielregeln::offen()),
                       static_cast<QWidget *>(Cheats::offen())})
        delete w;
}

// Each row gives an opener, the expected object name, title and window type, and a list of looks.
// The looks are applied in order to the same window, so each starts from the state the previous
// one left.
void TstSeitenfenster::fenster_data()
{
    QTest::addColumn<Oeffner>("zeige");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<Qt::WindowType>("art");
    QTest::addColumn<QList<Ansicht>>("ansichten");

    // Does nothing, so the layout is first checked exactly as the window opens.
    const Ansicht wieGeoeffnet = [](QWidget *) {};
    // The widest look of the site link: the address, lit.
    const Ansicht adresseLeuchtet = [](QWidget *w) {
        auto *info = static_cast<Info *>(w);
        // Emits the wechsel timer's timeout twice directly instead of waiting for it; the check
        // below then requires the link to show the web address.
        for (int i = 0; i < 2; ++i)
            QMetaObject::invokeMethod(info->webseite().wechsel, "timeout");
        const QPoint link = info->webseite().link->geometry().center();
        QTest::mouseMove(info, link);
        // The second move, one pixel aside, gives the link a move event after the entry before its
        // bold font is checked.
        QTest::mouseMove(info, link + QPoint(1, 0));
        QCOMPARE(info->webseite().link->text(), QString::fromUtf8(Inhalt::WebAdresse));
        QVERIFY(info->webseite().link->font().bold());
    };
    const Ansicht punkte = [](QWidget *w) {
        auto *regeln = static_cast<Spielregeln *>(w);
        klickeAuf(regeln->hauptseite().punkteLink);
        QVERIFY(regeln->punkte().panel->isVisible());
    };
    // Starts on the points panel that the previous look left open, so it has to go back before it
    // can open the other panel.
    const Ansicht andereInfos = [](QWidget *w) {
        auto *regeln = static_cast<Spielregeln *>(w);
        klickeAuf(regeln->punkte().zurueck);
        klickeAuf(regeln->hauptseite().andereInfosLink);
        QVERIFY(regeln->andereInfos().panel->isVisible());
    };
    // Only the info window is a Qt::Tool window; the other two are plain Qt::Window.
    QTest::newRow("info") << Oeffner([] { return Info::zeige(); }) << "info" << "INFO" << Qt::Tool
                          << QList<Ansicht>{wieGeoeffnet, adresseLeuchtet};
    QTest::newRow("regeln") << Oeffner([] { return Spielregeln::zeige(); }) << "regeln" << "Spiel-Infos" << Qt::Window
                            << QList<Ansicht>{wieGeoeffnet, punkte, andereInfos};
    QTest::newRow("Cheats") << Oeffner([] { return Cheats::zeige(); }) << "Cheats" << "Cheats" << Qt::Window
                            << QList<Ansicht>{wieGeoeffnet};
}

void TstSeitenfenster::fenster()
{
    QFETCH(Oeffner, zeige);
    QFETCH(QString, name);
    QFETCH(QString, titel);
    QFETCH(Qt::WindowType, art);
    QFETCH(QList<Ansicht>, ansichten);

    QWidget *w = zeige();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), titel);
    QCOMPARE(w->windowType(), art);
    QVERIFY(!w->isModal());
    // Passes when the window has an icon, or when no symbol picture could be loaded at all.
    QVERIFY(!w->windowIcon().isNull() || Bilder::symbol().isNull());
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::black));

    for (const Ansicht &ansicht : ansichten) {
        ansicht(w);
        // A failed QCOMPARE or QVERIFY inside a look only returns from that lambda, so the failure
        // has to be detected here to stop the loop.
        if (QTest::currentTestFailed())
            return;
        pruefeLage(w);
        if (QTest::currentTestFailed())
            return;
    }
}

// In every look, each shown control lies wholly inside the client area;
// each text lies inside its label and clear of the labels beside it.
void TstSeitenfenster::pruefeLage(QWidget *w)
{
    for (QWidget *c : w->findChildren<QWidget *>()) {
        // A hidden panel's contents wait out of sight below the window.
        if (!c->isVisibleTo(w))
            continue;
        // mapTo turns the child's origin into window coordinates, so nested children are measured
        // against the window too.
        const QRect platz(c->mapTo(w, QPoint(0, 0)), c->size());
        QVERIFY2(w->rect().contains(platz), qPrintable(c->objectName()));
    }
    // And every text lies inside its label, the descenders of the last line
    // included, and clear of the other labels beside it: nothing is drawn
    // below the box, cut at the side or run into the next paragraph.
    QStringList abgeschnitten, ueberlappend;
    const QList<Beschriftung *> labels = w->findChildren<Beschriftung *>();
    const auto textPlatz = [](const Beschriftung *l) {
        // Matches the flags boundingRect uses to lay out the text. For example, a left-aligned
        // wrapping label gives AlignLeft | TextWordWrap.
        const int art = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        return l->fontMetrics().boundingRect(l->rect(), art, l->text());
    };
    for (Beschriftung *l : labels) {
        const QRect noetig = textPlatz(l);
        // Each cut label is recorded as "name needed-WxH in label-WxH", for example "titel 210x30
        // in 200x30".
        if (!l->rect().contains(noetig))
            abgeschnitten << QStringLiteral("%1 %2x%3 in %4x%5")
                                 .arg(l->objectName())
                                 .arg(noetig.width())
                                 .arg(noetig.height())
                                 .arg(l->width())
                                 .arg(l->height());
        // The pointer comparison l < n checks each pair once. Only labels with the same parent are
        // compared, and hidden ones are skipped. Both text boxes are moved by their label
        // positions into the parent's coordinates.
        for (Beschriftung *n : labels)
            if (l < n && n->parentWidget() == l->parentWidget() && !n->isHidden()
                && noetig.translated(l->pos()).intersects(textPlatz(n).translated(n->pos())))
                ueberlappend << l->objectName() + QLatin1Char('/') + n->objectName();
    }
    // All problems are collected first, so a single failure message lists every cut or overlapping
    // label.
    QVERIFY2(abgeschnitten.isEmpty(), qPrintable(abgeschnitten.join(QStringLiteral(", "))));
    QVERIFY2(ueberlappend.isEmpty(), qPrintable(ueberlappend.join(QStringLiteral(", "))));
}

// Pairs each opener with the query that returns the window of that kind currently open, or null.
void TstSeitenfenster::einFensterJeArt_data()
{
    QTest::addColumn<Oeffner>("zeige");
    QTest::addColumn<Oeffner>("offen");

    QTest::newRow("info") << Oeffner([] { return Info::zeige(); }) << Oeffner([] { return Info::offen(); });
    QTest::newRow("regeln") << Oeffner([] { return Spielregeln::zeige(); }) << Oeffner([] { return Spielregeln::offen(); });
    QTest::newRow("Cheats") << Oeffner([] { return Cheats::zeige(); }) << Oeffner([] { return Cheats::offen(); });
}

void TstSeitenfenster::einFensterJeArt()
{
    QFETCH(Oeffner, zeige);
    QFETCH(Oeffner, offen);

    QVERIFY(!offen());
    QPointer<QWidget> erstes = zeige();
    QVERIFY(erstes->isVisible());
    // A second showing must return the window already open, not build another.
    QCOMPARE(zeige(), erstes.data());
    const QString name = erstes->objectName();
    // Counts only visible top-level windows, so a closed window that is still hidden does not
    // count.
    const auto gleichnamig = [&] {
        const auto alle = QApplication::topLevelWidgets();
        return std::count_if(alle.begin(), alle.end(),
                             [&](QWidget *w) { return w->objectName() == name && !w->isHidden(); });
    };
    QCOMPARE(gleichnamig(), 1);

    // Closed by its close button: gone, and the next showing builds a new one.
    erstes->close();
    QVERIFY(!offen());
    QPointer<QWidget> zweites = zeige();
    // A QPointer turns null only when its widget is destroyed, so the closed window must be gone
    // by the time the next one is shown.
    QVERIFY(erstes.isNull());
    QVERIFY(zweites->isVisible());
    QCOMPARE(offen(), zweites.data());
    QCOMPARE(gleichnamig(), 1);
}

// A side window's pictures are drawn into its backing store and not kept
// beside it; painted again, the window looks as before.
void TstSeitenfenster::bilderNurImFenster_data()
{
    QTest::addColumn<Oeffner>("zeige");
    QTest::addColumn<QStringList>("bilder");

    QTest::newRow("info") << Oeffner([] { return Info::zeige(); })
                          << QStringList{QStringLiteral("logo"), QStringLiteral("macher_logo")};
    QTest::newRow("regeln") << Oeffner([] { return Spielregeln::zeige(); })
                            << QStringList{QStringLiteral("spiel_infos_band"), QStringLiteral("spielname")};
    QTest::newRow("Cheats") << Oeffner([] { return Cheats::zeige(); })
                            << QStringList{QStringLiteral("cheats_titel"), QStringLiteral("cheats_screenshot")};
}

void TstSeitenfenster::bilderNurImFenster()
{
    QFETCH(Oeffner, zeige);
    QFETCH(QStringList, bilder);

    QWidget *w = zeige();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QImage erstes = w->grab().toImage();
    // Nobody holds a picture: two loads in a row decode it twice.
    for (const QString &name : bilder) {
        // Copies that share data have equal cache keys, so different keys show that the second
        // load made a separate picture.
        const qint64 erst = Bilder::lade(name).cacheKey();
        QVERIFY2(Bilder::lade(name).cacheKey() != erst, qPrintable(name));
    }
    // Paints at once; the second grab must then match the first pixel for pixel.
    w->repaint();
    QCOMPARE(w->grab().toImage(), erstes);
}

// The two rows mirror each other: each opens one panel and checks that it hides the other panel's
// link.
void TstSeitenfenster::regelnPanels_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("zurueck");
    QTest::addColumn<QString>("andererLink");
    QTest::addColumn<QString>("anderesPanel");

    QTest::newRow("Punkte") << "punkteLink" << "punktePanel" << "punkteZurueck" << "andereInfosLink"
                            << "andereInfosPanel";
    QTest::newRow("andere Infos") << "andereInfosLink" << "andereInfosPanel" << "andereInfosZurueck"
                                  << "punkteLink" << "punktePanel";
}

void TstSeitenfenster::regelnPanels()
{
    QFETCH(QString, link);
    QFETCH(QString, panel);
    QFETCH(QString, zurueck);
    QFETCH(QString, andererLink);
    QFETCH(QString, anderesPanel);

    Spielregeln *w = Spielregeln::zeige();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // A wrong object name gives a null pointer here, and the test then crashes rather than fails.
    auto *p = w->findChild<Rahmen *>(panel);
    auto *q = w->findChild<Rahmen *>(anderesPanel);
    // These centres are taken in the parent's coordinates while the main page is still uncovered.
    const QPoint linkMitte = w->findChild<QWidget *>(andererLink)->geometry().center();
    const QPoint knopfMitte = w->hauptseite().zurueck->geometry().center();

    QVERIFY(p->isHidden() && q->isHidden());
    klickeAuf(w->findChild<QWidget *>(link));
    QVERIFY(p->isVisible());
    QVERIFY(q->isHidden());
    // Width and height are zero, so only the converted top-left corner of twips 120, 1560 matters.
    QCOMPARE(p->pos(), twips::rechteck(120, 1560, 0, 0).topLeft());

    // The shown panel covers the other link and the back button.
    QVERIFY(p->isAncestorOf(w->childAt(linkMitte)) || w->childAt(linkMitte) == p);
    QVERIFY(p->isAncestorOf(w->childAt(knopfMitte)) || w->childAt(knopfMitte) == p);
    // Clicks on the covered points must reach the panel: the other panel stays hidden and the
    // window stays open.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, linkMitte);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, knopfMitte);
    QVERIFY(q->isHidden());
    QCOMPARE(Spielregeln::offen(), w);

    klickeAuf(w->findChild<QWidget *>(zurueck));
    QVERIFY(p->isHidden() && q->isHidden());
    // The main page is usable again: the back button closes the window.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, knopfMitte);
    QVERIFY(!Spielregeln::offen());
}

void TstSeitenfenster::regelnStartetAufDerHauptseite()
{
    // The reopened window must start with both panels hidden, whichever panel was open when the
    // old one closed.
    QPointer<Spielregeln> erstes = Spielregeln::zeige();
    QVERIFY(QTest::qWaitForWindowExposed(erstes));
    klickeAuf(erstes->hauptseite().andereInfosLink);
    QVERIFY(erstes->andereInfos().panel->isVisible());
    erstes->close();
    Spielregeln *w = Spielregeln::zeige();
    QVERIFY(erstes.isNull());
    QVERIFY(w->punkte().panel->isHidden());
    QVERIFY(w->andereInfos().panel->isHidden());
}

void TstSeitenfenster::regelnZugriffstaste()
{
    Spielregeln *w = Spielregeln::zeige();
    // The window must be active for the Alt shortcut to reach it.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The ampersand makes Z the mnemonic, so Alt+Z triggers the back button.
    QCOMPARE(w->hauptseite().zurueck->text(), QStringLiteral("&Zurück"));
    QTest::keyClick(w, Qt::Key_Z, Qt::AltModifier);
    // Polls, since the window may close only after events have been processed.
    QTRY_VERIFY(!Spielregeln::offen());
}

void TstSeitenfenster::regelnLinks()
{
    Spielregeln *w = Spielregeln::zeige();
    for (Beschriftung *link : {w->hauptseite().punkteLink, w->hauptseite().andereInfosLink, w->punkte().zurueck,
                               w->andereInfos().zurueck}) {
        QVERIFY(link->font().underline());
        // The expected colour is given in BGR order and converted by farbeAusBgr before the rgb
        // values are compared.
        QCOMPARE(link->farbe().rgb(), farbeAusBgr(0x000000FF));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    // The double space in the expected text is checked as it stands.
    QVERIFY(w->hauptseite().idee->text().contains(QStringLiteral("schaffen. Es  werden ihnen 15 Aufgaben")));
}

void TstSeitenfenster::punktetabelleNenntDieEinsaetze()
{
    Spielregeln *w = Spielregeln::zeige();
    // Written out here, not computed from the task book the window reads.
    const char *const zeilen[] = {
        "1. Aufgabe      5-15 Punkte",    "2. Aufgabe      10-15 Punkte",  "3. Aufgabe      10-20 Punkte",
        "4. Aufgabe      15-20 Punkte",   "5. Aufgabe      10-30 Punkte",  "6. Aufgabe      20-30 Punkte",
        "7. Aufgabe      10-40 Punkte",   "8. Aufgabe      20-40 Punkte",  "9. Aufgabe      10-50 Punkte",
        "10. Aufgabe     20-50 Punkte",   "11. Aufgabe     30-60 Punkte",  "12. Aufgabe     30-80 Punkte",
        "13. Aufgabe     40-90 Punkte",   "14. Aufgabe     50-110 Punkte", "15. Aufgabe     100-200 Punkte",
    };
    // k counts tasks from 1, so each row reads index k - 1.
    for (int k = 1; k <= 15; ++k) {
        Beschriftung *zeile = w->punkte().zeilen[k - 1];
        QCOMPARE(zeile->parentWidget(), w->punkte().panel);
        const QString erwartet = QString::fromLatin1(zeilen[k - 1]);
        QCOMPARE(zeile->text(), erwartet);
        // Tasks 1..8 on the left, 9..15 on the right, each column top down;
        // every line fits its label.
        const bool links = k <= 8;
        // Task 8 must lie left of the panel's middle and task 9 right of it.
        QCOMPARE(zeile->x() < w->punkte().panel->width() / 2, links);
        // Tasks 1 and 9 each head a column, so they have no line above them to compare with.
        if (k != 1 && k != 9)
            QVERIFY(zeile->y() > w->punkte().zeilen[k - 2]->y());
        // The line's text advance must not exceed its label width, or the text would be cut.
        QVERIFY2(zeile->fontMetrics().horizontalAdvance(zeile->text()) <= zeile->width(), qPrintable(erwartet));
    }
}

void TstSeitenfenster::cheatsNenntDieCodesDerKonsole()
{
    Cheats *w = Cheats::zeige();
    // Top down: Christmas, haunted, plain, each line naming the code exactly
    // as the console takes it.
    const auto &zeilen = w->codes().zeilen;
    // The three arrays are index-aligned: one entry per line, from top to bottom.
    const char *design[] = {"Weihnachts-Design", "Geister-Design", "normalen Design"};
    const Spiel::Thema themen[] = {Spiel::Thema::Weihnachten, Spiel::Thema::Geister, Spiel::Thema::Alltag};
    for (int i = 0; i < 3; ++i) {
        // The code comes from Spiel::code, so a line reads, for example, "<code>   -   Das Spiel
        // im Geister-Design".
        QCOMPARE(zeilen[i]->text(), QStringLiteral("%1   -   Das Spiel im %2").arg(Spiel::code(themen[i]),
                                                                                  QLatin1String(design[i])));
        if (i > 0)
            QVERIFY(zeilen[i]->y() > zeilen[i - 1]->y());
    }

    // The red pointer runs from the note into the screenshot's top-left quarter.
    const Cheats::Anleitung &a = w->anleitung();
    const QRect bild = a.screenshot->geometry();
    // The pointer's end points are in twips and are converted to pixels before comparing with
    // widget geometry.
    const QPoint spitze(twips::px(a.zeiger->x2()), twips::px(a.zeiger->y2()));
    // The quarter is the rectangle from the screenshot's top-left corner with half its width and
    // height.
    QVERIFY(QRect(bild.topLeft(), bild.size() / 2).contains(spitze));
    // The pointer's other end must lie inside the note box.
    QVERIFY(a.kastenHinweis->geometry().contains(QPoint(twips::px(a.zeiger->x1()), twips::px(a.zeiger->y1()))));
}

void TstSeitenfenster::cheatsZurueck()
{
    Cheats *w = Cheats::zeige();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Clicking back must close the window, so no cheats window is open afterwards.
    QTest::mouseClick(w->zurueck(), Qt::LeftButton);
    QVERIFY(!Cheats::offen());
}

// Generates the test program's main, which runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstSeitenfenster)
#include "tst_seitenfenster.moc"
