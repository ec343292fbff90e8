// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for bench_start: a bare Qt program that links nothing but Qt
// Widgets and shows one black window of the splash's size.
//   leeres_fenster --start    prints the steady clock once the window has
//                             been painted for the first time, then ends
//   leeres_fenster --speicher paints the window once into its backing store
//                             and ends (for the peak resident set its parent
//                             reads)
#include "Uhr.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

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
    QWidget fenster(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    fenster.setFixedSize(551, 374);
    QPalette pal = fenster.palette();
    pal.setColor(QPalette::Window, Qt::black);
    fenster.setPalette(pal);
    fenster.setAutoFillBackground(true);
    if (argc > 1 && std::strcmp(argv[1], "--speicher") == 0) {
        fenster.show();
        QApplication::processEvents();
        fenster.repaint();
        QApplication::processEvents();
        return 0;
    }
    ErstesBild melder;
    fenster.installEventFilter(&melder);
    fenster.show();
    return app.exec();
}
