/*
 * Creates mono buffers with oscillators and noise, then shapes, layers and measures them. Time is
 * the sample index divided by RATE and restarts at zero for each buffer, so curves and envelopes
 * are relative to the sound's own start. Most operations work in place; mix and reverb can
 * lengthen a buffer, and trimTail can shorten one. Filters, removeDc and reverb start from rest on
 * every call, so processing a sound in pieces differs from processing it whole.
 */
#include "tools/sfxgen/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sfx {

size_t frames(float seconds) {
    // Rounds to the nearest sample and treats negative times as zero: 0.005 s is 110.25 samples
    // and gives 110.
    return static_cast<size_t>(std::max(0.0f, seconds) * RATE + 0.5f);
}

Buf silence(float seconds) {
    return Buf(frames(seconds), 0.0f);
}

float midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

namespace {
/** polyBLEP residual for a discontinuity at phase 0 (t in 0..1, dt the phase step). */
float blep(float t, float dt) {
    // Just after the jump the correction runs from -1 to 0, just before it from 0 to 1. With dt at
    // 0 neither branch is taken, so there is no division by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}
}  // namespace

Buf tone(float seconds, const Curve& freq, Wave wave, float phase) {
    Buf b(frames(seconds));
    float p = phase - std::floor(phase);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        // Capping the step below half a cycle keeps the pitch under the Nyquist limit, and the
        // lower bound stops the phase running backwards.
        const float dt = std::clamp(freq(t) / RATE, 0.0f, 0.49f);
        float v = 0;
        switch (wave) {
            case Wave::Sine:
                v = std::sin(TWO_PI * p);
                break;
            case Wave::Saw:
                // Both sides of the wrap meet at 0: just before it 1 - 1, and at phase 0, -1 + 1.
                v = 2.0f * p - 1.0f - blep(p, dt);
                break;
            case Wave::Triangle:
                v = 4.0f * std::fabs(p - 0.5f) - 1.0f;
                break;  // harmonics fall fast: no aliasing to fix
            case Wave::Square: {
                float q = p + 0.5f;
                q -= std::floor(q);
                // The square rises at phase 0 and falls at 0.5. q is the phase measured from the
                // falling edge, hence the opposite sign.
                v = (p < 0.5f ? 1.0f : -1.0f) + blep(p, dt) - blep(q, dt);
                break;
            }
        }
        b[i] = v;
        // Phase is accumulated rather than computed from t, so a changing frequency bends the
        // pitch without a jump in the wave.
        p += dt;
        p -= std::floor(p);
    }
    return b;
}

Buf tone(float seconds, float hz, Wave wave) {
    return tone(
        seconds, [hz](float) { return hz; }, wave);
}

Buf noise(float seconds, Rng& rng, Noise colour) {
    Buf b(frames(seconds));
    float p0 = 0, p1 = 0, p2 = 0, p3 = 0, p4 = 0, p5 = 0, p6 = 0, brown = 0;
    for (float& s : b) {
        // One draw per sample whatever the colour, so switching colour leaves later random choices
        // unchanged.
        const float w = rng.bi();
        switch (colour) {
            case Noise::White:
                s = w;
                break;
            case Noise::Pink:  // Paul Kellet's refined filter
                p0 = 0.99886f * p0 + w * 0.0555179f;
                p1 = 0.99332f * p1 + w * 0.0750759f;
                p2 = 0.96900f * p2 + w * 0.1538520f;
                p3 = 0.86650f * p3 + w * 0.3104856f;
                p4 = 0.55000f * p4 + w * 0.5329522f;
                p5 = -0.7616f * p5 - w * 0.0168980f;
                s = (p0 + p1 + p2 + p3 + p4 + p5 + p6 + w * 0.5362f) * 0.11f;
                // Updated after the sum on purpose: p6 contributes the previous sample's noise.
                p6 = w * 0.115926f;
                break;
            case Noise::Brown:
                // A leaky running sum: the division pulls it back towards zero and keeps it within
                // -1..1.
                brown = (brown + 0.02f * w) / 1.02f;
                s = brown * 3.5f;
                break;
        }
    }
    return b;
}

void envelope(Buf& b, const Curve& env) {
    for (size_t i = 0; i < b.size(); ++i) b[i] *= env(static_cast<float>(i) / RATE);
}

float attackDecay(float t, float a, float tau) {
    if (t < a) return a > 0 ? t / a : 1.0f;
    // One tau after the attack the level is about 0.37, after two about 0.14.
    return std::exp(-(t - a) / tau);
}

float attackRelease(float t, float a, float r, float length) {
    if (t < a) return t / a;
    // The clamp holds the level at zero for any t past length.
    if (t > length - r) return std::max(0.0f, (length - t) / r);
    return 1.0f;
}

// Computes coefficients only and leaves z1 and z2 alone. q must be above zero because it divides;
// gainDb matters only for Peak.
void Biquad::set(Kind k, float hz, float q, float gainDb) {
    hz = std::clamp(hz, 10.0f, RATE * 0.45f);
    const float w = TWO_PI * hz / RATE;
    const float cw = std::cos(w), sw = std::sin(w);
    const float alpha = sw / (2.0f * q);
    float a0 = 1;
    switch (k) {
        case LowPass:
            b0 = (1 - cw) / 2;
            b1 = 1 - cw;
            b2 = (1 - cw) / 2;
            a0 = 1 + alpha;
            a1 = -2 * cw;
            a2 = 1 - alpha;
            break;
        case HighPass:
            b0 = (1 + cw) / 2;
            b1 = -(1 + cw);
            b2 = (1 + cw) / 2;
            a0 = 1 + alpha;
            a1 = -2 * cw;
            a2 = 1 - alpha;
            break;
        case BandPass:  // constant 0 dB peak gain
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            a0 = 1 + alpha;
            a1 = -2 * cw;
            a2 = 1 - alpha;
            break;
        case Peak: {
            // The gain at the centre is A squared, hence 40 rather than 20: 6 dB gives A of about
            // 1.41 and a gain of about 2.
            const float A = std::pow(10.0f, gainDb / 40.0f);
            b0 = 1 + alpha * A;
            b1 = -2 * cw;
            b2 = 1 - alpha * A;
            a0 = 1 + alpha / A;
            a1 = -2 * cw;
            a2 = 1 - alpha / A;
            break;
        }
    }
    // process() assumes a leading coefficient of 1, so the others are divided by a0.
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
    a1 /= a0;
    a2 /= a0;
}

void filter(Buf& b, Biquad::Kind kind, float hz, float q, float gainDb) {
    Biquad f;
    f.set(kind, hz, q, gainDb);
    for (float& s : b) s = f.process(s);
}

void sweep(Buf& b, Biquad::Kind kind, const Curve& hz, float q) {
    Biquad f;
    for (size_t i = 0; i < b.size(); ++i) {
        // Sample 0 is included, so the coefficients are set before the first sample is filtered.
        // After that they change about every 0.7 ms, which saves trigonometry per sample.
        if (i % 16 == 0) {
            // Keep the state, change only the coefficients.
            const float z1 = f.z1, z2 = f.z2;
            f.set(kind, hz(static_cast<float>(i) / RATE), q);
            f.z1 = z1;
            f.z2 = z2;
        }
        b[i] = f.process(b[i]);
    }
}

void mix(Buf& dst, const Buf& src, float at, float gain) {
    const size_t off = frames(at);
    // dst never shrinks here, so callers needing an exact length must resize afterwards. Mixing
    // into an empty buffer gives a scaled copy.
    if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[off + i] += src[i] * gain;
}

void scale(Buf& b, float g) {
    for (float& s : b) s *= g;
}

float peakOf(const Buf& b) {
    float p = 0;
    for (float s : b) p = std::max(p, std::fabs(s));
    return p;
}

float rmsOf(const Buf& b) {
    if (b.empty()) return 0;
    // Summed in double so that small squares are not lost in a long buffer's total.
    double e = 0;
    for (float s : b) e += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(e / b.size()));
}

void normalize(Buf& b, float peak) {
    const float p = peakOf(b);
    // A silent buffer stays as it is instead of being divided by zero.
    if (p > 0) scale(b, peak / p);
}

void fadeIn(Buf& b, float seconds) {
    const size_t n = std::min(b.size(), frames(seconds));
    for (size_t i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / n;
}

void fadeOut(Buf& b, float seconds) {
    const size_t n = std::min(b.size(), frames(seconds));
    // Runs backwards from the end, so the very last sample becomes exactly 0.
    for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / n;
}

void removeDc(Buf& b) {
    // One-pole DC blocker (corner ~10 Hz).
    float x1 = 0, y1 = 0;
    const float r = 1.0f - TWO_PI * 10.0f / RATE;
    for (float& s : b) {
        const float y = s - x1 + r * y1;
        x1 = s;
        y1 = y;
        s = y;
    }
}

void saturate(Buf& b, float drive) {
    // Dividing by tanh(drive) maps full scale to full scale while lifting quieter samples: at
    // drive 2, 0.5 becomes about 0.79.
    const float norm = 1.0f / std::tanh(drive);
    for (float& s : b) s = std::tanh(s * drive) * norm;
}

void reverb(Buf& b, float room, float damp, float wet, float tail) {
    // The added zeros must be there before the loop: they are the time in which the delay lines
    // ring out.
    b.resize(b.size() + frames(tail), 0.0f);
    // Freeverb's tunings at 44.1 kHz, scaled to our rate.
    const std::array<int, 4> combLen = {1116, 1188, 1277, 1356};
    const std::array<int, 2> apLen = {556, 441};
    const float k = static_cast<float>(RATE) / 44100.0f;
    std::array<Buf, 4> comb;
    std::array<size_t, 4> ci{};
    std::array<float, 4> store{};
    std::array<Buf, 2> ap;
    std::array<size_t, 2> ai{};
    for (int i = 0; i < 4; ++i) comb[i].assign(static_cast<size_t>(combLen[i] * k), 0.0f);
    for (int i = 0; i < 2; ++i) ap[i].assign(static_cast<size_t>(apLen[i] * k), 0.0f);
    // Stays below 1 for room up to 1, so echoes die away: 0.45 gives 0.826 and 0.85 gives 0.938.
    const float feedback = 0.7f + 0.28f * room;
    for (float& s : b) {
        const float in = s * 0.25f;
        float out = 0;
        for (int i = 0; i < 4; ++i) {
            float y = comb[i][ci[i]];
            // A low-pass inside the feedback loop, so each round trip gets duller. Higher damp
            // darkens the tail faster.
            store[i] = y * (1 - damp) + store[i] * damp;
            comb[i][ci[i]] = in + store[i] * feedback;
            ci[i] = (ci[i] + 1) % comb[i].size();
            out += y;
        }
        for (int i = 0; i < 2; ++i) {
            // The all-pass stages multiply the echoes without favouring particular frequencies,
            // blurring the combs' regular repeats.
            float bo = ap[i][ai[i]];
            ap[i][ai[i]] = out + bo * 0.5f;
            out = bo - out;
            ai[i] = (ai[i] + 1) % ap[i].size();
        }
        s = s + out * wet;
    }
}

void trimTail(Buf& b, float threshold) {
    size_t n = b.size();
    while (n > 0 && std::fabs(b[n - 1]) < threshold) --n;
    // Puts back up to 10 ms after the last loud sample, for the fade below to work on.
    n = std::min(b.size(), n + frames(0.01f));
    b.resize(n);
    fadeOut(b, 0.01f);
}

}  // namespace sfx
