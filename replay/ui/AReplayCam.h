#pragma once
// Base of the three replay cameras: an orthographic camera that follows the
// ball inside fixed pitch bounds while a replay plays. Follow: the view grows
// as the ball comes back towards the far end of the bounds and tilts with it,
// keeps the ball within a margin of the view's centre (easing while it is
// inside, jumping at the margin, jumping outright in the first three frames
// and while the user scrubs), and keeps its x once the ball is beyond the goal
// line while the camera stands far to the side. Bounds: the visible ground
// never leaves the camera's pitch rectangle. Outside replay state a camera
// switches its object off when created.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

#include "kickscene/scene/ACam.h"

namespace eng {
class Camera;
}
class ReplayManager;

/** A replay camera (one is on at a time; the replay screen cycles them). */
class AReplayCam : public ABaseCam {
public:
    /** Pitch bounds of the visible ground, m. */
    float minX = -38, maxX = 38, minZ = -21, maxZ = 59.5f;
    /** Orthographic half height at the far end of the bounds and at the near end, m. */
    float minSize = 12, maxSize = 20;
    /** Tilt range, degrees. */
    float minRot = 25, maxRot = 30;
    /** Metres the view's centre stays beyond the ball along z. */
    float offsetZ = 10;
    /** Sideways distance from the goal centre beyond which the camera keeps its x while the ball is
     *  past the goal line, m. */
    static constexpr float GOAL_LINE_SIDE = 13.6f;
    /** Frames from the start of a replay during which the camera jumps onto the ball. */
    static constexpr int JUMP_FRAMES = 3;
    /** The followed object (the ball). */
    eng::Weak<eng::Object> targetTrans;

    eng::Camera* cam() const;
    /** Ground point (y = 0) of a viewport point. */
    eng::Vec3 groundPoint(float u, float v) const;
    /** Visible width and depth of the ground (corners A and B). */
    eng::Vec2 visibleSize() const;
    /** Follow, then bounds (every frame after the scene's logic, and on the player's first frames). */
    void refresh();
    void follow();
    void bounds();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

protected:
    /** Corner A is the viewport's (0, 0) (true) or its (1, 1). */
    virtual bool cornerAAtOrigin() const { return false; }
    /** Sets the tilt for the ball's place t (0 at minZ, 1 at maxZ). */
    virtual void applyTilt(float t) = 0;
    /** Easing factors of x and z, 1/s. */
    virtual float easeX() const { return 2; }
    virtual float easeZ() const { return 2; }

private:
    int firstFrameHandler_ = 0;
    eng::Weak<ReplayManager> registeredWith_;
};
