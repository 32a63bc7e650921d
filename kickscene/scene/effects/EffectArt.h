#pragma once
// The goal effects' pictures, made in code: the letters of the words that
// fly in (gold or red with a dark rim, cut from the game's bold font), the
// cheering crowd in two frames and a confetti piece.

#include "engine/math/Color.h"

#include <memory>
#include <string>

namespace eng {
class Texture;
}

/** The goal effects' textures (each made once, shared). The letters and the crowd are painted off
 *  the main thread: handed out at once, their pixels in by the time they are first drawn or read
 *  (art::paintLater). */
class EffectArt {
public:
    /** Pixel size the letters are cut at. */
    static constexpr int LETTER_PX = 140;
    /** Rim around a letter, pixels. */
    static constexpr int RIM_PX = 7;
    /** A letter of a word with a colour running from top to bottom; null for a space. */
    static std::shared_ptr<eng::Texture> letter(char32_t c, eng::Color top, eng::Color bottom);
    /** The letter's advance to the next one, in the letter texture's pixels. */
    static float advance(char32_t c);
    /** The crowd: arms down (frame 0) or up (frame 1). */
    static const std::shared_ptr<eng::Texture>& crowd(int frame);
    static const std::shared_ptr<eng::Texture>& confetti();
};
