#pragma once
// The keeper while no shot is under way: frozen until the shot starts, then
// back to the decision chain.

#include "ai/scene/FriendPlayerWaitAI.h"

/** The keeper's waiting state. */
class KeeperWaitAI : public FriendPlayerWaitAI {
public:
    void resetAI() override;
    /** Turns towards a target (factor 10 x frame time); nothing calls it. */
    void towardTarget(eng::Object* target, bool rightNow);
};
