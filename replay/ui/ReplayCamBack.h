#pragma once
// The replay camera from behind the goal, looking back up the pitch. Its tilt
// grows towards 30 degrees as the ball nears the far end of its bounds, with
// the yaw it was placed with; it eases more slowly across than along.

#include "engine/math/Vector.h"

#include "replay/ui/AReplayCam.h"

/** The camera behind the goal. */
class ReplayCamBack : public AReplayCam {
public:
    ReplayCamBack();
    /** Euler angles as placed in the scene (its yaw is kept). */
    eng::Vec3 orgRotate;
    void awake() override;

protected:
    bool cornerAAtOrigin() const override { return true; }
    void applyTilt(float t) override;
    float easeX() const override { return 1; }
};
