#pragma once
// Numbers that say what a clip sounds like without listening to it.

#include "tools/sfxgen/Synth.h"

namespace sfx {

/** Level, length, envelope and spectrum of one clip. */
struct Stats {
    float seconds = 0;
    float peak = 0, rms = 0;
    float attack = 0;      ///< seconds until the 10 ms envelope first reaches 90 % of its maximum
    float loudestAt = 0;   ///< seconds where the 10 ms envelope is largest
    float dominantHz = 0;  ///< strongest spectral peak around the loudest moment
    float centroidHz = 0;  ///< spectral centre of mass (brightness) around the loudest moment
    float seam = 0;        ///< |last sample - first sample| (matters for loops)
};

Stats analyse(const Buf& b, int rate = RATE);

}  // namespace sfx
