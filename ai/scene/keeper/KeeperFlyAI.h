#pragma once
// The keeper off his feet: the dives (low, middle, high), the jump up, the
// jump back and its quick-save variant. The shared base freezes the keeper
// in the air while the shot is paused, sees him come down, plays the get-up
// clip and hands back to a KeeperAI that reacts quickly (multiplier 0.1).

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

#include "ai/scene/BaseAI.h"
#include "kickscene/TouchPoint.h"

#include <string>
#include <vector>

class BallTrigger;
namespace eng {
class Rigidbody;
}

/** Base of the dive and jump states. */
class KeeperFlyAI : public BaseAI {
public:
    /** Seconds a dive may last beyond its clip before it is ended anyway (the landing never seen). */
    static constexpr float END_MARGIN = 1.5f;
    /** Up-vector dot above which the keeper stands upright. */
    static constexpr float UPRIGHT_DOT = 0.95f;

    float _startTime = 0;
    eng::Weak<eng::Rigidbody> _rig;
    eng::Quat orgRoration = eng::Quat::lookRotation(eng::Vec3::back());
    float _scale = 1;
    bool _isFlyDown = false;
    bool _saved = false;
    eng::Vec3 _savedVel, _savedAngleVel;
    bool _hitBall = false;

    /** The mirror sign of a dive clip for the keeper's spin about z: the game's dive clips go to the
     *  body's right, so a roll towards world +x (negative spin while facing -z) is mirrored. */
    static float mirrorSign(float angularZ) { return angularZ > 0 ? 1.0f : -1.0f; }

    virtual void init();
    virtual void adjustRotateWhenFlyDone();
    virtual std::string getUpAni() const { return "getup"; }
    virtual bool isCompleteDown() const;
    virtual void onHitBall(BallTrigger& trigger, TouchPoint touchPoint);
    /** Seconds of the dive's own clip (for the end margin); 0 for no limit. */
    virtual float diveClipLength() const { return 0; }
    bool isFlyed() const;
    void reset();
    void onGetup();
    void saveCurrentState();
    void listenHitBall();
    void removeHitBallHandler();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

protected:
    /** Scales the pose object "body/<clip>" to (s, 1, 1). */
    void mirrorPose(const std::string& clip, float s);
    float clipLength(const std::string& clip) const;
    /** Shot time since init. */
    float _shotTime = 0;

private:
    std::vector<std::pair<eng::Weak<BallTrigger>, int>> _handlers;
};

/** Watches a middle or high dive for its end clip. */
class KeeperFlyEndDive : public KeeperFlyAI {
public:
    bool _isEndAniPlayed = false;
    bool isCompleteDown() const override { return KeeperFlyAI::isCompleteDown() && _isEndAniPlayed; }

protected:
    /** Plays the end clip once the keeper tilts past angle (or the clip's time and the margin ran out). */
    eng::Routine watchEnd(std::string endClip, float angle, float wait, float limit);
};

/** A high dive ("fly4"). */
class KeeperFlyHighAI : public KeeperFlyEndDive {
public:
    void start() override;
    float diveClipLength() const override { return clipLength("fly4") + clipLength("fly4_end"); }
};

/** A middle dive ("fly2", after 0.1 s of shot time). */
class KeeperFlyMiddleAI : public KeeperFlyEndDive {
public:
    void start() override;
    float diveClipLength() const override { return 0.1f + clipLength("fly2") + clipLength("fly2_end"); }
};

/** A low dive ("fly5" for a near crossing, else "fly3"). */
class KeeperFlyLowAI : public KeeperFlyAI {
public:
    /** Sideways distance of the crossing, set by the launch. */
    float ballToMeAxiesDis = 0;
    void start() override;
    float diveClipLength() const override { return clipLength(ballToMeAxiesDis < 2 ? "fly5" : "fly3"); }
};

/** A jump straight up; catches a touch above the legs. */
class KeeperJumpUpAI : public KeeperFlyAI {
public:
    void start() override;
    void update() override;
    void onHitBall(BallTrigger& trigger, TouchPoint touchPoint) override;
};

/** A jump backwards under the bar, tipping over; no collider until reset. */
class KeeperJumpBackAI : public KeeperFlyAI {
public:
    /** Seconds after which a jump back counts as down whatever the base test says. */
    static constexpr float MAX_SECONDS = 1.5f;
    eng::Vec3 startVel;
    std::string aniName = "jumpBack";
    bool freezeRotateZ = false;

    void startRotate();
    void start() override;
    void update() override;
    void adjustRotateWhenFlyDone() override {}
    std::string getUpAni() const override { return "getup2"; }
    bool isCompleteDown() const override;
    void onDestroy() override;

private:
    bool _endPlayed = false;
};

/** The quick save's jump back ("saveBack"). */
class KeeperSaveBackAI : public KeeperJumpBackAI {
public:
    void start() override;
};
