#include "Ablage.h"
#include "Klang.h"
#include "Programm.h"
#include "Start.h"
#include "Zufall.h"

#include <QApplication>
#include <QUrl>
#include <QWidget>
#include <cstdio>

int main(int argc, char *argv[])
{
    QString meldung;
    if (!Start::desktopVorhanden(&meldung)) {
        std::fputs(meldung.toLocal8Bit().constData(), stderr);
        return 1;
    }
    QApplication app(argc, argv);
    Start::einrichten();

    UhrZufall zufall;
    Soundeffekt klang(QUrl(QStringLiteral("qrc:/klang/intro.wav")));
    Programm programm(Ablage::einstellungsDatei(), zufall, klang);
    programm.starten([](QWidget *splash) {
        // The splash shows no text and no icon: fonts and icon can wait for its first picture.
        Start::nachErstemBild(splash, Start::spaeterEinrichten);
    });
    return app.exec();
}
