// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form1.h"

#include "Anmeldung.h"
#include "Antwortpruefung.h"
#include "Aufgabenfolge.h"
#include "Countdown.h"
#include "Fokuswaechter.h"
#include "Form1Zugang.h"
#include "Fragenziehung.h"
#include "Tastensteuerung.h"
#include "Versuch.h"
#include "Beschriftung.h"
#include "Bild.h"
#include "Bilder.h"
#include "CheatKonsole.h"
#include "Cheats.h"
#include "Gestaltung.h"
#include "Info.h"
#include "Knopf.h"
#include "Linie.h"
#include "Rahmen.h"
#include "Regeln.h"
#include "Textfeld.h"
#include "Twips.h"
#include "Zufall.h"
#include "Zentrieren.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

Form1::Form1(const QString &einstellungsDatei, Zufall &zufall, QWidget *parent)
    : QWidget(parent)
    , m_rekordbuch(einstellungsDatei)
    , m_zufall(zufall)
{
    // The generated controls must exist before anything else here, since the console, the bindings
    // and all later steps use them.
    ui.setupUi(this);
    m_konsole = new CheatKonsole(ui, this);
    setWindowTitle(QStringLiteral("Wissolant"));
    setWindowIcon(Bilder::symbol());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Breite, Hoehe);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(farbeAusBgr(gestaltung::Schwarz)));
    pal.setColor(QPalette::WindowText, QColor(farbeAusBgr(gestaltung::Grau)));
    setPalette(pal);
    setMouseTracking(true);
    // Keys typed while no control has the focus reach the window itself.
    setFocusPolicy(Qt::StrongFocus);

    // Each binding shows the field's current value at once and then every later assignment, so
    // laden's setze calls fill Text9, Text14 and Text15 without further code.
    m_stand.Versuche.bindeAnzeige([this](int v) { ui.Text9->setText(QString::number(v)); });
    m_stand.Rekord.bindeAnzeige([this](const QString &t) { ui.Text14->setText(t); });
    m_stand.Rekordhalter.bindeAnzeige([this](const QString &t) { ui.Text15->setText(t); });
    m_stand.Punktestand.bindeAnzeige([this](int v) { ui.Label25->setText(QString::number(v)); });
    m_stand.Spieler.bindeAnzeige([this](const QString &t) { ui.Label24->setText(t); });

    // Building and wiring come before the accessibility setup and the keyboard and focus helpers,
    // and laden runs last on the finished window.
    spielAufbauen();
    verbinden();
    spielVerbinden();
    // Keyboard and screen reader; the focus guard takes the controls' focus
    // settings as the two before have left them.
    form1Zugang::einrichten(ui);
    new Tastensteuerung(ui, this);
    new Fokuswaechter(this);
    laden();

    zentriere(this);
}

Form1::~Form1() = default;

void Form1::verbinden()
{
    connect(ui.Image37, &Bild::geklickt, this, &Form1::Image37_Click);
    connect(ui.Image45, &Bild::geklickt, this, &Form1::Image45_Click);
    connect(ui.Image47, &Bild::geklickt, this, &Form1::Image47_Click);
    connect(ui.Image48, &Bild::geklickt, this, &Form1::Image48_Click);
    connect(ui.Image49, &Bild::geklickt, this, &Form1::Image49_Click);
    connect(ui.Image55, &Bild::geklickt, this, &Form1::Image55_Click);
    connect(ui.Image64, &Bild::geklickt, this, &Form1::Image64_Click);
}

void Form1::laden()
{
    // The start state: the score, name and result labels stay hidden until a game begins.
    ui.Text10->hide();
    for (QWidget *w : {ui.Label14, ui.Label19, ui.Label20, ui.Label22, ui.Label25, ui.Label24})
        w->hide();

    // Record, attempts and record holder come from the record book opened on einstellungsDatei.
    m_stand.Rekord.setze(m_rekordbuch.leseRekord());
    m_stand.Versuche.setze(m_rekordbuch.leseVersuche());
    m_stand.Rekordhalter.setze(m_rekordbuch.leseRekordhalter());

    ui.Timer3->stop();
    ui.Timer4->stop();
    ui.Timer5->stop();
    ui.Line1->hide();
    // The countdown bar is hidden and given its full length in twips, from x 2000 to 8000 at y
    // 2160.
    ui.Line1->setEnden(2000, 2160, 8000, 2160);
    ui.Timer1->stop();
    gestaltung::panelSchliessen(ui.Frame1);
    ui.Timer2->stop();
    gestaltung::panelSchliessen(ui.Frame2);
    gestaltung::panelSchliessen(ui.Frame3);
    gestaltung::panelSchliessen(ui.Frame4);
    gestaltung::panelSchliessen(ui.Frame5);

    ui.Label1->setText(QStringLiteral("Willkommen bei dem Grübelturm"));
    ui.Label2->setText(QString());

    // All eight answer buttons are hidden and disabled, and the first four go back to their
    // two-by-two places in twips, whatever a task left behind.
    for (int i = 0; i < 8; ++i) {
        ui.antwort(i)->hide();
        ui.antwort(i)->setEnabled(false);
    }
    twips::bewege(ui.Commanda, 1560, 4320);
    twips::bewege(ui.Commandb, 4320, 4320);
    twips::bewege(ui.Commandc, 1920, 5400);
    twips::bewege(ui.Commandd, 4320, 5400);

    // Only these picture ranges are hidden: 1..20, the task pictures 22..36, 38..45 and 56..65;
    // pictures 21, 37 and 46..55 keep their visibility.
    for (int n = 1; n <= 20; ++n)
        ui.bild(n)->hide();
    for (int n = 22; n <= 36; ++n)
        ui.bild(n)->hide();
    for (int n = 38; n <= 45; ++n)
        ui.bild(n)->hide();
    for (int n = 56; n <= 65; ++n)
        ui.bild(n)->hide();
}

void Form1::konsoleSchliessen(bool leeren)
{
    m_konsole->schliessen(leeren);
}

// Starting a game sets the bar back to yellow, clears the score, opens the name panel Frame4 and
// hides Image55.
void Form1::Image37_Click()
{
    ui.Line1->setFarbe(QColor(farbeAusBgr(gestaltung::Gelb)));
    konsoleSchliessen(true);
    m_stand.Punktestand.setze(0);
    gestaltung::panelOeffnen(ui.Frame4);
    ui.Image55->hide();
}

void Form1::Image45_Click()
{
    close();
}

void Form1::Image47_Click()
{
    konsoleSchliessen(true);
    gestaltung::panelOeffnen(ui.Frame3);
}

void Form1::Image48_Click()
{
    gestaltung::panelSchliessen(ui.Frame3);
}

void Form1::Image49_Click()
{
    konsoleSchliessen(true);
    Info::zeige(this);
}

void Form1::Image55_Click()
{
    konsoleSchliessen(true);
    Regeln::zeige(this);
}

void Form1::Image64_Click()
{
    // Unlike the other pictures, the cheats list closes the console with false.
    konsoleSchliessen(false);
    Cheats::zeige(this);
}

void Form1::keyPressEvent(QKeyEvent *e)
{
    // The console sees each key first; only a key it does not take goes on to QWidget's own
    // handling.
    if (!m_konsole->Form_KeyDown(e))
        QWidget::keyPressEvent(e);
}

void Form1::closeEvent(QCloseEvent *e)
{
    // The flag lets only the first close event stop the timers and emit verlassen, so a second
    // close does not announce leaving again.
    if (!m_verlassen) {
        m_verlassen = true;
        // Nothing of a running task may go on once the window is gone.
        for (QTimer *t : {ui.Timer1, ui.Timer2, ui.Timer3, ui.Timer4, ui.Timer5})
            t->stop();
        emit verlassen();
    }
    // Closing is always accepted.
    e->accept();
}

#ifdef Q_OS_WIN
bool Form1::nativeEvent(const QByteArray &typ, void *nachricht, qintptr *ergebnis)
{
    // The window stays where it was placed: refuse to be dragged by the
    // title bar or moved through the system menu.
    if (typ == "windows_generic_MSG") {
        const MSG *msg = static_cast<const MSG *>(nachricht);
        // The low four bits of a WM_SYSCOMMAND wParam are used by Windows itself, so they are
        // masked off before comparing with SC_MOVE.
        if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == SC_MOVE) {
            *ergebnis = 0;
            return true;
        }
        // A left press on the caption would start a drag; swallowing it with result 0 keeps the
        // window in place.
        if (msg->message == WM_NCLBUTTONDOWN && msg->wParam == HTCAPTION) {
            *ergebnis = 0;
            return true;
        }
    }
    // Every other message goes on to Qt's own handling.
    return QWidget::nativeEvent(typ, nachricht, ergebnis);
}
#endif
