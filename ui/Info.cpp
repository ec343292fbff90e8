// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Info.h"

#include "Fenster.h"
#include "Gestaltung.h"
#include "Inhalt.h"
#include "Linie.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace {

// QPointer turns null by itself when the window object is destroyed, so it never dangles; zeige()
// and offen() share it.
QPointer<Info> s_info;

// A single space: Label6's starting text and the state from which Timer1_Timer begins its cycle.
const QString Leer = QStringLiteral(" ");

// Read from the UTF-8 constant on every call; Timer1_Timer compares the label against this, so it
// must give the same text each time.
QString webName()
{
    return QString::fromUtf8(Inhalt::WebName);
}

QString webAdresse()
{
    return QString::fromUtf8(Inhalt::WebAdresse);
}

} // namespace

Info *Info::zeige(QWidget *hauptfenster)
{
    return zeigeEinmal(s_info, hauptfenster);
}

Info *Info::offen()
{
    return nochOffen(s_info);
}

Info::Info(QWidget *parent)
    : QWidget(parent)
{
    // A small window of its own: no taskbar button, no minimise or maximise.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    fenster::grundform(this, "info", QStringLiteral("INFO"), Breite, Hoehe);
    // Without tracking, Qt reports moves only while a mouse button is held; with it, hovering the
    // bare face reaches mouseMoveEvent and clears the highlight.
    setMouseTracking(true);
    // Must come before the connects: they use the pointers setupUi creates, which are null until
    // then.
    setupUi();
    twips::bewege(this, 2340, 1935);

    connect(Label6, &Beschriftung::geklickt, this, &Info::Label6_Click);
    connect(Label7, &Beschriftung::geklickt, this, &Info::Label7_Click);
    connect(Label9, &Beschriftung::geklickt, this, &Info::Label9_Click);
    connect(Timer1, &QTimer::timeout, this, &Info::Timer1_Timer);
    connect(Label6, &Beschriftung::mausBewegt, this, &Info::Label6_MouseMove);
    connect(Label7, &Beschriftung::mausBewegt, this, &Info::Label7_MouseMove);
    // Moves over these controls count as moves over the face and clear the hover look; Label8 and
    // Label9 are not in this list.
    for (Beschriftung *l : {Label1, Label2, Label3, Label4, Label5})
        connect(l, &Beschriftung::mausBewegt, this, &Info::Form_MouseMove);
    for (Bild *b : {Image2, Image3})
        connect(b, &Bild::mausBewegt, this, &Info::Form_MouseMove);

    // Started last, after its slot is connected; with the 1250 ms interval the site name first
    // shows 1.25 s after opening.
    Timer1->start();
}

Info::~Info() = default;

void Info::setupUi()
{
    using namespace fenster;
    const QString autor = QString::fromUtf8(Inhalt::Autor);

    Image2 = bild(this, "Image2", "logo", true, 840, 120, 4455, 1305);
    Image3 = bild(this, "Image3", "macher_logo", true, 4200, 1920, 2325, 1140);

    Label1 = label(this, "Label1", 1320, 1440, 3495, 300, 12.75, gestaltung::Blau, QStringLiteral("Das Grübelturm"),
                   Qt::AlignHCenter);
    Label2 = label(this, "Label2", 240, 1920, 1095, 255, 9.75, gestaltung::Gruen, QStringLiteral("Version 1.1"));
    Label3 = label(this, "Label3", 240, 2160, 3495, 495, 9.75, gestaltung::Gruen,
                   QStringLiteral("Programmiert wurde dieses Spiel von %1.").arg(autor));
    Label4 = label(this, "Label4", 240, 2760, 2895, 255, 9.75, gestaltung::Gruen,
                   QStringLiteral("Ein Spiel von %1").arg(autor));
    Label4->setWordWrap(false);
    Label8 = label(this, "Label8", 240, 3120, 6255, 495, 9.75, gestaltung::Mittelgruen,
                   QStringLiteral("Wenn ihr fragen habt oder etwas zu meinen Spiel sagen wollt, dann schreibt mir "
                                  "eine E-Mail. "));
    Label9 = label(this, "Label9", 2280, 3600, 1815, 255, 9.75, gestaltung::Rot, QString::fromUtf8(Inhalt::EMail));
    QFont mail = arial(9.75, true);
    mail.setUnderline(true);
    Label9->setFont(mail);
    Label9->setWordWrap(false);
    Label9->setCursor(Qt::PointingHandCursor);

    Line1 = new Linie(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFarbe(QColor(farbeAusBgr(gestaltung::Weiss)));
    Line1->setEnden(120, 3960, 6600, 3960);
    // The rule has no reaction of its own: a move over it is no move over
    // the window's face.
    Line1->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    Line1->setMouseTracking(true);
    // Lets eventFilter below see Line1's moves before Line1 itself does.
    Line1->installEventFilter(this);

    Label5 = label(this, "Label5", 240, 4080, 6015, 735, 11.25, gestaltung::Hellgelb,
                   QStringLiteral("Auf meiner Homepage gibt es Tipps zum Programmieren und weitere Spiele von mir "
                                  "zum Herunterladen."));

    // Starts as Leer so that the first tick of Timer1 fills it with the site name.
    Label6 = label(this, "Label6", 120, 4920, 6255, 615, 20.25, gestaltung::Rot, Leer, Qt::AlignHCenter);
    Label6->setCursor(Qt::PointingHandCursor);
    Label6->setToolTip(QStringLiteral("Hier klicken !!!"));

    Label7 = label(this, "Label7", 2520, 5640, 1455, 375, 14.25, gestaltung::Gruen, QStringLiteral("Zurück"),
                   Qt::AlignHCenter);
    Label7->setCursor(Qt::PointingHandCursor);
    Label7->setToolTip(QStringLiteral("Zurück zum Spiel"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1250);
}

// Both callers discard the answer.
bool Info::StartURL(const QString &URL)
{
    return QDesktopServices::openUrl(QUrl(URL));
}

void Info::Label6_Click()
{
    // The address, whatever the label shows at the moment.
    StartURL(webAdresse());
}

void Info::Label7_Click()
{
    close();
}

void Info::Label9_Click()
{
    StartURL(QStringLiteral("mailto:") + QString::fromUtf8(Inhalt::EMail));
}

void Info::Timer1_Timer()
{
    // Cycle: the space becomes the name, the name becomes the address, and the address becomes the
    // name again, so after the first tick the label alternates every 1250 ms. Any other text
    // matches no branch and stays.
    const QString jetzt = Label6->text();
    if (jetzt == Leer)
        Label6->setText(webName());
    else if (jetzt == webName())
        Label6->setText(webAdresse());
    else if (jetzt == webAdresse())
        Label6->setText(webName());
}

// font() returns a copy, so the change only takes effect once it is set back.
void Info::setzeFett(Beschriftung *label, bool fett)
{
    QFont schrift = label->font();
    schrift.setBold(fett);
    label->setFont(schrift);
}

// Hover on the web link: it turns bold and blue while Zurück loses its bold; Label7_MouseMove does
// the reverse and Form_MouseMove clears both.
void Info::Label6_MouseMove()
{
    setzeFett(Label6, true);
    Label6->setFarbe(QColor(farbeAusBgr(gestaltung::Blau)));
    setzeFett(Label7, false);
}

void Info::Label7_MouseMove()
{
    setzeFett(Label6, false);
    Label6->setFarbe(QColor(farbeAusBgr(gestaltung::Rot)));
    setzeFett(Label7, true);
}

void Info::Form_MouseMove()
{
    setzeFett(Label6, false);
    Label6->setFarbe(QColor(farbeAusBgr(gestaltung::Rot)));
    setzeFett(Label7, false);
}

void Info::mouseMoveEvent(QMouseEvent *e)
{
    Form_MouseMove();
    // Marks the move handled so it is not passed on to a parent.
    e->accept();
}

bool Info::eventFilter(QObject *objekt, QEvent *e)
{
    // Swallowing Line1's moves keeps them from counting as moves over the window's face, so the
    // hover look stays as it was while the pointer crosses the rule.
    if (objekt == Line1 && e->type() == QEvent::MouseMove)
        return true;
    // Every other event, for Line1 or any other watched object, goes on as usual.
    return QWidget::eventFilter(objekt, e);
}
