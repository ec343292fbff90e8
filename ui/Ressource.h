// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a file compiled into the program. A resource stored without
// compression is handed out where it lies, without a copy; a compressed one
// is unpacked. Empty if there is no such resource.
QByteArray ressourcenBytes(const QString &pfad);
