#pragma once
// Building blocks shared by the effects and the music: struck bells, pitch-dropping
// thumps, filtered noise bursts, brass notes, the referee's pea whistle and a crowd.

#include "tools/sfxgen/Synth.h"

#include <initializer_list>

namespace sfx {

/** One partial of a struck sound: frequency ratio, amplitude, decay relative to the base. */
struct Partial {
    float ratio, amp, decay;
};
/** Additive struck tone: partials of hz, each decaying with tau × its decay. */
Buf bell(float hz, float seconds, std::initializer_list<Partial> partials, float tau, Rng& rng);
/** A plain glockenspiel-like chime at hz. */
Buf chime(float hz, float seconds, float tau, Rng& rng);
/** A sine whose pitch falls from f0 to f1 (time constant drop) with an exponential decay. */
Buf thump(float f0, float f1, float drop, float decay, float seconds);
/** A noise burst through a band-pass: attack a, decay tau. */
Buf burst(float seconds, float hz, float q, float a, float tau, Rng& rng, Noise colour = Noise::White);
/** A bright brass-like note (two detuned saws, a filter that opens with the attack, late vibrato). */
Buf brass(float hz, float seconds, float brightness);
/** A referee's pea whistle blast of the given length. */
Buf whistle(float seconds, Rng& rng);
/** Sparkle: short high pings at random pentatonic pitches. */
Buf glitter(float seconds, int pings, float lowHz, Rng& rng);

/** How a crowd sounds over one reaction. */
struct CrowdShape {
    int voices = 60;
    float lowHz = 160, highHz = 480;  ///< range of the voices' pitches
    float f1 = 700, f2 = 1500;        ///< the vowel (first two formants)
    Curve pitch;                      ///< pitch multiplier over time
    Curve level;                      ///< loudness over time
    float roar = 0.5f;                ///< level of the broadband noise bed
    float clapsPerSecond = 0;
    float brightness = 4000;  ///< final low-pass (Hz)
};
/** A stadium crowd reacting: many formant-filtered voices over a noise bed, with claps, in a big reverb. */
Buf crowd(float seconds, const CrowdShape& shape, Rng& rng);

}  // namespace sfx
