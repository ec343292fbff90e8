// SPDX-FileCopyrightText: 2026 Wissolant contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The splash window's jingle: ten bars of a bright C-major tune over bass,
// soft chords and a light drum kit, closing on a long C chord.

#include "bildtafel.h"
#include "saatzufall.h"

#include <QtCore/QByteArray>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int rate = 22050;
constexpr int samples = 503589;  // 22.8 seconds of sample data
constexpr double schlag = 0.5;   // one beat at 120 beats per minute
constexpr double beginn = 0.12;  // a breath of silence before the first note

double frequenz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Ton
{
    double beat;   // start, in beats from the beginning
    double dauer;  // length in beats
    int midi;
};

class Mischpult
{
public:
    Mischpult() : spur(samples, 0.0) {}

    // A tone with attack, decay to a sustain level and release after its length.
    template<typename Welle>
    void ton(double start, double dauer, double freq, double laut, double anschlag, double abklingen, double halten,
             double loslassen, Welle welle)
    {
        const int von = std::max(0, int(start * rate));
        const int bis = std::min(samples, int((start + dauer + loslassen) * rate));
        double phase = 0;
        for (int i = von; i < bis; ++i) {
            const double t = double(i) / rate - start;
            double h;
            if (t < anschlag)
                h = t / anschlag;
            else if (t < anschlag + abklingen)
                h = 1.0 - (1.0 - halten) * (t - anschlag) / abklingen;
            else
                h = halten;
            if (t > dauer)
                h *= std::max(0.0, 1.0 - (t - dauer) / loslassen);
            phase += freq / rate;
            spur[size_t(i)] += laut * h * welle(phase, t);
        }
    }

    void rauschen(double start, double dauer, double laut, double hell, Zufall &z)
    {
        const int von = std::max(0, int(start * rate));
        const int bis = std::min(samples, int((start + dauer) * rate));
        double tief = 0, vorher = 0;
        for (int i = von; i < bis; ++i) {
            const double t = double(i) / rate - start;
            const double n = z.zwischen(-1, 1);
            tief += (n - tief) * 0.3;
            // `hell` mixes from a dull rumble (0) to a hiss (1)
            const double hoch = n - vorher;
            vorher = n;
            const double s = tief * (1.0 - hell) + hoch * 0.5 * hell;
            spur[size_t(i)] += laut * s * std::exp(-t / (dauer * 0.3));
        }
    }

    void trommel(double start, double laut)
    {
        const int von = int(start * rate);
        const int bis = std::min(samples, von + int(0.25 * rate));
        double phase = 0;
        for (int i = von; i < bis; ++i) {
            const double t = double(i) / rate - start;
            const double f = 50.0 + 110.0 * std::exp(-t * 30.0); // falling pitch
            phase += f / rate;
            spur[size_t(i)] += laut * std::sin(2 * M_PI * phase) * std::exp(-t * 14.0);
        }
    }

    std::vector<double> spur;
};

double sinus(double phase) { return std::sin(2 * M_PI * phase); }

double dreieck(double phase)
{
    const double x = phase - std::floor(phase);
    return x < 0.5 ? 4 * x - 1 : 3 - 4 * x;
}

// A few odd harmonics: a soft clarinet-like tone for the melody.
double floete(double phase, double t)
{
    const double vibrato = 0.004 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t * 3);
    const double p = phase * (1 + vibrato);
    return 0.7 * sinus(p) + 0.2 * sinus(3 * p) + 0.08 * sinus(5 * p) + 0.12 * sinus(2 * p);
}

double pad(double phase)
{
    return 0.6 * sinus(phase) + 0.25 * sinus(2 * phase) + 0.12 * sinus(3 * phase) + 0.05 * sinus(4 * phase);
}

double sek(double beat) { return beginn + beat * schlag; }

} // namespace

QByteArray intromusik()
{
    // melody: (beat, length, note)
    const std::vector<Ton> melodie = {
        {0, 1, 76}, {1, 1, 79}, {2, 1, 84}, {3, 1, 79},                                     // C
        {4, 1.5, 81}, {5.5, 0.5, 79}, {6, 2, 76},                                           // Am
        {8, 1, 77}, {9, 1, 81}, {10, 1, 84}, {11, 1, 81},                                   // F
        {12, 1.5, 83}, {13.5, 0.5, 81}, {14, 2, 79},                                        // G
        {16, 0.5, 76}, {16.5, 0.5, 77}, {17, 1, 79}, {18, 0.5, 76}, {18.5, 0.5, 77}, {19, 1, 79}, // C
        {20, 1, 81}, {21, 1, 84}, {22, 1, 83}, {23, 1, 81},                                 // Am
        {24, 1, 81}, {25, 1, 77}, {26, 1, 79}, {27, 1, 74},                                 // F G
        {28, 2, 76}, {30, 2, 72},                                                           // C
        {32, 1, 84}, {33, 0.5, 81}, {33.5, 0.5, 84}, {34, 1, 86}, {35, 1, 84},              // F
        {36, 1, 83}, {37, 0.5, 79}, {37.5, 0.5, 81}, {38, 1, 83}, {39, 1, 86},              // G7
        {40, 5, 84},                                                                        // C
    };
    // harmony: one chord per half bar or bar, as root note (bass octave) and chord tones
    struct Akkord { double beat, dauer; int bass; std::vector<int> toene; };
    const std::vector<Akkord> akkorde = {
        {0, 4, 48, {60, 64, 67}},  {4, 4, 45, {57, 60, 64}},  {8, 4, 41, {57, 60, 65}},  {12, 4, 43, {55, 59, 62}},
        {16, 4, 48, {60, 64, 67}}, {20, 4, 45, {57, 60, 64}}, {24, 2, 41, {57, 60, 65}}, {26, 2, 43, {55, 59, 62}},
        {28, 4, 48, {60, 64, 67}}, {32, 4, 41, {57, 60, 65}}, {36, 4, 43, {55, 59, 62, 65}},
    };

    Mischpult m;
    Zufall z(QStringLiteral("intro.wav"));

    for (const Ton &t : melodie) {
        const bool letzter = t.beat >= 40;
        m.ton(sek(t.beat), t.dauer * schlag * 0.92, frequenz(t.midi), 0.34, 0.015, 0.12, letzter ? 0.8 : 0.65,
              letzter ? 1.2 : 0.08, floete);
        // a quiet echo an octave below thickens the tune
        m.ton(sek(t.beat), t.dauer * schlag * 0.9, frequenz(t.midi - 12), 0.08, 0.02, 0.1, 0.6, letzter ? 1.2 : 0.08,
              [](double p, double) { return dreieck(p); });
    }
    for (const Akkord &a : akkorde) {
        for (int n : a.toene)
            m.ton(sek(a.beat), a.dauer * schlag - 0.05, frequenz(n), 0.06, 0.08, 0.3, 0.7, 0.15,
                  [](double p, double) { return pad(p); });
        // bass walks root, octave, fifth, octave on the beats
        const int muster[4] = {0, 12, 7, 12};
        for (int k = 0; k < int(a.dauer); ++k)
            m.ton(sek(a.beat + k), schlag * 0.8, frequenz(a.bass + muster[k % 4] - 12), 0.26, 0.01, 0.15, 0.5, 0.06,
                  [](double p, double) { return 0.8 * sinus(p) + 0.2 * dreieck(p); });
        // arpeggio in eighths, quietly
        for (int k = 0; k < int(a.dauer * 2); ++k) {
            const int n = a.toene[size_t(k) % a.toene.size()] + 12;
            m.ton(sek(a.beat + k * 0.5), schlag * 0.35, frequenz(n), 0.05, 0.005, 0.1, 0.3, 0.05,
                  [](double p, double) { return dreieck(p); });
        }
    }
    // drums for the ten bars
    for (int beat = 0; beat < 40; ++beat) {
        if (beat % 2 == 0)
            m.trommel(sek(beat), 0.45);
        else
            m.rauschen(sek(beat), 0.18, 0.22, 0.35, z);
        for (int h = 0; h < 2; ++h)
            m.rauschen(sek(beat + h * 0.5), 0.05, h ? 0.06 : 0.09, 1.0, z);
    }
    // a fill into the last chord
    for (double b : {39.0, 39.25, 39.5, 39.75})
        m.rauschen(sek(b), 0.12, 0.12 + 0.04 * (b - 39) * 4, 0.3, z);
    // final chord: full C major with bass, cymbal and kick, ringing out
    m.trommel(sek(40), 0.55);
    m.rauschen(sek(40), 2.5, 0.12, 0.9, z);
    for (int n : {48, 55, 60, 64, 67, 72})
        m.ton(sek(40), 2.4, frequenz(n), n < 50 ? 0.2 : 0.07, 0.02, 0.4, 0.75, 2.0,
              [](double p, double) { return pad(p); });

    // the clip ends in silence: fade the last 0.4 s
    const int ausblenden = int(0.4 * rate);
    for (int i = 0; i < ausblenden; ++i)
        m.spur[size_t(samples - 1 - i)] *= double(i) / ausblenden;

    double spitze = 0;
    for (double v : m.spur)
        spitze = std::max(spitze, std::abs(v));
    const double verstaerkung = spitze > 0 ? 0.92 / spitze : 1.0;

    QByteArray daten(samples, char(128));
    for (int i = 0; i < samples; ++i) {
        const int v = int(std::lround(128.0 + 127.0 * m.spur[size_t(i)] * verstaerkung));
        daten[i] = char(std::clamp(v, 0, 255));
    }

    // RIFF WAVE, PCM mono 8 bit; the odd data chunk gets its pad byte
    auto le32 = [](QByteArray &b, quint32 v) {
        char x[4];
        qToLittleEndian(v, x);
        b.append(x, 4);
    };
    auto le16 = [](QByteArray &b, quint16 v) {
        char x[2];
        qToLittleEndian(v, x);
        b.append(x, 2);
    };
    const quint32 fuell = samples % 2;
    QByteArray wav;
    wav.append("RIFF", 4);
    le32(wav, 4 + (8 + 16) + (8 + samples + fuell));
    wav.append("WAVE", 4);
    wav.append("fmt ", 4);
    le32(wav, 16);
    le16(wav, 1);           // PCM
    le16(wav, 1);           // mono
    le32(wav, rate);
    le32(wav, rate);        // bytes per second
    le16(wav, 1);           // block align
    le16(wav, 8);           // bits per sample
    wav.append("data", 4);
    le32(wav, samples);
    wav.append(daten);
    if (fuell)
        wav.append(char(0));
    return wav;
}
