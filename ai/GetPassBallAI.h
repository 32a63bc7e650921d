#pragma once
// A team-mate on a pass level, waiting for the user's pass. This is the form
// the pass levels need: he turns to the ball, steps to meet a ball coming his
// way, and a touch completes the pass (the flagged target wins the attempt;
// any other team-mate takes the ball for the next kick). Receiving with a
// proper control and the pass range come with the pass receiver.

#include "ai/BaseAI.h"
#include "ai/ChaseBallControler.h"
#include "kickscene/TouchPoint.h"

#include <utility>
#include <vector>

class BallTrigger;

/** The pass receiver. */
class GetPassBallAI : public BaseAI {
public:
    /** A ball closer than this that comes his way is met, m. */
    static constexpr float MEET_DIS = 12.0f;
    /** A touch this soon after the kick, with the ball moved less than LEAVE_DIS, is the passer's own, s and m. */
    static constexpr float LEAVE_TIME = 0.3f, LEAVE_DIS = 1.5f;

    void onHitBallTrigger(BallTrigger& trigger, TouchPoint touchPoint);

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    ChaseBallControler _chase;
    std::vector<std::pair<eng::Weak<BallTrigger>, std::pair<int, int>>> _handlers;
    bool _done = false;
};
