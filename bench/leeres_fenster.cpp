// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for bench_start: a bare Qt program that links nothing but Qt
// Widgets and shows one black window of the splash's size with one line of
// text in the game's font, compiled in and registered as the game does it.
//   leeres_fenster --start    prints the steady clock once the window has
//                             been painted for the first time, then ends
//   leeres_fenster --speicher paints the window once into its backing store
//                             and ends, stopping before each paint for its
//                             parent to read its memory (Messpunkt.h)
//   leeres_fenster --vier     the same with four such windows open at once,
//                             of the sizes of the game's main, info, rules
//                             and cheats windows: what the windows a game
//                             shows together cost by themselves
#include "Messpunkt.h"
#include "Uhr.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QResource>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

class ErstesBild : public QObject
{
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_gemeldet) {
            m_gemeldet = true;
            // Queued: the paint is handled and on the screen first.
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", uhrNs());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool m_gemeldet = false;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool vier = argc > 1 && std::strcmp(argv[1], "--vier") == 0;
    const bool speicher = vier || (argc > 1 && std::strcmp(argv[1], "--speicher") == 0);
    std::unique_ptr<Messpunkte> messpunkte;
    if (speicher)
        messpunkte = std::make_unique<Messpunkte>();

    const QResource schrift(QStringLiteral(":/WissolantSans-Regular.ttf"));
    const int id = QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char *>(schrift.data()), schrift.size()));
    QFont text(QFontDatabase::applicationFontFamilies(id).value(0));
    text.setPointSize(12);

    const auto fensterMitZeile = [&text](QSize groesse) {
        auto fenster = std::make_unique<QWidget>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
        fenster->setFixedSize(groesse);
        QPalette pal = fenster->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, Qt::white);
        fenster->setPalette(pal);
        fenster->setAutoFillBackground(true);
        auto *zeile = new QLabel(QStringLiteral("Wissolant – das Grübelturm"), fenster.get());
        zeile->setFont(text);
        auto *anordnung = new QVBoxLayout(fenster.get());
        anordnung->addWidget(zeile, 0, Qt::AlignCenter);
        return fenster;
    };
    const std::unique_ptr<QWidget> hauptsache = fensterMitZeile(vier ? QSize(706, 488) : QSize(551, 374));
    QWidget &fenster = *hauptsache;
    std::vector<std::unique_ptr<QWidget>> weitere;
    if (vier)
        for (const QSize groesse : {QSize(450, 409), QSize(473, 420), QSize(460, 416)})
            weitere.push_back(fensterMitZeile(groesse));

    if (speicher) {
        fenster.show();
        for (const auto &w : weitere)
            w->show();
        QApplication::processEvents();
        fenster.repaint();
        for (const auto &w : weitere)
            w->repaint();
        QApplication::processEvents();
        return 0;
    }
    ErstesBild melder;
    fenster.installEventFilter(&melder);
    fenster.show();
    return app.exec();
}
