#pragma once
// The replay camera from behind the ball, looking towards the goal. It looks
// down more steeply (towards 30 degrees) while the ball is far from the goal.

#include "replay/ui/AReplayCam.h"

/** The camera behind the ball. */
class ReplayCamForward : public AReplayCam {
public:
    ReplayCamForward();

protected:
    void applyTilt(float t) override;
};
