#pragma once
// A picture of a clip for checking it by eye: its waveform above a
// log-frequency spectrogram (40 Hz at the bottom to 11 kHz at the top).

#include "tools/sfxgen/Synth.h"

#include <string>

namespace sfx {

/** Writes the picture as a PNG; false when it cannot be written. */
bool writeSpectrogram(const Buf& b, const std::string& path);

}  // namespace sfx
