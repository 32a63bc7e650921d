#pragma once
// The keeper's main state. Each frame it runs the decision chain over the
// ball's predicted crossing of the keeper's plane (KeeperDecision) and
// carries out the action: it hands the keeper to a waiting, beaten, saving,
// jumping, diving, catching or reaction state, or steers and turns him
// itself. Every other keeper state ends by handing back to a fresh KeeperAI.

#include "engine/math/Vector.h"

#include "ai/keeper/KeeperDecision.h"
#include "ai/scene/BaseAI.h"
#include "kickscene/BallDropPoint.h"
#include "kickscene/TouchPoint.h"

#include <vector>

class Ball;
class BallTrigger;
class BaseKeeper;
class MovePredict;
class PlayerMove;
struct LevelData;
namespace eng {
class Rigidbody;
}

/** The keeper's decision chain. */
class KeeperAI : public BaseAI {
public:
    /** Length of the danger ray from the ball along its flight, m. */
    static constexpr float DANGER_RAY = 35.0f;
    /** Turn of the keeper per frame when stepping in place, degrees. */
    static constexpr float STEP_TURN = 20.0f;
    /** Lift of the body before a launch, m. */
    static constexpr float LAUNCH_LIFT = 0.05f;

    float reactDelay = 0.25f;
    float reactDis = 15;
    float maxJumpSpd = 5;
    float maxRunSpd = 4;
    float ballRadius = 0.11f;
    float keeperRadis = 0.3f;
    float _keeperTall = 1.9f;
    /** Factor on reactDelay for this instance (0.1 after getting up, 0 from the penalty keeper). */
    float reactMultipiler = 1;
    eng::Weak<BaseKeeper> keeper;
    LevelData* _levelData = nullptr;
    float _startTime = 0;
    BallDropPoint _collidePlanePoint{-1, {}, {}};
    bool _isBallInDangerTrigger = false;
    int doorDangerTriggerLayer = 0;
    bool _hitBall = false;
    eng::Weak<PlayerMove> moveComp;

    /** The keeper's stand point for a ball where it is now. */
    eng::Vec3 getStandPoint(float ratio) const;
    void onHitBall(BallTrigger& trigger, TouchPoint touchPoint);
    void onHitBallStay(BallTrigger& trigger, TouchPoint touchPoint);
    void towardTarget(eng::Object* target, bool rightNow);
    void towardPos(const eng::Vec3& target, bool rightNow);
    void decelarate();
    bool isInGoalArea(const eng::Vec3& pos) const;
    float getBallToMeFlyAxiesDis(const eng::Vec3& point) const;
    /** Launches a dive for a crossing (the low block instead for a low ball close by). */
    void fly(float reachTime, float delatY, const eng::Vec3& collidePoint);
    /** Launches a jump up or back for a crossing; nothing when no height band fits. */
    void jump(float reachTime, float delatY, const eng::Vec3& collidePoint);
    /** The crossing moved along x by the curve the ball's spin adds before it arrives. */
    eng::Vec3 getRealCollidePointBySpin(const eng::Vec3& collidePoint, float reachTime) const;
    /** (dis + 5.5 t²) / t; 0 for a time that is not positive. */
    static float getJumpSpd(float t, float dis);
    eng::Vec3 getRealBallVelWithSpin() const;
    /** Seconds for the ball to reach fromPos closing at its own speed plus spd; -1 when it does not close. */
    float getReachBallTime(const eng::Vec3& fromPos, float spd) const;
    /** The ball flies at the goal mouth at under 45° to the ground. */
    bool isBallInDangerTrigger() const;
    /** The crossing of the keeper's plane (reach time -1 when there is none). */
    BallDropPoint calBallReachPlanePos() const;
    /** This frame's facts for the chain. */
    KeeperFacts facts();

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void act(KeeperAction a, const KeeperFacts& f);
    void lift();
    eng::Vec3 doorPos() const;
    eng::Weak<eng::Rigidbody> _myRig, _ballRig;
    eng::Weak<Ball> _ballComp;
    eng::Weak<MovePredict> _predict;
    std::vector<std::pair<eng::Weak<BallTrigger>, std::pair<int, int>>> _handlers;
};
