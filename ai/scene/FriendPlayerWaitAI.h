#pragma once
// A body's waiting state between two kicks of the user: while the shot is
// not under way the body is frozen (kinematic, clips paused); in the first
// frame of the shot it is released with the velocity it had when the wait
// began and hands over through resetAI. The keeper's waiting state derives
// from it.

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"

/** The team-mate's waiting state (also the base of the keeper's). */
class FriendPlayerWaitAI : public BaseAI {
public:
    /** The body's velocity when the wait began. */
    eng::Vec3 lastVel;
    /** Where the run-direction drag asks the team-mate to run; y -1 while none was dragged. */
    eng::Vec3 runPos{0, -1, 0};
    /** The per-frame freeze and release run. */
    bool canUpdate = true;

    /** The hand-over when the shot starts: stops updating and hands the team-mate to the pass
     *  receiver on pass levels, else to his main state (the keeper's wait returns to his own). */
    virtual void resetAI();

    void awake() override;
    void start() override;
    void update() override;

private:
    bool _frozen = false;
};
