#pragma once
// Pictures of the kick input drawn in code: the close-up ball, rings for
// markers and circles, the arrow head, the panel's backdrop.

#include <memory>

namespace eng {
class Texture;
}

/** Code-drawn textures of the kick input (made once, shared). */
class KickInputArt {
public:
    /** A football seen flat on: white panels, black pentagons, shading and a dark rim (256 px). */
    static std::shared_ptr<eng::Texture> closeBall();
    /** A soft-edged ring (128 px). */
    static std::shared_ptr<eng::Texture> ring();
    /** A downward arrow with a dark outline (64 px), for markers over players. */
    static std::shared_ptr<eng::Texture> arrowDown();
    /** The panel's backdrop: a stand in the dusk over a strip of grass (256 x 128 px). */
    static std::shared_ptr<eng::Texture> backdrop();
};
