#pragma once
// The game's 50 sound effects, each a recipe made from the synthesiser's voices.

#include "tools/sfxgen/Synth.h"

#include <string>
#include <vector>

namespace sfx {

/** One effect: its file name (the sound service's field name), its target peak and its recipe. */
struct Effect {
    std::string name;
    float peak;  ///< normalised peak (0..1); quieter for UI sounds, louder for the match
    Buf (*make)(Rng&);
};

/** Ball, referee, crowd and match sounds. */
void addMatchEffects(std::vector<Effect>& out);
/** Menu, reward and progression sounds. */
void addUiEffects(std::vector<Effect>& out);

}  // namespace sfx
