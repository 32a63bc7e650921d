#pragma once
// An opponent who has reached the ball clears it high and away from his goal,
// towards open space, with a kick chosen by the touch height and the
// direction (header, bicycle kick, high kick, side-foot, clearance or a
// turning back-heel). A touch may miss and leave the ball going on. Clearing
// the user's shot while it is under way loses the attempt.

#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"
#include "kickscene/TouchPoint.h"

#include <string>
#include <vector>

/** The clearance. */
class KickBallOutAI : public BaseAI {
public:
    /** Candidate directions: every CANDIDATE_STEP degrees from +z, kept within MAX_OFF_BACK of -z. */
    static constexpr float CANDIDATE_STEP = 12, MAX_OFF_BACK = 75;
    static constexpr int CANDIDATES = 30;
    /** A direction is free when no player of the user's side lies within this of it, degrees. */
    static constexpr float FREE_ANGLE = 35;
    /** Upward part given to the clearance direction. */
    static constexpr float MIN_LIFT = 1, MAX_LIFT = 1.1f;
    /** Miss chances of a header and of any other kick; the least ball speed (m/s) and angle off the facing (degrees).
     */
    static constexpr float HEADER_MISS = 0.1f, KICK_MISS = 0.05f, MISS_MIN_SPEED = 3.5f, MISS_ANGLE = 45;
    /** The shoe buff's rescue miss needs this ball speed, m/s. */
    static constexpr float RESCUE_MIN_SPEED = 4;
    /** A header farther than this from the ball horizontally misses, m. */
    static constexpr float HEADER_REACH = 0.7f;
    /** The touch comes this long after the first frame, s. */
    static constexpr float TOUCH_DELAY = 0.03f;
    /** Speed of the clearance, m/s (times 0.85 for a header). */
    static constexpr float MIN_KICK = 8, MAX_KICK = 15, HEADER_KICK = 0.85f;
    /** A bicycle kick misses by chance (0.5) above this ball speed, m/s. */
    static constexpr float BICYCLE_MISS_SPEED = 2.5f;
    /** Waits after the clip: the get-up of the bicycle and back-heel, and the stand of the others, s. */
    static constexpr float GETUP_DELAY = 0.3f, RESUME_DELAY = 0.2f;

    eng::Vec3 kickDir;
    TouchPoint touchPoint = TouchPoint::LOW;
    bool _isMiss = false;
    float _detalAngle = 0;
    std::string _aniName;

    /** The clearance direction for a body at me with the ball at ballPos and the user's side at
     *  mates: the free candidate nearest to the ball's direction (any candidate when none is free). */
    static eng::Vec3 findBestKickDir(const eng::Vec3& me, const eng::Vec3& ballPos,
                                     const std::vector<eng::Vec3>& mates);
    eng::Vec3 findBestKickDir() const;
    virtual std::string getShootAniName() const;
    virtual float getShootAniScaleX() const;
    bool isBackToBall() const;
    bool isBallInDangerTrigger(const eng::Vec3& dir) const;
    void onHitBall();
    void getup();
    void resumeState();
    void start() override;

private:
    void showShootAni();
    void onClipEnd();
    bool _resumed = false;
};
