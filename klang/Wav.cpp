// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Wav.h"

#include <cstdint>

namespace {

// Assembles four bytes in little-endian order whatever the host's order; bytes 10 00 00 00 give
// 16. The caller makes sure four bytes are there.
quint32 le32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 le16(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    // The bytes are widened to int before the shift, so bytes 01 02 give 0x0201.
    return quint16(u[0] | u[1] << 8);
}

// Fills *fehler only when a pointer was given, so liesWav's callers may pass null.
std::optional<Wav> abgelehnt(QString *fehler, const QString &grund)
{
    if (fehler)
        *fehler = grund;
    return std::nullopt;
}

} // namespace

std::optional<Wav> liesWav(QByteArrayView datei, QString *fehler)
{
    const char *d = datei.data();
    const qsizetype n = datei.size();
    // The 12-byte RIFF header holds "RIFF", a size that is not used, and "WAVE"; the chunks begin
    // right after it.
    if (n < 12 || QByteArrayView(d, 4) != "RIFF" || QByteArrayView(d + 8, 4) != "WAVE")
        return abgelehnt(fehler, QStringLiteral("keine RIFF/WAVE-Datei"));

    std::optional<WavFormat> format;
    qsizetype datenAnfang = -1;
    qsizetype datenLaenge = 0;
    // The RIFF size field is not trusted: files cut short in transfer keep
    // the old value. The chunks are walked up to the real end instead.
    qsizetype pos = 12;
    // Each chunk starts with an 8-byte header (four-byte id, four-byte size); fewer than 8 bytes
    // left ends the walk.
    while (n - pos >= 8) {
        const QByteArrayView id(d + pos, 4);
        const qsizetype groesse = le32(d + pos + 4);
        const qsizetype inhalt = pos + 8;
        const qsizetype vorhanden = n - inhalt;
        if (id == "fmt ") {
            // Both the declared size and the bytes actually present must cover the 16 bytes read
            // below, at offsets 0 to 15.
            if (groesse < 16 || vorhanden < 16)
                return abgelehnt(fehler, QStringLiteral("fmt-Block zu kurz"));
            const char *f = d + inhalt;
            const int art = le16(f);
            WavFormat w;
            w.kanaele = le16(f + 2);
            const quint32 rate = le32(f + 4);
            const int blockAusrichtung = le16(f + 12);
            w.bitsProAbtastung = le16(f + 14);
            if (art != 1)
                return abgelehnt(fehler, QStringLiteral("kein PCM (Formatkennung %1)").arg(art));
            if (w.kanaele != 1 && w.kanaele != 2)
                return abgelehnt(fehler, QStringLiteral("%1 Kanäle").arg(w.kanaele));
            if (w.bitsProAbtastung != 8 && w.bitsProAbtastung != 16)
                return abgelehnt(fehler, QStringLiteral("%1 Bit je Abtastwert").arg(w.bitsProAbtastung));
            if (rate < 1000 || rate > 384000)
                return abgelehnt(fehler, QStringLiteral("Abtastrate %1").arg(rate));
            w.abtastrate = int(rate);
            // Must equal channels times bytes per sample; 16-bit stereo needs 4.
            if (blockAusrichtung != w.bytesProFrame())
                return abgelehnt(fehler, QStringLiteral("Blockausrichtung %1 passt nicht").arg(blockAusrichtung));
            // A later fmt chunk replaces an earlier one, while only the first data chunk is kept.
            format = w;
        } else if (id == "data" && datenAnfang < 0) {
            datenAnfang = inhalt;
            // A cut-off file keeps what it has: a chunk claiming 1000 bytes with 600 present gives
            // 600.
            datenLaenge = qMin(groesse, vorhanden);
        }
        // A chunk reaching the end or beyond is the last one; this also keeps pos from passing n.
        if (groesse >= vorhanden)
            break;
        // Chunks start on even offsets: an odd-sized one is followed by a pad byte.
        pos = inhalt + groesse + (groesse & 1);
    }
    if (!format)
        return abgelehnt(fehler, QStringLiteral("kein fmt-Block"));
    if (datenAnfang < 0)
        return abgelehnt(fehler, QStringLiteral("kein data-Block"));

    Wav wav;
    wav.format = *format;
    wav.anfang = datenAnfang;
    // A frame cut off by the file's end is not played half.
    wav.laenge = datenLaenge - datenLaenge % format->bytesProFrame();
    return wav;
}
