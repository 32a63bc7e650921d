#pragma once
// The outcome checker of an attempt. This is the part other classes call so
// far: whether a position lies outside the playable view, and marking the
// attempt lost when the ball has left it. The outcome rules and the hand-back
// come with the outcome of an attempt.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

/** Decides the end of an attempt. */
class CheckIsGameOver : public eng::Component {
public:
    static inline eng::Weak<CheckIsGameOver> instance;

    /** Outside the enabled camera's playable view (margins for team-mates and camera kinds). */
    static bool isBallOutOfCamera(const eng::Vec3& p);
    /** Marks the attempt lost when the ball is outside the playable view and it is not won. */
    void checkIsOutOfCam();

    void start() override;

    eng::Vec3 _orgBallPos;
};
