#pragma once
// The ground a camera sees, outlined for developers.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include <optional>
#include <vector>

namespace eng {
class Camera;
class LineRenderer;
}  // namespace eng

/**
 * On a camera: outlines in yellow, on the ground plane, the four points its viewport corners (0, 0),
 * (0, 1), (1, 1), (1, 0) look at, and draws one more line from the ground under the viewport's centre
 * to the ground under its top middle. On in development runs (--debug) only.
 */
class CameraZone : public eng::Component {
public:
    /** The goal this camera frames (kept for the scene's wiring; no step reads it). */
    eng::Weak<eng::Object> door;
    /** Width of the drawn lines, metres. */
    static constexpr float LINE_WIDTH = 0.15f;

    /** Where the ray through viewport point (x, y) meets the ground (y = 0); none when it runs
     *  parallel to the ground or away from it. z is unused (kept for the call's shape). */
    static std::optional<eng::Vec3> viewPortToWorldPos(const eng::Camera& cam, float x, float y, float z);
    /** The drawn points: the outline's five points (back to the first), then the centre line's two; empty
     *  when a corner misses the ground. */
    static std::vector<eng::Vec3> zonePoints(const eng::Camera& cam);

    void start() override;
    void update() override;
    void onDisable() override;

private:
    eng::Weak<eng::LineRenderer> outline_;
    eng::Weak<eng::LineRenderer> middle_;
};
