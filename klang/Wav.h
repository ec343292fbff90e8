// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// The shape of a PCM clip: what a sound output needs to be opened for it.
struct WavFormat
{
    int kanaele = 0;        // 1 or 2
    int abtastrate = 0;     // frames per second
    int bitsProAbtastung = 0; // 8 (unsigned) or 16 (signed, little endian)

    int bytesProFrame() const { return kanaele * bitsProAbtastung / 8; }
    qsizetype bytesProSekunde() const { return qsizetype(abtastrate) * bytesProFrame(); }
    friend bool operator==(const WavFormat &, const WavFormat &) = default;
};

// Where the samples sit inside the file's bytes; nothing is copied.
struct Wav
{
    WavFormat format;
    qsizetype anfang = 0; // offset of the first sample byte
    qsizetype laenge = 0; // sample bytes, a whole number of frames
};

// Reads a RIFF/WAVE file's header. Accepts uncompressed PCM, 8-bit unsigned or
// 16-bit signed, mono or stereo. A "data" chunk that claims more bytes than
// the file holds is cut to what is there. Returns nothing for anything else;
// *fehler (if given) then says why.
std::optional<Wav> liesWav(QByteArrayView datei, QString *fehler = nullptr);
