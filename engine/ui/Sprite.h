#pragma once
// A sprite: a part of a texture, with a 9-slice border (the corners keep
// their size when the image stretches) and a pixels-per-unit scale that says
// how large the border is in canvas units.

#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>

namespace eng {
class Texture;
}

namespace eng::ui {

/** A picture for UI images. */
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;                ///< the part of the texture, pixels
    Vec4 border;              ///< 9-slice insets, pixels: left, bottom, right, top
    float pixelsPerUnit = 1;  ///< texture pixels per canvas unit
    std::string name;

    /** The whole texture as a sprite. */
    static std::shared_ptr<Sprite> fromTexture(std::shared_ptr<Texture> t, Vec4 border = {}, float pixelsPerUnit = 1);
    /** Size in canvas units. */
    Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    /** Texture coordinates of a point of the sprite given in pixels from its lower-left corner. */
    Vec2 uvAt(float px, float py) const;
};

}  // namespace eng::ui
