// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aufgabenbuch.h"
#include "Fragenkatalog.h"
#include "FragenkatalogDatei.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFile>
#include <QRawFont>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

using namespace Fragenkatalog;

namespace {

// The twenty people of the photo task, photographs 1..20 in order.
const QStringList fotoPersonen = {
    "Albert Einstein", "Charlie Chaplin", "Marilyn Monroe", "Elvis Presley",
    "Mahatma Gandhi", "Karl Marx", "Michail Gorbatschow", "Audrey Hepburn",
    "Salvador Dalí", "Abraham Lincoln", "Mao Zedong", "John Lennon",
    "Che Guevara", "Königin Elisabeth II.", "Otto von Bismarck", "Michael Jackson",
    "Winston Churchill", "Frida Kahlo", "Karl Lagerfeld", "Sigmund Freud"};

const QString abc5 = QStringLiteral("ABCDEFGHIKLMNOPRSTWZ");

int ersteKennung(int aufgabe) { return aufgabe == 1 ? 1 : 20 * aufgabe - 19; }
int letzteKennung(int aufgabe) { return aufgabe == 1 ? 40 : 20 * aufgabe; }

// A record carries as many answers as its task has buttons in use.
int knoepfeInBenutzung(int aufgabe) { return aufgabenbuch::aufgabe(aufgabe).knoepfe; }

// "Jahr: 1991" -> "Jahr", for the detail answers of the record task.
QString bezeichnung(const QString &antwort)
{
    static const QRegularExpression muster(QStringLiteral("^([^:]+): "));
    const auto m = muster.match(antwort);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString ohneBezeichnung(const QString &antwort)
{
    const QString b = bezeichnung(antwort);
    return b.isEmpty() ? antwort : antwort.mid(b.size() + 2);
}

const QRegularExpression &zahlMuster()
{
    static const QRegularExpression muster(QStringLiteral(R"((\d{1,3}(?: \d{3})+|\d+)(?:,(\d+))?)"));
    return muster;
}

// The first number in an answer: "1 000", "76,3 Millionen", "alle 4 Jahre",
// "753 v. Chr." (negative).
std::optional<double> zahlIn(const QString &antwort)
{
    const auto m = zahlMuster().match(antwort);
    if (!m.hasMatch())
        return std::nullopt;
    QString zahl = m.captured(1).remove(' ');
    if (m.hasCaptured(2))
        zahl += '.' + m.captured(2);
    const double wert = zahl.toDouble();
    return antwort.contains(QStringLiteral("v. Chr.")) ? -wert : wert;
}

// A small number written as a word, as in a saying ("Aller guten Dinge sind drei").
std::optional<double> zahlwort(const QString &antwort)
{
    static const QStringList woerter = {"null", "eins", "zwei", "drei", "vier", "fünf", "sechs",
                                        "sieben", "acht", "neun", "zehn", "elf", "zwölf"};
    const qsizetype i = woerter.indexOf(antwort.toLower());
    return i < 0 ? std::nullopt : std::optional<double>(double(i));
}

// The values of a record whose answers are all numbers of one kind, or none. A
// player compares such answers by size alone; answers in different units
// ("720 KB", "1,44 MB") or about different details ("Jahr: 1991",
// "Länge: 78,45 m") do not line up that way. Singular and plural of a unit
// are one kind ("1 Minute", "2 Minuten").
std::optional<QList<double>> zahlenwerte(const QStringList &antworten)
{
    QList<double> werte;
    QSet<QString> arten;
    for (const QString &a : antworten) {
        if (const auto w = zahlwort(a)) {
            werte << *w;
            arten << QString();
            continue;
        }
        const auto z = zahlIn(a);
        if (!z)
            return std::nullopt;
        werte << *z;
        QString art = QString(a).remove(zahlMuster());
        if (art.endsWith('n'))
            art.chop(1);
        arten << art;
    }
    if (arten.size() != 1)
        return std::nullopt;
    return werte;
}

// The value nearest to the mean of all, or -1 when two are equally near.
qsizetype naechsterZumMittelwert(const QList<double> &werte)
{
    const double mittel = std::accumulate(werte.begin(), werte.end(), 0.0) / werte.size();
    qsizetype naechster = -1;
    double abstand = 0;
    bool gleichNah = false;
    for (qsizetype i = 0; i < werte.size(); ++i) {
        const double a = std::abs(werte.at(i) - mittel);
        if (naechster >= 0 && std::abs(a - abstand) < 1e-9) {
            gleichNah = true;
        } else if (naechster < 0 || a < abstand) {
            naechster = i;
            abstand = a;
            gleichNah = false;
        }
    }
    return gleichNah ? -1 : naechster;
}

// Why the right value of a number record stands out by where it lies among
// the others, or an empty text. Only patterns a player can see at a glance
// count; three wrong values that happen to share a remainder by 3 do not.
QString zahlVerraetSich(const QList<double> &werte, int richtig)
{
    // Whole numbers, so steps and remainders are exact: "2,88" and "1,44" in
    // hundredths.
    double faktor = 1;
    while (faktor < 1e6 && std::any_of(werte.begin(), werte.end(), [&](double w) {
               return std::abs(w * faktor - std::round(w * faktor)) > 1e-6;
           }))
        faktor *= 10;
    QList<qint64> z;
    for (double w : werte)
        z << std::llround(w * faktor);
    const qint64 recht = z.at(richtig);
    QList<qint64> falsche = z;
    falsche.removeAt(richtig);
    std::sort(falsche.begin(), falsche.end());

    // A player who looks for the centre must not find the right value there:
    // halfway between the smallest and the largest, or the one value around
    // which most of the others lie in mirrored pairs. One pair among eight
    // values is chance and nothing to see.
    if (2 * recht == falsche.first() + falsche.last())
        return QStringLiteral("die richtige Zahl liegt genau zwischen der kleinsten und der größten");
    auto paareUm = [&](qsizetype i) {
        int paare = 0;
        for (qsizetype j = 0; j < z.size(); ++j)
            if (j != i && z.at(j) < z.at(i) && z.contains(2 * z.at(i) - z.at(j)))
                ++paare;
        return paare;
    };
    const int umRecht = paareUm(richtig);
    bool einzigeMitte = umRecht > 0 && 2 * umRecht >= falsche.size() - 1;
    for (qsizetype i = 0; i < z.size(); ++i)
        if (i != richtig && paareUm(i) >= umRecht)
            einzigeMitte = false;
    if (einzigeMitte)
        return QStringLiteral("die richtige Zahl ist als einzige die Mitte gespiegelter Paare");
    // Two signs of the centre at once: nearest to the mean of all values, and
    // halfway between two others.
    if (umRecht > 0 && naechsterZumMittelwert(werte) == richtig)
        return QStringLiteral("die richtige Zahl liegt dem Mittelwert am nächsten und zwischen einem Paar");

    // The wrong values share something the right one lacks: all odd or all
    // even, the same last digit, or even steps that the right one misses.
    auto rest = [](qint64 wert, qint64 teiler) { return ((wert % teiler) + teiler) % teiler; };
    auto alleFalschenGleich = [&](qint64 teiler) {
        return std::all_of(falsche.begin(), falsche.end(),
                           [&](qint64 f) { return rest(f, teiler) == rest(falsche.first(), teiler); });
    };
    if (alleFalschenGleich(2) && rest(recht, 2) != rest(falsche.first(), 2))
        return QStringLiteral("nur die richtige Zahl ist gerade oder ungerade");
    if (alleFalschenGleich(10) && rest(recht, 10) != rest(falsche.first(), 10))
        return QStringLiteral("nur die richtige Zahl endet auf eine andere Ziffer");
    const qint64 schritt = falsche.at(1) - falsche.at(0);
    bool gleicheSchritte = schritt > 1;
    for (qsizetype i = 1; i < falsche.size(); ++i)
        gleicheSchritte = gleicheSchritte && falsche.at(i) - falsche.at(i - 1) == schritt;
    if (gleicheSchritte && rest(recht - falsche.first(), schritt) != 0)
        return QStringLiteral("nur die richtige Zahl liegt neben den gleichen Schritten der falschen");
    return {};
}

bool geordnet(const QList<double> &werte)
{
    return std::is_sorted(werte.begin(), werte.end())
        || std::is_sorted(werte.rbegin(), werte.rend());
}

// Why the right answer can be picked without knowing anything, or an empty
// text. Numbers: the wrong answers run in order and the right one alone
// breaks it. Form: only the right answer carries a detail in brackets, or it
// is far longer than every wrong one.
QString verraeterisch(const QStringList &antworten, int richtig)
{
    const QString &recht = antworten.at(richtig);
    QStringList falsche = antworten;
    falsche.removeAt(richtig);

    QList<double> alle, ohneRechte;
    QSet<QString> bezeichnungen;
    for (int i = 0; i < antworten.size(); ++i) {
        const auto z = zahlIn(antworten.at(i));
        if (!z)
            break;
        alle << *z;
        if (i != richtig)
            ohneRechte << *z;
        bezeichnungen << bezeichnung(antworten.at(i));
    }
    if (alle.size() == antworten.size() && bezeichnungen.size() == 1 && geordnet(ohneRechte) && !geordnet(alle))
        return QStringLiteral("nur die richtige Zahl steht außer der Reihe");

    if (const auto werte = zahlenwerte(antworten))
        if (const QString grund = zahlVerraetSich(*werte, richtig); !grund.isEmpty())
            return grund;

    const auto mitKlammer = [](const QString &a) { return a.contains('('); };
    if (mitKlammer(recht) && std::none_of(falsche.begin(), falsche.end(), mitKlammer))
        return QStringLiteral("nur die richtige Antwort hat eine Klammer");

    qsizetype laengste = 0;
    for (const QString &f : falsche)
        laengste = std::max(laengste, f.size());
    if (recht.size() * 2 >= laengste * 3 && recht.size() - laengste >= 4)
        return QStringLiteral("die richtige Antwort ist viel länger als alle anderen");
    return {};
}

// Where the right value of a number record lies by size: 0 for the
// smallest, werte - 1 for the largest; and whether it is the value nearest
// to the mean of all (none is where two are equally near).
struct Rang {
    enum Mittelwert { Keiner, Andere, Richtige };
    int stelle;
    int werte;
    Mittelwert mittelwert = Keiner;
};

// Where the right values of the number records keep away from the ends, or
// cling to them, more than chance explains; an empty list when they do not.
// Were each right value put at a random place among its n values, it would be
// the smallest with chance 1/n, the largest with 1/n and one of the two with
// 2/n; the counts over all records then have the mean sum(p) and the variance
// sum(p(1 - p)). A bank within two standard deviations of that mean leaves a
// player who skips the ends, or goes for them, no habit to learn: a bank drawn
// by lot stays inside about 19 times in 20.
QStringList randVerraetSich(const QList<Rang> &raenge)
{
    struct Lage {
        const char *name;
        bool (*trifft)(const Rang &);
        double (*chance)(const Rang &);
    };
    const Lage lagen[] = {
        {"die kleinste", [](const Rang &r) { return r.stelle == 0; }, [](const Rang &r) { return 1.0 / r.werte; }},
        {"die größte", [](const Rang &r) { return r.stelle == r.werte - 1; },
         [](const Rang &r) { return 1.0 / r.werte; }},
        {"die kleinste oder die größte", [](const Rang &r) { return r.stelle == 0 || r.stelle == r.werte - 1; },
         [](const Rang &r) { return 2.0 / r.werte; }},
        {"die dem Mittelwert nächste", [](const Rang &r) { return r.mittelwert == Rang::Richtige; },
         [](const Rang &r) { return r.mittelwert == Rang::Keiner ? 0.0 : 1.0 / r.werte; }},
    };
    const QLocale deutsch(QLocale::German);
    QStringList befunde;
    for (const Lage &lage : lagen) {
        int gezaehlt = 0;
        double erwartet = 0, varianz = 0;
        for (const Rang &r : raenge) {
            const double p = lage.chance(r);
            erwartet += p;
            varianz += p * (1 - p);
            gezaehlt += lage.trifft(r) ? 1 : 0;
        }
        const double spielraum = 2 * std::sqrt(varianz);
        if (std::abs(gezaehlt - erwartet) > spielraum)
            befunde << QStringLiteral("die richtige Zahl ist %1: in %2 von %3, beim Zufall %4 ± %5")
                           .arg(QString::fromUtf8(lage.name)).arg(gezaehlt).arg(raenge.size())
                           .arg(deutsch.toString(erwartet, 'f', 1), deutsch.toString(spielraum, 'f', 1));
    }
    return befunde;
}

} // namespace

class TestFragenkatalog : public QObject
{
    Q_OBJECT

    std::vector<Eintrag> eintraege;
    QString schrift;

private slots:
    void initTestCase();
    void schriftKenntJedesZeichen();


    void bestandJeAufgabe();
    void markierungenVerteilenSichAufDieKnoepfe();
    void findeKenntNurDieKennungenSeinerAufgabe_data();
    void findeKenntNurDieKennungenSeinerAufgabe();
    void kennung25GehoertZweiFragen();
    void fotosNurInAufgabe4();

    void vorgegebeneDatensaetze_data();
    void vorgegebeneDatensaetze();
    void formJeAufgabe();
    void keineWiederholungen();
    void schreibweise();
    void textePassenInIhrFeld();

    void verraeterisch_data();
    void verraeterisch();
    void keineAntwortVerraetSich();
    void randVerraetSich_data();
    void randVerraetSich();
    void rechteZahlLiegtWieBeimZufall();
    void keineFrageNenntDieAntwortEinerAnderen();

    void leserMeldetFehler_data();
    void leserMeldetFehler();
    void leserLiestEinenDatensatz();
};

void TestFragenkatalog::initTestCase()
{
    QStringList fehler;
    eintraege = lies(eingebauterText(), &fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join('\n')));
    QCOMPARE(alle().size(), eintraege.size());

    const int id = QFontDatabase::addApplicationFont(QStringLiteral(WISSOLANT_SCHRIFT));
    QVERIFY2(id >= 0, WISSOLANT_SCHRIFT);
    QVERIFY(QFontDatabase::applicationFontFamilies(id).contains("Wissolant Sans"));
    schrift = "Wissolant Sans";
}

// The bundled font is cut down to the letters the game needs; a question
// with one it lacks would be drawn in some other face of the system's.
void TestFragenkatalog::schriftKenntJedesZeichen()
{
    for (const char *stil : {"Regular", "Bold"}) {
        const QString datei = QStringLiteral(WISSOLANT_SCHRIFTEN "/WissolantSans-%1.ttf").arg(QLatin1String(stil));
        QFile f(datei);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(datei));
        const QRawFont roh(f.readAll(), 12);
        QVERIFY(roh.isValid());
        QList<char32_t> fehlt;
        for (const char32_t zeichen : eingebauterText().toUcs4())
            if (zeichen >= 0x20 && !roh.supportsCharacter(zeichen) && !fehlt.contains(zeichen))
                fehlt << zeichen;
        const QString zeichen = QString::fromUcs4(fehlt.data(), fehlt.size());
        QVERIFY2(fehlt.isEmpty(), qPrintable(QStringLiteral("%1 fehlt: %2").arg(datei, zeichen)));
    }
}

void TestFragenkatalog::bestandJeAufgabe()
{
    QCOMPARE(alle().size(), size_t(320));
    for (int a = 1; a <= 15; ++a) {
        QList<int> kennungen;
        for (const Quizfrage& q : alle())
            if (q.aufgabe == a) {
                kennungen << q.kennung;
                QVERIFY2(q.antworten.size() == knoepfeInBenutzung(a),
                         qPrintable(QString("Nr. %1").arg(q.kennung)));
            }
        std::sort(kennungen.begin(), kennungen.end());
        QList<int> erwartet;
        for (int k = ersteKennung(a); k <= letzteKennung(a); ++k)
            erwartet << k;
        QCOMPARE(kennungen, erwartet);
    }
}

// The marks alone decide which button wins. Spread over a task's buttons
// they leave a player no favourite to learn: every button in use is the
// right one about as often as the others (half to one and a half times its
// share; a task of 20 records with 4 buttons: 3 to 8 times each).
void TestFragenkatalog::markierungenVerteilenSichAufDieKnoepfe()
{
    QStringList funde;
    for (int a = 1; a <= 15; ++a) {
        QList<int> zahl(knoepfeInBenutzung(a), 0);
        int datensaetze = 0;
        for (const Quizfrage &q : alle())
            if (q.aufgabe == a) {
                QVERIFY2(q.richtig >= 0 && q.richtig < zahl.size(),
                         qPrintable(QString("Aufgabe %1, Nr. %2: %3").arg(a).arg(q.kennung).arg(q.richtig)));
                ++zahl[q.richtig];
                ++datensaetze;
            }
        const double anteil = double(datensaetze) / zahl.size();
        const int wenigstens = int(std::floor(anteil / 2));
        const int hoechstens = int(std::ceil(anteil * 3 / 2));
        for (int k = 0; k < zahl.size(); ++k)
            if (zahl.at(k) < wenigstens || zahl.at(k) > hoechstens)
                funde << QString("Aufgabe %1: %2 ist in %3 von %4 Datensätzen richtig (erlaubt %5 bis %6)")
                             .arg(a).arg(QChar(u'A' + k)).arg(zahl.at(k)).arg(datensaetze)
                             .arg(wenigstens).arg(hoechstens);
    }
    QVERIFY2(funde.isEmpty(), qPrintable(funde.join('\n')));
}

void TestFragenkatalog::findeKenntNurDieKennungenSeinerAufgabe_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<int>("kennung");
    QTest::addColumn<bool>("vorhanden");
    QTest::newRow("erste von Aufgabe 1") << 1 << 1 << true;
    QTest::newRow("Aufgabe 1 mit 40") << 1 << 40 << true;
    QTest::newRow("Aufgabe 1 mit 41") << 1 << 41 << false;
    QTest::newRow("Aufgabe 2 mit 21") << 2 << 21 << true;
    QTest::newRow("Aufgabe 2 mit 20") << 2 << 20 << false;
    QTest::newRow("Aufgabe 3 mit 21") << 3 << 21 << false;
    QTest::newRow("Aufgabe 15 mit 300") << 15 << 300 << true;
    QTest::newRow("Aufgabe 15 mit 301") << 15 << 301 << false;
    QTest::newRow("Aufgabe 16") << 16 << 300 << false;
    QTest::newRow("Aufgabe 0") << 0 << 0 << false;
}

void TestFragenkatalog::findeKenntNurDieKennungenSeinerAufgabe()
{
    QFETCH(int, aufgabe);
    QFETCH(int, kennung);
    QFETCH(bool, vorhanden);
    const Quizfrage* q = finde(aufgabe, kennung);
    QCOMPARE(q != nullptr, vorhanden);
    if (q) {
        QCOMPARE(q->aufgabe, aufgabe);
        QCOMPARE(q->kennung, kennung);
    }
}

void TestFragenkatalog::kennung25GehoertZweiFragen()
{
    const Quizfrage* eins = finde(1, 25);
    const Quizfrage* zwei = finde(2, 25);
    QVERIFY(eins && zwei);
    QVERIFY(eins->text != zwei->text);
}

void TestFragenkatalog::fotosNurInAufgabe4()
{
    const Quizfrage* erstes = finde(4, 61);
    const Quizfrage* letztes = finde(4, 80);
    QVERIFY(erstes && letztes);
    QCOMPARE(erstes->foto, 1);
    QCOMPARE(letztes->foto, 20);
    for (const Quizfrage& q : alle()) {
        const int erwartet = q.aufgabe == 4 ? q.kennung - 60 : 0;
        QVERIFY2(q.foto == erwartet, qPrintable(QString("Nr. %1").arg(q.kennung)));
    }
}

void TestFragenkatalog::vorgegebeneDatensaetze_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<int>("kennung");
    QTest::addColumn<QString>("frage");
    QTest::addColumn<QStringList>("antworten");
    QTest::newRow("Expo") << 1 << 2 << "Wo findet die Expo 2000 statt?"
        << QStringList{"Japan", "Deutschland", "Frankreich", "Italien"};
    QTest::newRow("Mega") << 2 << 23 << "Mega"
        << QStringList{"100", "1 000", "1 000 000", "1 000 000 000"};
    QTest::newRow("Achterbahn") << 3 << 42
        << "Stimmt es, dass die längste Achterbahn der Welt 3,9 km lang ist (Stand 1995)?"
        << QStringList{"Ja", "Nein"};
    QTest::newRow("Mars") << 5 << 92 << "Welches M nennt man den roten Planeten?"
        << QStringList{"Mais", "Mammon", "Merkur", "Mars"};
    QTest::newRow("Montblanc") << 10 << 193 << "Der Montblanc ist 4403 m hoch"
        << QStringList{"Größer", "Genau richtig", "Kleiner"};
    QTest::newRow("Knallbonbon") << 13 << 243
        << "Das größte Knallbonbon, das auch funktionierte (Stand 1995), war 45,72 m lang und hatte einen "
           "Durchmesser von 3,04 m. Es wurde 1995 in Australien gezündet."
        << QStringList{"Durchmesser: 2,56 m", "Länge: 78,45 m", "Jahr: 1991", "Ort: Japan"};
    QTest::newRow("Forint") << 14 << 267 << "Womit wird in Ungarn bezahlt?"
        << QStringList{"Forint", "Baht", "Rubel", "Tala", "Kina", "Rufiyaa"};
    QTest::newRow("Skelett") << 15 << 289 << "Aus wieviel Knochen besteht unser Skelett?"
        << QStringList{"185 Knochen", "270 Knochen", "206 Knochen", "235 Knochen",
                       "196 Knochen", "302 Knochen", "151 Knochen", "341 Knochen"};
}

void TestFragenkatalog::vorgegebeneDatensaetze()
{
    QFETCH(int, aufgabe);
    QFETCH(int, kennung);
    QFETCH(QString, frage);
    QFETCH(QStringList, antworten);
    const Quizfrage* q = finde(aufgabe, kennung);
    QVERIFY(q);
    QCOMPARE(q->text, frage);
    QCOMPARE(q->antworten, antworten);
}

void TestFragenkatalog::formJeAufgabe()
{
    const QRegularExpression detail(QStringLiteral(R"(^([^:]+): \S.*$)"));
    int aufgabe3OhneStand = 0;
    int aufgabe8Fragen = 0;
    for (const Eintrag& e : eintraege) {
        const Quizfrage& q = e.frage;
        const QString wo = QString("Nr. %1 (Aufgabe %2)").arg(q.kennung).arg(q.aufgabe);
        const char* w = qPrintable(wo);
        switch (q.aufgabe) {
        case 2:
            QVERIFY2(q.text.split(' ').size() <= 4 && !q.text.endsWith('?'), w);
            break;
        case 3:
            QVERIFY2(q.text.startsWith("Stimmt es, dass ") && q.text.endsWith('?'), w);
            if (!q.text.endsWith(" (Stand 1995)?"))
                ++aufgabe3OhneStand;
            QCOMPARE(q.antworten, (QStringList{"Ja", "Nein"}));
            break;
        case 4:
            QCOMPARE(q.text, QString("Wer ist auf dem Foto zu sehen?"));
            QVERIFY2(q.antworten.at(e.frage.richtig) == fotoPersonen.at(q.kennung - 61), w);
            break;
        case 5: {
            const QChar b = abc5.at(q.kennung - 81);
            QVERIFY2(q.text.contains(QString(" %1 ").arg(b)), w);
            for (const QString& a : q.antworten)
                QVERIFY2(a.startsWith(b), qPrintable(wo + ": " + a));
            break;
        }
        case 7:
            QVERIFY2(q.text.endsWith(" Wer ist ...?") || q.text.endsWith(" Was ist ...?")
                         || q.text.endsWith(" Was sind ...?"), w);
            break;
        case 8:
            if (q.text.startsWith("Vervollständige: "))
                QVERIFY2(q.text.contains("..."), w);
            else {
                QVERIFY2(q.text.endsWith('?'), w);
                ++aufgabe8Fragen;
            }
            break;
        case 10:
            QVERIFY2(q.text.contains(QRegularExpression("\\d")), w);
            QCOMPARE(q.antworten, (QStringList{"Größer", "Genau richtig", "Kleiner"}));
            break;
        case 12:
            QVERIFY2(q.text.startsWith("Vervollständige: ") && q.text.contains("..."), w);
            break;
        case 13: {
            QSet<QString> bezeichnungen;
            for (const QString& a : q.antworten) {
                const auto m = detail.match(a);
                QVERIFY2(m.hasMatch(), qPrintable(wo + ": " + a));
                bezeichnungen << m.captured(1);
            }
            QVERIFY2(bezeichnungen.size() == 4, w);
            break;
        }
        default:
            QVERIFY2(q.text.endsWith('?'), w);
        }
    }
    QCOMPARE(aufgabe3OhneStand, 1);
    QCOMPARE(aufgabe8Fragen, 1);
}

void TestFragenkatalog::keineWiederholungen()
{
    QSet<QString> fragen;
    for (const Quizfrage& q : alle()) {
        const QString wo = QString("Nr. %1 (Aufgabe %2)").arg(q.kennung).arg(q.aufgabe);
        if (q.aufgabe != 4) {
            QVERIFY2(!fragen.contains(q.text), qPrintable(wo + " wiederholt eine Frage"));
            fragen << q.text;
        }
        const QSet<QString> verschieden(q.antworten.begin(), q.antworten.end());
        QVERIFY2(verschieden.size() == q.antworten.size(), qPrintable(wo + " hat doppelte Antworten"));
    }
}

void TestFragenkatalog::schreibweise()
{
    // Five or more digits in a row must be grouped ("1 000 000"), and only with
    // ordinary spaces. A '&' would turn into a shortcut underline on a button,
    // a '<' could make the label take the text for HTML.
    const QRegularExpression ungruppiert(QStringLiteral("\\d{5}"));
    for (const Quizfrage& q : alle()) {
        QStringList texte = q.antworten;
        texte << q.text;
        for (const QString& t : texte) {
            const QString wo = QString("Nr. %1 (Aufgabe %2): ").arg(q.kennung).arg(q.aufgabe) + t;
            QVERIFY2(!t.isEmpty() && t == t.trimmed() && !t.contains("  "), qPrintable(wo));
            QVERIFY2(!ungruppiert.match(t).hasMatch(), qPrintable(wo));
            QVERIFY2(!t.contains('&') && !t.contains('<'), qPrintable(wo));
            QVERIFY2(!t.contains(QChar(0x00A0)) && !t.contains(QChar(0x202F))
                         && !t.contains(QChar(0x2009)), qPrintable(wo));
        }
    }
}

void TestFragenkatalog::textePassenInIhrFeld()
{
    struct Feld { qreal punkt; int breite; int hoehe; };
    const Feld meldung{15.75, 425, 105}; // the message line
    const Feld knopf{9.75, 147, 37};   // 153 x 41 minus the button's margins
    auto pruefe = [&](const Feld& feld, const QString& text) -> QString {
        QFont f(schrift);
        f.setPointSizeF(feld.punkt);
        f.setHintingPreference(QFont::PreferVerticalHinting); // as the game's fonts
        const QFontMetrics fm(f);
        for (const QString& wort : text.split(' ', Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(wort) > feld.breite)
                return QString("Wort zu breit: ") + wort;
        const QRect r = fm.boundingRect(QRect(0, 0, feld.breite, 100000),
                                        Qt::TextWordWrap | Qt::AlignHCenter, text);
        if (r.height() > feld.hoehe || r.width() > feld.breite)
            return QString("%1 x %2 px: ").arg(r.width()).arg(r.height()) + text;
        return {};
    };
    QStringList zuGross;
    for (const Quizfrage& q : alle()) {
        const QString wo = QString("Nr. %1 (Aufgabe %2) ").arg(q.kennung).arg(q.aufgabe);
        if (const QString f = pruefe(meldung, q.text); !f.isEmpty())
            zuGross << wo + "Frage " + f;
        for (const QString& a : q.antworten)
            if (const QString f = pruefe(knopf, a); !f.isEmpty())
                zuGross << wo + "Antwort " + f;
    }
    QVERIFY2(zuGross.isEmpty(), qPrintable(zuGross.join('\n')));
}

void TestFragenkatalog::verraeterisch_data()
{
    QTest::addColumn<QStringList>("antworten");
    QTest::addColumn<int>("richtig");
    QTest::addColumn<bool>("verraet");
    QTest::newRow("falsche aufsteigend, richtige dazwischen") << QStringList{"11", "14", "18", "16"} << 3 << true;
    QTest::newRow("falsche absteigend") << QStringList{"9", "7", "8", "6"} << 2 << true;
    QTest::newRow("mit Einheit") << QStringList{"45 Grad", "100 Grad", "90 Grad", "180 Grad"} << 2 << true;
    QTest::newRow("gegliederte Zahlen") << QStringList{"36 000", "43 200", "86 400", "72 000"} << 2 << true;
    QTest::newRow("Komma") << QStringList{"76,3 Millionen", "79,5 Millionen", "81,8 Millionen", "80,3 Millionen"} << 2 << true;
    QTest::newRow("vor Christus") << QStringList{"800 v. Chr.", "753 v. Chr.", "509 v. Chr.", "900 v. Chr."} << 3 << true;
    QTest::newRow("alle geordnet") << QStringList{"100", "1 000", "1 000 000", "1 000 000 000"} << 2 << false;
    QTest::newRow("falsche ungeordnet") << QStringList{"64", "81", "36", "49"} << 0 << false;
    QTest::newRow("vor Christus gemischt") << QStringList{"509 v. Chr.", "800 v. Chr.", "753 v. Chr.", "476 v. Chr."} << 2 << false;
    QTest::newRow("verschiedene Angaben") << QStringList{"Durchmesser: 2,56 m", "Länge: 78,45 m", "Jahr: 1991", "Jahr: 1989"} << 2 << false;
    QTest::newRow("nicht nur Zahlen") << QStringList{"8", "Acht", "10", "12"} << 0 << false;
    QTest::newRow("Klammer nur rechts") << QStringList{"CD-ROM", "Zip-Diskette", "Diskette (3,5 Zoll)", "Magnetband"} << 2 << true;
    QTest::newRow("Klammern überall") << QStringList{"Bern (BE)", "Basel (BS)", "Genf (GE)", "Zug (ZG)"} << 0 << false;
    QTest::newRow("viel länger") << QStringList{"Grobi", "Ernie", "Oscar", "Krümelmonster"} << 3 << true;
    QTest::newRow("etwas länger") << QStringList{"Graf Zahl", "Samson", "Oscar", "Krümelmonster"} << 3 << false;
    QTest::newRow("Mitte zwischen Rändern") << QStringList{"28", "30", "32", "36"} << 2 << true;
    QTest::newRow("Mitte eines Paars") << QStringList{"11", "18", "14", "16"} << 3 << true;
    QTest::newRow("ein Paar unter acht") << QStringList{"1204", "1389", "1453", "1492", "1517", "1529", "1571", "1683"}
                                         << 2 << false;
    QTest::newRow("Mitte dreier Paare") << QStringList{"199 792 km", "249 792 km", "279 792 km", "299 792 km",
                                                       "309 792 km", "319 792 km", "349 792 km", "399 792 km"}
                                        << 3 << true;
    QTest::newRow("dem Mittelwert am nächsten, zwischen einem Paar")
        << QStringList{"1930", "1922", "1927", "1919", "1933", "1936", "1924", "1929"} << 2 << true;
    QTest::newRow("dem Mittelwert am nächsten, ohne Paar") << QStringList{"25 m", "33 m", "50 m", "100 m"} << 2 << false;
    QTest::newRow("zwischen einem Paar, fern vom Mittelwert")
        << QStringList{"1931", "1918", "1927", "1911", "1934", "1921", "1915", "1924"} << 2 << false;
    QTest::newRow("Mitte in gleichen Schritten") << QStringList{"4", "5", "6", "7"} << 2 << false;
    QTest::newRow("Mitte eines Paars, andere auch") << QStringList{"8", "10", "6", "12"} << 0 << false;
    QTest::newRow("neben gleichen Schritten") << QStringList{"80", "90", "100", "120"} << 1 << true;
    QTest::newRow("auf gleichen Schritten") << QStringList{"100", "80", "140", "120"} << 2 << false;
    QTest::newRow("einzige ungerade") << QStringList{"24", "21", "16", "20"} << 1 << true;
    QTest::newRow("einzige gerade, Einzahl und Mehrzahl")
        << QStringList{"3 Minuten", "1 Minute", "2 Minuten", "5 Minuten"} << 2 << true;
    QTest::newRow("einzige gerade in Worten") << QStringList{"drei", "fünf", "sieben", "zwei"} << 3 << true;
    QTest::newRow("einzige ohne Null am Ende") << QStringList{"30 m", "50 m", "64 m", "120 m"} << 2 << true;
    QTest::newRow("einzige mit Komma") << QStringList{"3", "1,5", "2", "4"} << 1 << true;
    QTest::newRow("einzige gerade, aber andere Einheit") << QStringList{"3 MB", "1 MB", "2 KB", "5 MB"} << 2 << false;
    QTest::newRow("gemeinsamer Rest durch 3") << QStringList{"9", "10", "12", "21"} << 1 << false;
}

void TestFragenkatalog::verraeterisch()
{
    QFETCH(QStringList, antworten);
    QFETCH(int, richtig);
    QFETCH(bool, verraet);
    const QString grund = ::verraeterisch(antworten, richtig);
    QVERIFY2(grund.isEmpty() != verraet, qPrintable(grund));
}

void TestFragenkatalog::keineAntwortVerraetSich()
{
    QStringList funde;
    for (const Eintrag &e : eintraege) {
        const Quizfrage &q = e.frage;
        if (q.aufgabe == 3 || q.aufgabe == 10)   // the same fixed answers for every record
            continue;
        if (const QString grund = ::verraeterisch(q.antworten, e.frage.richtig); !grund.isEmpty())
            funde << QString("Nr. %1 (Aufgabe %2): %3: %4")
                         .arg(q.kennung).arg(q.aufgabe).arg(grund, q.antworten.join(" | "));
    }
    for (const QString &f : funde)     // QTest cuts long failure messages short
        qWarning().noquote() << f;
    QVERIFY2(funde.isEmpty(), qPrintable(QString("%1 Funde, siehe oben").arg(funde.size())));
}

void TestFragenkatalog::randVerraetSich_data()
{
    QTest::addColumn<int>("werte");
    QTest::addColumn<QList<int>>("stellen");
    // How many records have the right value nearest the mean, the others
    // another value; -1: no record has a value nearest the mean.
    QTest::addColumn<int>("amMittelwert");
    QTest::addColumn<QString>("befund");   // part of what is reported; empty: nothing
    auto reihe = [](std::initializer_list<std::pair<int, int>> anzahlUndStelle) {
        QList<int> stellen;
        for (auto [anzahl, stelle] : anzahlUndStelle)
            for (int i = 0; i < anzahl; ++i)
                stellen << stelle;
        return stellen;
    };
    QTest::newRow("nie am Rand") << 4 << reihe({{20, 1}, {20, 2}}) << -1 << "die kleinste oder die größte: in 0 von 40";
    QTest::newRow("je ein Viertel an jedem Ende") << 4 << reihe({{10, 0}, {11, 1}, {9, 2}, {10, 3}}) << -1 << "";
    QTest::newRow("etwas seltener am Rand") << 4 << reihe({{8, 0}, {13, 1}, {12, 2}, {7, 3}}) << -1 << "";
    QTest::newRow("zu selten am Rand") << 4 << reihe({{6, 0}, {14, 1}, {13, 2}, {7, 3}}) << -1
                                       << "die kleinste oder die größte: in 13 von 40";
    QTest::newRow("Rand nur oben") << 4 << reihe({{10, 1}, {10, 2}, {20, 3}}) << -1 << "die größte: in 20 von 40";
    QTest::newRow("immer am Rand") << 4 << reihe({{20, 0}, {20, 3}}) << -1 << "die kleinste oder die größte: in 40";
    QTest::newRow("acht Antworten, ein Viertel am Rand") << 8 << reihe({{2, 0}, {12, 3}, {2, 7}}) << -1 << "";
    QTest::newRow("sechs Antworten, nie am Rand") << 6 << reihe({{6, 2}, {6, 3}}) << -1 << "die kleinste oder";
    const QList<int> gleichVerteilt = reihe({{10, 0}, {10, 1}, {10, 2}, {10, 3}});
    QTest::newRow("nie am Mittelwert") << 4 << gleichVerteilt << 0 << "die dem Mittelwert nächste: in 0 von 40";
    QTest::newRow("ein Viertel am Mittelwert") << 4 << gleichVerteilt << 10 << "";
    QTest::newRow("meist am Mittelwert") << 4 << gleichVerteilt << 18 << "die dem Mittelwert nächste: in 18 von 40";
}

void TestFragenkatalog::randVerraetSich()
{
    QFETCH(int, werte);
    QFETCH(QList<int>, stellen);
    QFETCH(int, amMittelwert);
    QFETCH(QString, befund);
    QList<Rang> raenge;
    for (int stelle : stellen) {
        const auto mittelwert = amMittelwert < 0 ? Rang::Keiner
                                : raenge.size() < amMittelwert ? Rang::Richtige : Rang::Andere;
        raenge << Rang{stelle, werte, mittelwert};
    }
    const QString befunde = ::randVerraetSich(raenge).join('\n');
    if (befund.isEmpty())
        QVERIFY2(befunde.isEmpty(), qPrintable(befunde));
    else
        QVERIFY2(befunde.contains(befund), qPrintable(befunde));
}

void TestFragenkatalog::rechteZahlLiegtWieBeimZufall()
{
    QList<Rang> raenge;
    for (const Eintrag &e : eintraege) {
        if (e.frage.aufgabe == 3 || e.frage.aufgabe == 10)   // the same fixed answers for every record
            continue;
        const auto werte = zahlenwerte(e.frage.antworten);
        if (!werte)
            continue;
        const double recht = werte->at(e.frage.richtig);
        const qsizetype mitte = naechsterZumMittelwert(*werte);
        raenge << Rang{int(std::count_if(werte->begin(), werte->end(), [&](double w) { return w < recht; })),
                       int(werte->size()),
                       mitte < 0 ? Rang::Keiner : mitte == e.frage.richtig ? Rang::Richtige : Rang::Andere};
    }
    const QStringList befunde = ::randVerraetSich(raenge);
    for (const QString &b : befunde)
        qWarning().noquote() << b;
    QVERIFY2(befunde.isEmpty(), qPrintable(QString("%1 Befunde, siehe oben").arg(befunde.size())));
}

void TestFragenkatalog::keineFrageNenntDieAntwortEinerAnderen()
{
    // A question that names another record's right answer may give that record
    // away. Each pair found here was looked at; these name the answer without
    // telling anything that the other record asks for.
    struct Erlaubt { int aufgabe, kennung; int frageAufgabe, frageKennung; const char *grund; };
    const Erlaubt erlaubt[] = {
        {1, 2, 0, 0, "Deutschland comes up in many questions; none says where the Expo is held"},
        {1, 33, 0, 0, "Deutschland comes up in many questions; none names a World Cup winner"},
        {11, 205, 0, 0, "Deutschland comes up in many questions; none names a World Cup winner"},
        {1, 32, 14, 263, "asks when Rome was founded, not what it is called"},
        {1, 38, 1, 25, "asks for Canada's capital, not its size"},
        {1, 40, 15, 290, "asks for Goethe's year of birth, not his works"},
        {2, 28, 14, 279, "names nitrogen as part of the air, not whether it is a noble gas"},
        {4, 61, 15, 295, "names Einstein, and shows no picture of him"},
        {5, 92, 8, 148, "the chocolate bar, not the planet"},
        {5, 97, 14, 275, "asks for a moon of Saturn, not for the rings"},
        {6, 103, 6, 108, "asks who founded Microsoft, not what it makes"},
        {6, 103, 6, 111, "names Microsoft Word, not the operating system"},
        {7, 121, 15, 288, "counts Mozart's symphonies, names no opera"},
        {7, 129, 12, 236, "the heart of a children's prayer, not the organ"},
        {11, 203, 11, 215, "names tennis without the Davis-Cup"},
        {11, 203, 11, 220, "names tennis without the Davis-Cup"},
    };
    auto erlaubtIst = [&](const Quizfrage &antwort, const Quizfrage &frage) -> const Erlaubt * {
        for (const Erlaubt &e : erlaubt)
            if (e.aufgabe == antwort.aufgabe && e.kennung == antwort.kennung
                && (e.frageKennung == 0 || (e.frageAufgabe == frage.aufgabe && e.frageKennung == frage.kennung)))
                return &e;
        return nullptr;
    };

    QSet<const Erlaubt *> gebraucht;
    QStringList funde;
    for (const Eintrag &e : eintraege) {
        const Quizfrage &q = e.frage;
        // Fixed answers (Ja, Größer, ...) and the words of a saying tell nothing.
        if (q.aufgabe == 3 || q.aufgabe == 8 || q.aufgabe == 10 || q.aufgabe == 12)
            continue;
        const QString antwort = ohneBezeichnung(q.antworten.at(e.frage.richtig));
        // A bare number in another text rarely counts the same thing.
        if (!antwort.contains(QRegularExpression(QStringLiteral("[^\\d\\s.,]"))))
            continue;
        const QRegularExpression alsWort("(?<![\\w-])" + QRegularExpression::escape(antwort) + "(?![\\w-])",
                                         QRegularExpression::UseUnicodePropertiesOption);
        for (const Quizfrage &andere : alle()) {
            if (&andere == finde(q.aufgabe, q.kennung) || !alsWort.match(andere.text).hasMatch())
                continue;
            if (const Erlaubt *ok = erlaubtIst(q, andere))
                gebraucht << ok;
            else
                funde << QString("„%1“ (Nr. %2, Aufgabe %3) steht in Nr. %4 (Aufgabe %5): %6")
                             .arg(antwort).arg(q.kennung).arg(q.aufgabe)
                             .arg(andere.kennung).arg(andere.aufgabe).arg(andere.text);
        }
    }
    for (const Erlaubt &e : erlaubt)
        if (!gebraucht.contains(&e))
            funde << QString("erlaubtes Paar Nr. %1 / Nr. %2 kommt nicht mehr vor").arg(e.kennung).arg(e.frageKennung);
    for (const QString &f : funde)     // QTest cuts long failure messages short
        qWarning().noquote() << f;
    QVERIFY2(funde.isEmpty(), qPrintable(QString("%1 Funde, siehe oben").arg(funde.size())));
}

void TestFragenkatalog::leserMeldetFehler_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("ohne Markierung") << "Aufgabe 1, Nr. 1\nFrage?\n  A x\n  B y\n" << "Zeile 1: keine Antwort";
    QTest::newRow("zwei Markierungen") << "Aufgabe 1, Nr. 1\nFrage?\n* A x\n* B y\n" << "Zeile 4: mehr als eine";
    QTest::newRow("Buchstabe übersprungen") << "Aufgabe 1, Nr. 1\nFrage?\n* A x\n  C y\n" << "Zeile 4: Antwort B erwartet";
    QTest::newRow("ohne Kopf") << "Frage?\n* A x\n" << "Zeile 1: Text außerhalb";
    QTest::newRow("ohne Frage") << "Aufgabe 1, Nr. 1\n\n" << "Zeile 1: Fragetext fehlt";
    QTest::newRow("ohne Antworten") << "Aufgabe 1, Nr. 1\nFrage?\n" << "Zeile 1: keine Antworten";
    QTest::newRow("Antwort ohne Leerzeichen") << "Aufgabe 1, Nr. 1\nFrage?\n*A x\n" << "Zeile 3: unverständliche Zeile";
    QTest::newRow("Buchstabe nach H") << "Aufgabe 1, Nr. 1\nFrage?\n* I x\n" << "Zeile 3: unverständliche Zeile";
    QTest::newRow("Antworttext beginnt mit Leerraum") << "Aufgabe 1, Nr. 1\nFrage?\n* A \tx\n"
                                                      << "Zeile 3: unverständliche Zeile";
    QTest::newRow("Antwort ohne Text") << "Aufgabe 1, Nr. 1\nFrage?\n* A \n" << "Zeile 3: unverständliche Zeile";
    QTest::newRow("Foto ohne Nummer") << "Aufgabe 4, Nr. 61\nWer?\nFoto x\n* A y\n" << "Zeile 3: unverständliche Zeile";
    QTest::newRow("Foto mit Zusatz ohne Doppelpunkt") << "Aufgabe 4, Nr. 61\nWer?\nFoto 2 Melone\n* A y\n"
                                                      << "Zeile 3: unverständliche Zeile";
    QTest::newRow("Kopf mit Zusatz") << "Aufgabe 1, Nr. 1 neu\nFrage?\n* A x\n" << "Zeile 1: Text außerhalb";
    QTest::newRow("Kopf ohne Nummer") << "Aufgabe 1, Nr. \nFrage?\n* A x\n" << "Zeile 1: Text außerhalb";
    QTest::newRow("Kopf mit Vorzeichen") << "Aufgabe +1, Nr. 1\nFrage?\n* A x\n" << "Zeile 1: Text außerhalb";
}

void TestFragenkatalog::leserMeldetFehler()
{
    QFETCH(QString, text);
    QFETCH(QString, meldung);
    QStringList fehler;
    const auto gelesen = lies(text, &fehler);
    QVERIFY(gelesen.empty());
    QCOMPARE(fehler.size(), 1);
    QVERIFY2(fehler.first().startsWith(meldung), qPrintable(fehler.first()));
}

void TestFragenkatalog::leserLiestEinenDatensatz()
{
    // A broken block must not take its neighbours with it.
    const QString text = "# Kommentar\r\n"
                         "Aufgabe 4, Nr. 62\r\n"
                         "Wer ist auf dem Foto zu sehen?\r\n"
                         "Foto 2: Melone, Bärtchen\r\n"
                         "  A Buster Keaton\r\n"
                         "* B Charlie Chaplin\r\n"
                         "\r\n"
                         "Aufgabe 1, Nr. 3\r\n"
                         "Kaputt?\r\n"
                         "  A nichts markiert\r\n"
                         "Aufgabe 2, Nr. 21\n"
                         "Mega\n"
                         "  A 10\n"
                         "* B 1 000 000\n";
    QStringList fehler;
    const auto gelesen = lies(text, &fehler);
    QCOMPARE(fehler.size(), 1);
    QCOMPARE(gelesen.size(), size_t(2));
    const Eintrag& foto = gelesen.at(0);
    QCOMPARE(foto.frage.aufgabe, 4);
    QCOMPARE(foto.frage.kennung, 62);
    QCOMPARE(foto.frage.text, QString("Wer ist auf dem Foto zu sehen?"));
    QCOMPARE(foto.frage.foto, 2);
    QCOMPARE(foto.frage.antworten, (QStringList{"Buster Keaton", "Charlie Chaplin"}));
    QCOMPARE(foto.frage.richtig, 1);
    QCOMPARE(gelesen.at(1).frage.antworten, (QStringList{"10", "1 000 000"}));
    QCOMPARE(gelesen.at(1).zeile, 11);
}

QTEST_MAIN(TestFragenkatalog)
#include "tst_fragenkatalog.moc"
