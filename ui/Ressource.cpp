// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ressource.h"

#include <QResource>

QByteArray ressourcenBytes(const QString &pfad)
{
    const QResource ressource(pfad);
    // A missing path and an empty resource both give an empty array.
    if (!ressource.isValid())
        return {};
    if (ressource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(ressource.data()), ressource.size());
    // Unpacking returns a freshly allocated array.
    return ressource.uncompressedData();
}
