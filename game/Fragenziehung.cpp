#include "Fragenziehung.h"

#include "Aufgabenfolge.h"
#include "Beschriftung.h"
#include "Bild.h"
#include "Countdown.h"
#include "Form1Ui.h"
#include "Fragenkatalog.h"
#include "Knopf.h"
#include "Linie.h"
#include "Spielstand.h"
#include "Zufall.h"

#include <array>

namespace {

struct Ziehung
{
    Fragenziehung::Bereich einsatz, kennungen, buttons2;
};

// Task 1 draws from forty ids; its 21..40 are the numbers of task 2's pool,
// but the task that presents an id decides which record it stands for.
constexpr std::array<Ziehung, 15> Ziehungen = {{
    {{11, 5}, {40, 1}, {0, 0}},
    {{6, 10}, {20, 21}, {0, 0}},
    {{11, 10}, {20, 41}, {0, 0}},
    {{6, 15}, {20, 61}, {0, 0}},
    {{21, 10}, {20, 81}, {0, 0}},
    {{11, 20}, {20, 101}, {0, 0}},
    {{31, 10}, {20, 121}, {0, 0}},
    {{21, 20}, {20, 141}, {0, 0}},
    {{41, 10}, {20, 161}, {0, 0}},
    {{31, 20}, {20, 181}, {0, 0}},
    {{31, 30}, {20, 201}, {0, 0}},
    {{51, 30}, {20, 221}, {0, 0}},
    {{51, 40}, {20, 241}, {0, 0}},
    {{61, 50}, {20, 261}, {2, 1}},
    {{101, 100}, {20, 281}, {4, 3}},
}};

constexpr Fragenziehung::Bereich ButtonsBereich{8, 1};

const std::array<QString, 15> &titel()
{
    static const std::array<QString, 15> t = {
        QStringLiteral("1. Aufgabe: Ganz normale Frage"),
        QStringLiteral("2. Aufgabe: Der Partner"),
        QStringLiteral("3. Aufgabe: Guinness Rekorde"),
        QStringLiteral("4. Aufgabe: Fotoaction?"),
        QStringLiteral("5. Aufgabe: ABCXYZ"),
        QStringLiteral("6. Aufgabe: Computer@Frage"),
        QStringLiteral("7. Aufgabe: Jeopardy"),
        QStringLiteral("8. Aufgabe: Werbung"),
        QStringLiteral("9. Aufgabe: Tierworld"),
        QStringLiteral("10. Aufgabe: Tipptime"),
        QStringLiteral("11. Aufgabe: Sport ist Mord"),
        QStringLiteral("12. Aufgabe: Reimtime"),
        QStringLiteral("13. Aufgabe: What`s wrong?"),
        QStringLiteral("14. Aufgabe: Die unmögliche Frage"),
        QStringLiteral("15. Aufgabe: Die unmögliche Frage"),
    };
    return t;
}

int ziehe(Zufall &z, Fragenziehung::Bereich b)
{
    return z.ziehe(b.n, b.a);
}

// Answers are shown letter for letter; a '&' must not turn into an access key.
QString alsBeschriftung(const QString &antwort)
{
    QString t = antwort;
    return t.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

Fragenziehung::Fragenziehung(Spielkontext &k, Aufgabenfolge &aufgaben, Countdown &countdown)
    : m_k(k)
    , m_aufgaben(aufgaben)
    , m_countdown(countdown)
{
}

Fragenziehung::Bereich Fragenziehung::einsatz(int k)
{
    return Ziehungen.at(k - 1).einsatz;
}

Fragenziehung::Bereich Fragenziehung::kennungen(int k)
{
    return Ziehungen.at(k - 1).kennungen;
}

Fragenziehung::Bereich Fragenziehung::buttons2(int k)
{
    return Ziehungen.at(k - 1).buttons2;
}

const QString &Fragenziehung::titel(int k)
{
    return ::titel().at(k - 1);
}

void Fragenziehung::zieheEinsatz(int k)
{
    m_k.stand.Punkte.setze(ziehe(m_k.zufall, einsatz(k)));
    m_k.ui.Label20->setText(QString::number(m_k.stand.Punkte.wert()));
}

void Fragenziehung::naechsteAufgabe(Bild *geklickt)
{
    Form1Ui &ui = m_k.ui;
    Spielstand &s = m_k.stand;
    const int k = s.Fragen.wert();
    if (k < 1 || k > 15)
        return;

    m_k.konsoleLeeren();
    ui.Line1->hide();
    // Stake and layout share one reseed, the question gets its own.
    m_k.zufall.reseed();
    zieheEinsatz(k);
    s.Buttons.setze(ziehe(m_k.zufall, ButtonsBereich));
    if (buttons2(k).n > 0)
        s.Buttons2.setze(ziehe(m_k.zufall, buttons2(k)));
    m_k.zufall.reseed();
    s.ZufallFrage.setze(ziehe(m_k.zufall, kennungen(k)));
    ui.Label2->setText(titel(k));
    setzeSichtbarkeit(k);
    ui.Image40->hide();
    m_aufgaben.oeffnePanel(k);
    praesentiere(k, s.ZufallFrage.wert());
    geklickt->hide();
    m_countdown.setzeZurueck();
    if (k >= 5 && k <= 8) {
        for (int n = 1; n <= 20; ++n)
            ui.bild(n)->hide();
    }
}

void Fragenziehung::setzeSichtbarkeit(int k)
{
    Form1Ui &ui = m_k.ui;
    switch (k) {
    case 3:
        ui.Commandc->hide();
        ui.Commandd->hide();
        break;
    case 4:
        ui.Commandc->show();
        ui.Commandd->show();
        break;
    case 10:
        ui.Commandd->hide();
        break;
    case 11:
        ui.Commandd->show();
        break;
    case 14:
        ui.Commande->show();
        ui.Commandf->show();
        break;
    case 15:
        for (Knopf *b : {ui.Commande, ui.Commandf, ui.Commandg, ui.Commandh})
            b->show();
        break;
    default:
        break;
    }
}

void Fragenziehung::ersteFrage()
{
    m_k.zufall.reseed();
    m_k.stand.ZufallFrage.setze(ziehe(m_k.zufall, kennungen(1)));
    praesentiere(1, m_k.stand.ZufallFrage.wert());
    for (int i = 0; i < 4; ++i)
        m_k.ui.antwort(i)->show();
}

void Fragenziehung::praesentiere(int k, int n)
{
    const Quizfrage *frage = Fragenkatalog::finde(k, n);
    if (!frage)
        return;
    Form1Ui &ui = m_k.ui;
    ui.Label1->setText(frage->Fragetext);
    const int inBenutzung = qMin(Fragenkatalog::knoepfeInBenutzung(k), int(frage->Antworten.size()));
    for (int i = 0; i < inBenutzung; ++i)
        ui.antwort(i)->setText(alsBeschriftung(frage->Antworten.at(i)));
    if (k == 4 && frage->Foto >= 1 && frage->Foto <= 20)
        ui.bild(frage->Foto)->show();
}
