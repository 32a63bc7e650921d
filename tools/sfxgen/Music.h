#pragma once
// The background music: a short, upbeat loop.

#include "tools/sfxgen/Synth.h"

namespace sfx {

/** Length of the music loop in seconds (8 bars at 120 beats per minute). */
constexpr float MUSIC_LOOP_SECONDS = 16.0f;

/** Renders the loop; its last sample runs straight on into its first. */
Buf backgroundMusic(Rng& rng);

}  // namespace sfx
