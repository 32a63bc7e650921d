#pragma once
// A team-mate's run to the destination the user dragged for him; he gives it
// up once the ball comes within range, and freezes while the user aims.

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"

/** The run to a dragged destination. */
class FriendRunDestinationAI : public BaseAI {
public:
    /** Factor on the running speed with the move-faster shoes. */
    static constexpr float MOVE_FASTER = 1.15f;
    /** Arrival distance, m. */
    static constexpr float ARRIVE = 0.25f;
    float maxSpd = 5;
    /** Ball distance at which the run is given up, m. */
    float range = 7;
    /** The destination (set by the run-destination hand-over before the first frame). */
    eng::Vec3 endPos;
    bool _paused = false;
    eng::Vec3 _lastVel;

    /** The pass receiver on pass levels, else the main state. */
    void resetAI();
    void start() override;
    void update() override;

private:
    bool _done = false;
};
