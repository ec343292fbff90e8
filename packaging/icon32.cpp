// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The hicolor theme wants a 32 px icon; the game's own icon is drawn at twice
// that size for sharp display on high-density screens, so it is halved here
// rather than kept as a second picture that could drift from the first.
#include <QCoreApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <in.png> <size> <out.png>\n", argv[0]);
        return 2;
    }
    const QImage ein(QString::fromLocal8Bit(argv[1]));
    const int groesse = QByteArray(argv[2]).toInt();
    if (ein.isNull() || groesse <= 0) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QImage aus = ein.convertToFormat(QImage::Format_ARGB32)
                           .scaled(groesse, groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return aus.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
