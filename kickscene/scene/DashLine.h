#pragma once
// The dashed line of the aim and run hints ("dashline/DashLine"): a line
// from p1 that fades out towards p2, its dashes running along it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <memory>

namespace eng {
class LineRenderer;
class Material;
class Texture;
}  // namespace eng

/** A scrolling dashed line. */
class DashLine : public eng::Component {
public:
    /** The line's own material, taken at creation. */
    std::shared_ptr<eng::Material> lineRenderMat;
    eng::Weak<eng::LineRenderer> _lineRender;
    /** Dash speed along the line, texture repeats per second. */
    float scrollSpeed = 2;
    float _curretnSpd = 0;
    /** Dashes per metre (times a half and the slant factor). */
    float scaleSize = 5;
    eng::Color startColor = eng::Color::white();
    eng::Color transparentColor{1, 1, 1, 0};

    /** Draws the line from p1 to p2. */
    void setPos(const eng::Vec3& p1, const eng::Vec3& p2);
    /** How many times the dash texture repeats along p1..p2. */
    static float repeats(const eng::Vec3& p1, const eng::Vec3& p2, float scaleSize);

    void awake() override;
    void update() override;

    /** The template: a line with a dash texture. */
    static eng::Object* build(eng::Object* parent);
    /** The shared dash texture (white dash, clear gap), wrapping. */
    static std::shared_ptr<eng::Texture> dashTexture();
};
