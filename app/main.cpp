#include "Ablage.h"
#include "Form1.h"
#include "Start.h"
#include "Zufall.h"

#include <QApplication>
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
    Form1 hauptfenster(Ablage::einstellungsDatei(), zufall);
    hauptfenster.show();
    return app.exec();
}
