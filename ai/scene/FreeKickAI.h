#pragma once
// The taker of a still ball (corner, free kick, penalty, a ball nobody plays
// in): he lines up 4 m behind the ball opposite the user's aim, follows the
// aim while the user drags, moves round for a curled shot, and when the user
// kicks runs in and strikes it.

#include "ai/scene/ShootAI.h"

/** The set-piece taker. */
class FreeKickAI : public ShootAI {
public:
    /** Margin kept inside the forward and side cameras' edges, m; how far beyond the goal a corner taker may stand, m.
     */
    static constexpr float EDGE_MARGIN = 0.3f, CORNER_BEYOND_GOAL = 2.0f;
    /** Turn of the run-in line for a curled shot, degrees. */
    static constexpr float CURVE_TURN = 40.0f;
    /** Turn rate towards the aim (blend weight per second); run-in speed share; the kick starts within this of the
     * ball, m. */
    static constexpr float TURN_RATE = 5.0f, RUN_SHARE = 0.9f, KICK_REACH = 1.0f;
    /** Share of the run-in's speed kept after the kick starts. */
    static constexpr float AFTER_KICK_KEEP = 0.7f;

    /** From the ball towards the taker's spot (the reverse of the aim). */
    eng::Vec3 shootDir{0, 0, -1};

    void start() override;
    void update() override;
    void setBallPos() override {}
    void shoot() override;
    virtual void adjustMoveRotation();
    /** Puts the taker 4 m from the ball along shootDir turned rotY degrees, kept inside the view. */
    void updatePos(float rotY);
    /** The taker moves round for a curled shot (the contact-point tap calls this). */
    void setPosForCurveShot();

private:
    eng::Routine runIn();
};
