#pragma once
// A small anti-aliased vector painter for the pictures the menus draw in code
// (icons, flags, the title screen's art). Shapes are filled through signed
// distances, so their edges are smooth at any size; colours are blended
// "over" what is already painted. Coordinates are pixels with the origin at
// the top-left corner and y pointing down, as pictures are usually designed.

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class Texture;
}

/** An RGBA picture being painted (premultiplied colours in floats). */
class Painter {
public:
    /** A signed distance in pixels: negative inside the shape, positive outside. */
    using Sdf = std::function<float(eng::Vec2)>;

    Painter(int width, int height, eng::Color fill = eng::Color::clear());

    int width() const { return w_; }
    int height() const { return h_; }

    /** Blends a colour over one pixel with a coverage of 0..1. */
    void blend(int x, int y, const eng::Color& c, float coverage);
    /** Adds light to one pixel (additive, keeps its alpha at least as high as the light's). */
    void add(int x, int y, const eng::Color& c, float amount);
    /** The colour of a pixel (straight alpha). */
    eng::Color get(int x, int y) const;

    /** Fills the shape of an SDF within a box (pixels), with an edge softness of feather pixels. */
    void fill(const Sdf& sdf, const eng::Rect& box, const eng::Color& c, float feather = 1.0f);
    /** Paints every pixel of a box through a shader returning a straight-alpha colour. */
    void shade(const eng::Rect& box, const std::function<eng::Color(eng::Vec2)>& shader);

    void circle(eng::Vec2 centre, float radius, const eng::Color& c);
    void ring(eng::Vec2 centre, float radius, float width, const eng::Color& c);
    void roundRect(const eng::Rect& r, float radius, const eng::Color& c);
    /** A filled polygon (any simple polygon, points in order). */
    void polygon(const std::vector<eng::Vec2>& pts, const eng::Color& c);
    /** A line with round ends. */
    void line(eng::Vec2 a, eng::Vec2 b, float width, const eng::Color& c);
    /** An arc of a circle from angle a0 to a1 (degrees, 0 = right, counter-clockwise on screen). */
    void arc(eng::Vec2 centre, float radius, float width, float a0, float a1, const eng::Color& c);
    /** Multiplies every pixel by the coverage of a shape (rounded corners of a whole picture). */
    void mask(const Sdf& sdf, float feather = 1.0f);
    /** A five-pointed star; rotation in degrees (0: a point straight up). */
    void star(eng::Vec2 centre, float outer, float inner, float rotation, const eng::Color& c);

    /** The picture as a texture (bilinear, clamped). */
    std::shared_ptr<eng::Texture> toTexture(const char* name) const;

    // Signed-distance helpers (pixels).
    static float sdCircle(eng::Vec2 p, eng::Vec2 c, float r);
    static float sdRoundRect(eng::Vec2 p, const eng::Rect& r, float radius);
    static float sdSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b);
    static float sdPolygon(eng::Vec2 p, const std::vector<eng::Vec2>& pts);
    /** Bounding box of points grown by a margin. */
    static eng::Rect bounds(const std::vector<eng::Vec2>& pts, float margin);

private:
    int w_, h_;
    std::vector<eng::Color> px_;  ///< premultiplied, row 0 at the top
};
