#pragma once
// Pictures made in code for the kick scene's HUD and the kit icons: every
// pixel is shaded by a function of its position, four samples a pixel so
// edges come out smooth. Coordinates are pixels from the top-left corner
// with y down, as pictures are usually designed. A picture the scene does not
// show at once is painted later, off the main thread: its texture is handed out
// at once and its pixels go in when it is first read or drawn.

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class Texture;
}

namespace art {

/** A straight-alpha colour for a point of the picture (clear outside every shape). */
using Shader = std::function<eng::Color(eng::Vec2)>;

/** A w × h texture shaded with 2 × 2 samples a pixel (bilinear, clamped). */
std::shared_ptr<eng::Texture> shade(int w, int h, const Shader& shader, const char* name);

/** shade's picture painted off the main thread, in bands of rows side by side: the texture comes at
 *  once, of its size, its pixels pending until they are first read or drawn (Texture::setPending),
 *  which waits for the painting if it is not done. The pixels are those shade paints. The shader
 *  runs on other threads: it must read only what it owns (capture by value) or what never changes. */
std::shared_ptr<eng::Texture> shadeLater(int w, int h, Shader shader, const char* name);
/** The same for a picture of any making: paint runs on another thread, under the same rule, and
 *  returns a w × h texture whose pixels become the handed-out texture's. */
std::shared_ptr<eng::Texture> paintLater(int w, int h, std::function<std::shared_ptr<eng::Texture>()> paint,
                                         const char* name);

/** Colour b over colour a (straight alpha). */
eng::Color over(const eng::Color& a, const eng::Color& b);

/** Inside a polygon given in order (even-odd rule). */
bool insidePolygon(eng::Vec2 p, const std::vector<eng::Vec2>& pts);
/** A classic football seen face on, for a point q in ball radii from its centre: a dark pentagon in
 *  the middle, seams to the rim and dark caps between them; clear outside the ball. */
eng::Color ballAt(eng::Vec2 q);
/** Distance from p to the segment a-b. */
float segmentDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b);

}  // namespace art
