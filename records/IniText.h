// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The settings file as text: its lines, how they end, and the encoding the
// bytes came in, so that a write gives the file back the way it was found.
namespace ini {

enum class Kodierung {
    Utf8, // also for files in code page 1252 without a mark: they are rewritten as UTF-8
    Utf8MitMarke, // EF BB BF, whether the rest was UTF-8 or code page 1252
    Utf16Le, // FF FE
    Utf16Be, // FE FF
};

struct Text
{
    QStringList zeilen;
    QString zeilenende = QStringLiteral("\r\n");
    Kodierung kodierung = Kodierung::Utf8;
};

// Decodes file bytes: UTF-16 after its byte-order mark; otherwise UTF-8 when
// the bytes after an optional UTF-8 mark are valid UTF-8, else code page 1252.
Text zerlege(const QByteArray &bytes);

// The bytes of `text` in its own encoding, every line ended.
QByteArray baue(const Text &text);

// Blank space around lines, names and values: what `QString::trimmed` drops
// among ASCII, and Ctrl-Z (0x1A), the end mark some editors leave behind.
bool istLeer(QChar c);
QString stutze(QStringView s);

// The value of `schluessel` in `abschnitt` as stored (unquoted, trimmed), or
// a null string when the section or key is missing.
QString wert(const Text &text, const QString &abschnitt, const QString &schluessel);

// Sets `schluessel` in `abschnitt` to `wert`: the key's first line is
// rewritten, or a new line goes after the section's last non-blank line, or
// the section is added at the end.
void setze(Text &text, const QString &abschnitt, const QString &schluessel, const QString &wert);

} // namespace ini
