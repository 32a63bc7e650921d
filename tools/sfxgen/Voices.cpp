/*
 * Builds finished sounds from the basic oscillators, noise, filters and envelopes. Each voice
 * renders its layers separately, shapes them and mixes them into one buffer, with the overall
 * envelope or clean-up after the layers it must cover. Random details come from the caller's
 * generator, so the order and number of draws are part of the result: adding or moving one changes
 * everything drawn later from the same seed.
 */
#include "tools/sfxgen/Voices.h"

#include <algorithm>
#include <cmath>

namespace sfx {

Buf bell(float hz, float seconds, std::initializer_list<Partial> partials, float tau, Rng& rng) {
    Buf out = silence(seconds);
    for (const Partial& p : partials) {
        const float f = hz * p.ratio;
        // Partials near the Nyquist limit are dropped: at 5000 Hz a ratio of 2 gives 10000, above
        // the 9922.5 limit. A dropped partial also uses no random draw.
        if (f >= RATE * 0.45f) continue;
        Buf t = tone(
            seconds, [f](float) { return f; }, Wave::Sine, rng.uni());
        const float d = tau * p.decay;
        envelope(t, [d](float x) { return attackDecay(x, 0.0015f, d); });
        mix(out, t, 0, p.amp);
    }
    fadeOut(out, std::min(0.05f, seconds / 4));  // a ring cut short must not click
    return out;
}

Buf chime(float hz, float seconds, float tau, Rng& rng) {
    return bell(hz, seconds, {{1, 1, 1}, {2.0f, 0.35f, 0.5f}, {3.0f, 0.12f, 0.3f}, {4.2f, 0.06f, 0.2f}}, tau, rng);
}

Buf thump(float f0, float f1, float drop, float decay, float seconds) {
    // The pitch falls exponentially from f0 towards f1: with 150, 50 and a drop of 0.03 it is
    // about 87 Hz after 30 ms.
    Buf b = tone(seconds, [=](float t) { return f1 + (f0 - f1) * std::exp(-t / drop); });
    envelope(b, [decay](float t) { return attackDecay(t, 0.0015f, decay); });
    fadeOut(b, std::min(0.03f, seconds / 4));
    return b;
}

Buf burst(float seconds, float hz, float q, float a, float tau, Rng& rng, Noise colour) {
    Buf b = noise(seconds, rng, colour);
    // Filtering comes before the envelope, so the filter's own ringing cannot soften the attack or
    // outlast the decay.
    filter(b, Biquad::BandPass, hz, q);
    envelope(b, [a, tau](float t) { return attackDecay(t, a, tau); });
    fadeOut(b, std::min(0.01f, seconds / 4));
    return b;
}

Buf brass(float hz, float seconds, float brightness) {
    auto freq = [hz](float t) {
        // Vibrato waits 0.15 s, leaving the start of the note steady.
        const float vib = t > 0.15f ? 0.006f * std::sin(TWO_PI * 5.5f * t) : 0.0f;
        return hz * (1.0f + vib);
    };
    Buf a = tone(seconds, freq, Wave::Saw);
    // The second saw is 0.4% sharp and starts at another phase, so the pair beats slowly: under
    // once a second at 220 Hz.
    Buf b = tone(
        seconds, [&](float t) { return freq(t) * 1.004f; }, Wave::Saw, 0.3f);
    mix(a, b, 0, 0.7f);
    // The filter opens with the attack and settles, which gives the "blat" of a horn.
    sweep(
        a, Biquad::LowPass,
        [=](float t) {
            // The cutoff follows the note's pitch. With hz 220 and brightness 6 it peaks at 1584
            // Hz after 40 ms and settles near 1056.
            const float env = t < 0.04f ? t / 0.04f : 0.6f + 0.4f * std::exp(-(t - 0.04f) / 0.12f);
            return hz * (1.2f + brightness * env);
        },
        0.9f);
    envelope(a, [seconds](float t) { return attackRelease(t, 0.025f, 0.09f, seconds); });
    return a;
}

Buf whistle(float seconds, Rng& rng) {
    // The pea rattling in the chamber gives a fast trill in pitch and loudness.
    const float base = 2950.0f;
    const float trill = rng.range(26.0f, 31.0f);
    const float phase = rng.uni() * TWO_PI;
    auto f = [=](float t) {
        // The pitch starts 4% low, at about 2832 Hz, and slides up within a few hundredths of a
        // second.
        const float swoop = 0.96f + 0.04f * (1.0f - std::exp(-t / 0.02f));
        const float drift = 1.0f + 0.004f * std::sin(TWO_PI * 1.7f * t);
        return base * swoop * drift * (1.0f + 0.022f * std::sin(TWO_PI * trill * t + phase));
    };
    Buf b = tone(seconds, f, Wave::Sine);
    // Reuses the same curve at twice the frequency, so the overtone follows every wobble exactly
    // an octave up.
    Buf h2 = tone(
        seconds, [&](float t) { return 2.0f * f(t); }, Wave::Sine);
    mix(b, h2, 0, 0.12f);
    Buf breath = noise(seconds, rng);
    filter(breath, Biquad::BandPass, base, 5.0f);
    mix(b, breath, 0, 0.6f);
    Buf hiss = noise(seconds, rng);
    filter(hiss, Biquad::HighPass, 4500.0f);
    mix(b, hiss, 0, 0.025f);
    envelope(b, [=](float t) {
        // Uses the pitch trill's rate and phase, so both move together: loudness dips to 0.7 where
        // the pitch is highest.
        const float am = 1.0f - 0.3f * (0.5f + 0.5f * std::sin(TWO_PI * trill * t + phase));
        return am * attackRelease(t, 0.02f, 0.05f, seconds);
    });
    return b;
}

Buf glitter(float seconds, int pings, float lowHz, Rng& rng) {
    static const float penta[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    Buf out = silence(seconds);
    for (int i = 0; i < pings; ++i) {
        // Table entries are semitones above lowHz: 12 doubles it, and the top entry, 21, gives
        // about 3.36 times.
        const float hz = lowHz * std::pow(2.0f, penta[rng.next() % 10] / 12.0f);
        const float at = rng.range(0.0f, std::max(0.0f, seconds - 0.12f));
        Buf p = tone(0.12f, hz);
        envelope(p, [](float t) { return attackDecay(t, 0.001f, 0.03f); });
        mix(out, p, at, rng.range(0.3f, 1.0f));
    }
    // In clips shorter than 0.12 s a ping overruns the end, so the length is restored.
    out.resize(frames(seconds));
    return out;
}

Buf crowd(float seconds, const CrowdShape& s, Rng& rng) {
    Buf out = silence(seconds);
    const Curve pitch = s.pitch ? s.pitch : [](float) { return 1.0f; };
    for (int v = 0; v < s.voices; ++v) {
        // Spreads voices evenly in musical pitch, not in Hz: between 100 and 400 a draw of 0.5
        // gives 200.
        const float base = s.lowHz * std::pow(s.highHz / s.lowHz, rng.uni());
        const float vibRate = rng.range(4.0f, 7.0f), vibDepth = rng.range(0.01f, 0.03f);
        const float start = rng.range(0.0f, 0.12f);
        const float attack = rng.range(0.04f, 0.2f);
        const float life = rng.range(0.75f, 1.0f) * seconds;  // some voices stop early
        const float vp = rng.uni() * TWO_PI;
        Buf voice = tone(
            seconds, [=](float t) { return base * pitch(t) * (1.0f + vibDepth * std::sin(TWO_PI * vibRate * t + vp)); },
            Wave::Saw, rng.uni());
        // Both filters take the raw voice side by side. In series, the second would mostly see
        // what the first had removed.
        Buf f1 = voice, f2 = voice;
        filter(f1, Biquad::BandPass, s.f1 * rng.range(0.85f, 1.15f), 4.0f);
        filter(f2, Biquad::BandPass, s.f2 * rng.range(0.85f, 1.15f), 5.0f);
        Buf sung = f1;
        mix(sung, f2, 0, 0.6f);
        envelope(sung, [=](float t) {
            if (t < start) return 0.0f;
            const float u = t - start;
            const float in = std::min(1.0f, u / attack);
            // An early stop fades over 0.3 s: in a 2 s clip, a life of 1.5 s reaches silence at
            // 1.8 s.
            const float out = t > life ? std::max(0.0f, 1.0f - (t - life) / 0.3f) : 1.0f;
            return in * out;
        });
        mix(out, sung, 0, rng.range(0.5f, 1.0f));
    }
    // Levelling the voices first makes roar a fixed balance against them, however many voices
    // there are.
    normalize(out, 1.0f);
    Buf bed = noise(seconds, rng, Noise::Pink);
    filter(bed, Biquad::BandPass, 900.0f, 0.5f);
    normalize(bed, 1.0f);
    mix(out, bed, 0, s.roar);
    const int claps = static_cast<int>(s.clapsPerSecond * seconds);
    for (int i = 0; i < claps; ++i) {
        const float at = rng.range(0.15f, std::max(0.2f, seconds - 0.4f));
        Buf c = burst(0.03f, rng.range(1100.0f, 2200.0f), 1.2f, 0.0005f, 0.006f, rng);
        mix(out, c, at, rng.range(0.03f, 0.1f));
    }
    // Late claps can run past the end, so the length is restored before shaping.
    out.resize(frames(seconds));
    envelope(out, s.level);
    filter(out, Biquad::LowPass, s.brightness);
    filter(out, Biquad::HighPass, 120.0f);
    // Placed after the level curve so the echoes ring on when the crowd drops. The result is 0.6 s
    // longer than seconds.
    reverb(out, 0.85f, 0.35f, 0.35f, 0.6f);
    normalize(out, 1.0f);
    saturate(out, 2.0f);  // a stand is a wall of sound: tame the odd peak of many voices in phase
    return out;
}

}  // namespace sfx
