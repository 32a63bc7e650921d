#pragma once
// The user's player when the ball is played in to him and he runs to meet
// it: a stand-in ball flies in from 8 to 10 m away while he runs diagonally
// onto the ball's spot; when he arrives he takes the ball and becomes the
// kicker, or, when the way is free, the dribbler. The run-up repeats for a
// retried chance (its draws come from the chance's repeatable source).

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"
#include "kickscene/Randomor.h"
#include "kickscene/TouchPoint.h"

#include <optional>

/** The run-up to a ball played in. */
class RunToShootAI : public BaseAI {
public:
    /** The run-up starts this many metres back per second of the ball's approach. */
    static constexpr float RUN_UP_PER_SECOND = 3.5f;
    /** The run ends this far past the ball's spot along the run-up line, m. */
    static constexpr float RUN_END = 0.5f;
    /** Distances of the incoming ball's start, m; the moved start's distances. */
    static constexpr float MIN_FROM = 8, MAX_FROM = 10, MIN_MOVED = 9, MAX_MOVED = 11;
    /** Heights of the incoming ball's start, m. */
    static constexpr float MIN_HEIGHT = 1, MAX_HEIGHT = 3.5f;
    /** An opponent this close and this far off the facing blocks a dribble, m and degrees. */
    static constexpr float BLOCK_DIS = 7, BLOCK_ANGLE = 36;

    float _startTime = 0;
    float ballComeTime = 0;
    eng::Vec3 playerDir;
    std::optional<Randomor> randomer;

    /** LOW, MIDDLE or HIGH by the ball's height against the player's (never TOP). */
    TouchPoint getTouchPoint() const;
    /** The way is free to dribble (see the conditions in the body). */
    bool checkCanDribble(TouchPoint p) const;
    /** The incoming ball's start for a kicker at from, a goal direction g and the level's ball x
     *  (draws from r in order: the turn, the distance, and for a moved start a new distance). */
    static eng::Vec3 fakeBallStart(Randomor& r, const eng::Vec3& from, const eng::Vec3& g, float ratioX, float goalX,
                                   float goalZ);

    void start() override;

private:
    void initPlayer();
    void onArrive();
    bool _arrived = false;
};
