#pragma once
// The keeper on a penalty: he stands in front of the goal centre and, when
// the penalty is struck, either reads it like the normal keeper without any
// reaction delay or throws himself blind to a random side.

#include "ai/scene/BaseAI.h"

/** What the penalty keeper does when the kick is struck. */
struct PenaltyChoice {
    bool blindDive = false;
    float side = 1;  ///< +1 towards world +x
    float r = 0.5f;  ///< share of the jump speed
};

/** The penalty keeper. */
class KeeperPenaltyAI : public BaseAI {
public:
    /** Metres in front of the goal centre where he is put at creation. */
    static constexpr float STAND_OFF = 1.5f;
    /** Factor on the sideways speed of the blind dive. */
    static constexpr float DIVE_BOOST = 1.5f;

    float maxMoveSpd = 4;
    float maxJumpSpd = 6;

    /** The three draws of the kick's first frame (share, side, read or dive), in that order. */
    static PenaltyChoice draw();
    /** Places the keeper in front of the goal centre with the standing locks. */
    void init();

    void awake() override;
    void start() override;
    void update() override;
};
