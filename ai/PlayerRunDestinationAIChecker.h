#pragma once
// Hands a run destination the user dragged for a team-mate to him once he
// can take it (after the kick, with the ball ready).

#include "ai/BaseAI.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <functional>

/** Waits on a team-mate until a state of his can run to endPos. */
class PlayerRunDestinationAIChecker : public eng::Component {
public:
    /** The destination. */
    eng::Vec3 endPos;
    /** Finds or makes the team-mate's running state and gives it the destination; false while he
     *  cannot take it yet. Set by the team-mate states (none until they exist: the checker waits). */
    static inline std::function<bool(eng::Object& body, const eng::Vec3& endPos)> handOver;

    void lateUpdate() override;
};
