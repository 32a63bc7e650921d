#pragma once
// Sprites and billboards in the 3D world: a textured rectangle that lies in
// its object's xy plane, or turns to face the camera (markers over players,
// flags, crowd cards).

#include "engine/math/Geometry.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace eng {

class Texture;

/** How a sprite turns. */
enum class BillboardMode {
    None,      ///< in the object's xy plane, seen from -z
    Face,      ///< always faces the camera
    Vertical,  ///< faces the camera but stays upright (turns about y only)
};

/** A textured rectangle in the world. */
class SpriteRenderer : public Drawable {
public:
    std::shared_ptr<Texture> texture;  ///< null: plain colour
    Rect uvRect{0, 0, 1, 1};           ///< the part of the texture shown
    Color color = Color::white();
    Vec2 size{1, 1};         ///< metres (scaled by the object's scale)
    Vec2 pivot{0.5f, 0.5f};  ///< 0..1 across the rectangle
    BillboardMode billboard = BillboardMode::None;
    bool flipX = false;
    bool additive = false;  ///< glow instead of alpha blending

    void collect(const Camera& cam, std::vector<DrawItem>& out) override;

private:
    Mesh quad_;
    std::shared_ptr<Material> mat_;
    const Texture* matTexture_ = nullptr;
    bool matAdditive_ = false;
};

/** A soft dark dot on the ground under an object; it shrinks and fades as the object rises. */
class BlobShadow : public Drawable {
public:
    float size = 0.6f;        ///< diameter on the ground at height 0, metres
    float groundY = 0.0f;     ///< height of the ground, metres
    float fadeHeight = 4.0f;  ///< height at which the dot has faded out, metres
    float maxAlpha = 0.45f;   ///< darkness at height 0 (0..1)
    float minScale = 0.45f;   ///< size factor as the height reaches fadeHeight (0..1)
    /** Alpha and size factor at a height above the ground, each within 0..1. */
    static Vec2 alphaAndScaleAt(float height, float fadeHeight, float maxAlpha, float minScale);

    void collect(const Camera& cam, std::vector<DrawItem>& out) override;

private:
    Mat4 model_;
};

}  // namespace eng
