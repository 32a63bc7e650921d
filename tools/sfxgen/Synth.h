#pragma once
// A tiny offline synthesiser: oscillators, noise, envelopes, filters, a
// reverb and mixing helpers, all on mono float buffers at one sample rate.
// Everything is deterministic: noise comes from a seeded generator, never
// from the standard library's distributions.

#include <cstdint>
#include <functional>
#include <vector>

namespace sfx {

/** Sample rate of every generated clip (Hz). */
constexpr int RATE = 22050;
constexpr float PI = 3.14159265358979f;
constexpr float TWO_PI = 2.0f * PI;

using Buf = std::vector<float>;
/** A value over time (seconds from the buffer's start). */
using Curve = std::function<float(float t)>;

/** xorshift32: small, fast, the same on every platform. */
class Rng {
public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
    uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float uni() { return (next() >> 8) * (1.0f / 16777216.0f); }  ///< 0..1
    float bi() { return uni() * 2.0f - 1.0f; }                    ///< -1..1
    float range(float a, float b) { return a + (b - a) * uni(); }

private:
    uint32_t s_;
};

size_t frames(float seconds);
Buf silence(float seconds);
/** The frequency (Hz) of a MIDI note number (69 = A4 = 440 Hz). */
float midi(float note);

enum class Wave { Sine, Triangle, Saw, Square };
/** An oscillator whose frequency follows freq(t); saw and square are band-limited (polyBLEP). */
Buf tone(float seconds, const Curve& freq, Wave wave = Wave::Sine, float phase = 0.0f);
/** A constant-frequency oscillator. */
Buf tone(float seconds, float hz, Wave wave = Wave::Sine);

enum class Noise { White, Pink, Brown };
Buf noise(float seconds, Rng& rng, Noise colour = Noise::White);

// Envelopes (multiply a buffer sample by sample).
void envelope(Buf& b, const Curve& env);
/** Linear attack to 1 over a seconds, then exponential decay with time constant tau. */
float attackDecay(float t, float a, float tau);
/** Linear attack a, hold until the end minus release r, linear release. */
float attackRelease(float t, float a, float r, float length);

/** RBJ biquad filter. */
struct Biquad {
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1 = 0, z2 = 0;
    enum Kind { LowPass, HighPass, BandPass, Peak };
    void set(Kind k, float hz, float q, float gainDb = 0);
    float process(float x) {
        float y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};
void filter(Buf& b, Biquad::Kind kind, float hz, float q = 0.707f, float gainDb = 0);
/** A filter whose frequency follows hz(t) (recomputed every few samples). */
void sweep(Buf& b, Biquad::Kind kind, const Curve& hz, float q = 0.707f);

/** Adds src into dst starting at `at` seconds (dst grows as needed). */
void mix(Buf& dst, const Buf& src, float at = 0.0f, float gain = 1.0f);
void scale(Buf& b, float g);
/** Scales so the largest |sample| is peak. */
void normalize(Buf& b, float peak);
void fadeIn(Buf& b, float seconds);
void fadeOut(Buf& b, float seconds);
void removeDc(Buf& b);
/** Soft saturation (tanh) with a drive factor. */
void saturate(Buf& b, float drive);
/** A small room or stadium: the dry signal plus a Schroeder reverb tail (the buffer grows by tail). */
void reverb(Buf& b, float room, float damp, float wet, float tail);
/** Trims trailing samples below the threshold (keeps a short margin). */
void trimTail(Buf& b, float threshold = 1e-4f);

float peakOf(const Buf& b);
float rmsOf(const Buf& b);

}  // namespace sfx
