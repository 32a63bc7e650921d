#pragma once
// Hands a run destination the user dragged for a team-mate to him once he can
// take it: after the kick, with the ball ready and the team-mate on the
// ground in one of his open-play states.

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

/** Waits on a team-mate until his run to endPos can start. */
class PlayerRunDestinationAIChecker : public eng::Component {
public:
    /** The destination. */
    eng::Vec3 endPos;

    void lateUpdate() override;
};
