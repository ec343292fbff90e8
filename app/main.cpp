#include "Ablage.h"
#include "Intro.h"
#include "Klang.h"
#include "Programm.h"
#include "Start.h"
#include "Zufall.h"

#include <QApplication>
#include <QUrl>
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
    programm.starten();
    Start::erstesBildMessen(programm.intro());
    return app.exec();
}
