// "bgMusic": a bright pop loop in C major at 120 bpm, eight bars of
// C - Am - F - G twice. Four-on-the-floor-ish drums (kick on 1 and 3, snare on
// 2 and 4, eighth-note hats), a plucked bass in eighths, off-beat chord stabs
// over a soft pad, and a simple whistleable square-wave lead with a dotted
// echo. Everything that rings past the last bar is folded back onto the first,
// so the loop has no seam.
#include "tools/sfxgen/Music.h"

#include "tools/sfxgen/Voices.h"

#include <cmath>

namespace sfx {

namespace {

constexpr float BEAT = 0.5f;     ///< seconds per beat at 120 bpm
constexpr float BAR = 4 * BEAT;  ///< seconds per 4/4 bar

struct Note {
    float beat, length, midi;
};

Buf kick() {
    return thump(150, 50, 0.03f, 0.12f, 0.4f);
}

Buf snare(Rng& r) {
    Buf b = burst(0.25f, 1800, 0.6f, 0.001f, 0.06f, r);
    Buf body = tone(0.2f, [](float t) { return 200.0f - 40.0f * std::min(1.0f, t / 0.05f); });
    envelope(body, [](float t) { return attackDecay(t, 0.001f, 0.05f); });
    mix(b, body, 0, 0.6f);
    return b;
}

Buf hat(Rng& r, float tau) {
    Buf b = noise(tau * 5, r);
    filter(b, Biquad::HighPass, 7000);
    envelope(b, [tau](float t) { return attackDecay(t, 0.0005f, tau); });
    return b;
}

Buf bassNote(float hz, float seconds) {
    Buf b = tone(seconds, hz, Wave::Saw);
    mix(b, tone(seconds, hz, Wave::Triangle), 0, 1.0f);
    sweep(
        b, Biquad::LowPass, [](float t) { return 300.0f + 900.0f * std::exp(-t / 0.06f); }, 1.2f);
    envelope(b,
             [seconds](float t) { return attackDecay(t, 0.004f, 0.18f) * attackRelease(t, 0.001f, 0.03f, seconds); });
    return b;
}

Buf stab(const float (&chord)[3]) {
    Buf b;
    for (float n : chord) mix(b, tone(0.16f, midi(n), Wave::Square), 0, 0.33f);
    filter(b, Biquad::LowPass, 2500);
    envelope(b, [](float t) { return attackDecay(t, 0.002f, 0.05f) * attackRelease(t, 0.001f, 0.02f, 0.16f); });
    return b;
}

Buf pad(const float (&chord)[3], float seconds) {
    Buf b;
    for (float n : chord) {
        mix(b, tone(seconds, midi(n), Wave::Saw), 0, 0.3f);
        mix(b, tone(seconds, midi(n) * 1.005f, Wave::Saw), 0, 0.3f);
    }
    filter(b, Biquad::LowPass, 900);
    envelope(b, [seconds](float t) { return attackRelease(t, 0.15f, 0.2f, seconds); });
    return b;
}

Buf leadNote(float hz, float seconds) {
    auto f = [hz](float t) { return hz * (1.0f + (t > 0.12f ? 0.005f * std::sin(TWO_PI * 5.5f * t) : 0.0f)); };
    Buf b = tone(seconds + 0.08f, f, Wave::Square);
    mix(b, tone(seconds + 0.08f, f, Wave::Triangle), 0, 1.0f);
    filter(b, Biquad::LowPass, 3500);
    envelope(b, [seconds](float t) {
        const float body = t < 0.01f ? t / 0.01f : 0.7f + 0.3f * std::exp(-(t - 0.01f) / 0.08f);
        return body * attackRelease(t, 0.001f, 0.06f, seconds + 0.08f);
    });
    return b;
}

}  // namespace

Buf backgroundMusic(Rng& r) {
    // Chords (triads near middle C) and bass roots of the eight bars.
    const float chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const float roots[4] = {36, 33, 29, 31};
    const Note melody[] = {
        // bars 1-4
        {0, 1, 76},
        {1, .5f, 79},
        {1.5f, .5f, 76},
        {2, .5f, 74},
        {2.5f, 1.5f, 72},
        {4, .5f, 72},
        {4.5f, .5f, 74},
        {5, 1, 76},
        {6, 1, 69},
        {7, 1, 72},
        {8, .5f, 69},
        {8.5f, .5f, 72},
        {9, 1, 77},
        {10, .5f, 76},
        {10.5f, .5f, 74},
        {11, 1, 72},
        {12, 1.5f, 74},
        {13.5f, .5f, 71},
        {14, 1.5f, 67},
        // bars 5-8
        {16, 1, 76},
        {17, .5f, 79},
        {17.5f, .5f, 81},
        {18, .5f, 79},
        {18.5f, 1.5f, 76},
        {20, .5f, 76},
        {20.5f, .5f, 74},
        {21, 1, 72},
        {22, 1, 76},
        {23, 1, 81},
        {24, .5f, 81},
        {24.5f, .5f, 79},
        {25, 1, 77},
        {26, .5f, 81},
        {26.5f, .5f, 79},
        {27, 1, 77},
        {28, 1, 79},
        {29, .5f, 77},
        {29.5f, .5f, 74},
        {30, 1, 71},
        {31, 1, 74},
    };

    Buf drums, bass, keys, lead;
    const Buf k = kick(), s = snare(r);
    for (int bar = 0; bar < 8; ++bar) {
        const float t0 = bar * BAR;
        const int c = bar % 4;
        for (int beat = 0; beat < 4; ++beat) {
            const float t = t0 + beat * BEAT;
            if (beat % 2 == 0) mix(drums, k, t, 0.9f);
            if (beat % 2 == 1) mix(drums, s, t, 0.5f);
            mix(drums, hat(r, 0.025f), t, 0.12f);
            const bool open = (bar % 4 == 3) && beat == 3;
            mix(drums, hat(r, open ? 0.15f : 0.03f), t + BEAT / 2, open ? 0.2f : 0.18f);
            mix(keys, stab(chords[c]), t + BEAT / 2, 0.25f);
        }
        if (bar % 2 == 1) mix(drums, k, t0 + 2.5f * BEAT, 0.6f);  // a push into the next bar
        mix(keys, pad(chords[c], BAR), t0, 0.15f);
        const float pattern[8] = {0, 0, 12, 0, 0, 0, 12, 7};
        for (int e = 0; e < 8; ++e)
            mix(bass, bassNote(midi(roots[c] + 12 + pattern[e]), BEAT / 2 * 0.9f), t0 + e * BEAT / 2, 0.5f);
    }
    for (const Note& n : melody) mix(lead, leadNote(midi(n.midi), n.length * BEAT * 0.92f), n.beat * BEAT, 0.35f);
    // A dotted-eighth echo on the lead.
    Buf echo = lead;
    filter(echo, Biquad::LowPass, 2000);
    mix(lead, echo, 0.75f * BEAT, 0.25f);

    Buf out = drums;
    mix(out, bass, 0, 1.0f);
    mix(out, keys, 0, 1.0f);
    mix(out, lead, 0, 1.0f);
    reverb(out, 0.45f, 0.5f, 0.12f, 1.0f);

    // Fold everything past the loop's end back onto its start.
    const size_t n = frames(MUSIC_LOOP_SECONDS);
    for (size_t i = n; i < out.size(); ++i) out[i % n] += out[i];
    out.resize(n);
    double mean = 0;  // exact DC removal keeps the seam: a filter would start from rest
    for (float v : out) mean += v;
    mean /= static_cast<double>(n);
    for (float& v : out) v -= static_cast<float>(mean);
    saturate(out, 1.2f);
    return out;
}

}  // namespace sfx
