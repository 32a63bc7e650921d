#pragma once
// The kick scene's pictures, made in code: the four grass looks, the net,
// the crowd, the advertising boards, the ball's panels and the soft shadow.

#include <memory>

namespace eng {
class Texture;
}

/** Procedural textures (each made once and shared). */
class KickArt {
public:
    /** Metres of pitch one grass texture repeat covers (two mown stripes). */
    static constexpr float GRASS_REPEAT = 11.0f;
    /** Grass look 1..4 (mown stripes across, checks, fine stripes, stripes along the pitch). */
    static std::shared_ptr<eng::Texture> grass(int look);
    /** Darker grass beyond the lines. */
    static std::shared_ptr<eng::Texture> surround();
    static std::shared_ptr<eng::Texture> net();
    static std::shared_ptr<eng::Texture> crowd();
    static std::shared_ptr<eng::Texture> boards();
    static std::shared_ptr<eng::Texture> ball();
    /** Black in the middle fading to clear. */
    static std::shared_ptr<eng::Texture> shadow();
};
