#pragma once
// Steering: the only way states run a body. One call per frame drives the
// rigid body horizontally towards a point and reports arrival; other calls
// turn the body towards a point or a direction.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"

namespace eng {
class Rigidbody;
}

/** How a body arrives. */
enum class ArriveMoveEnum : int32_t { PRE_DECELERATE = 0, IMMDIATELY_STOP = 1 };

/** The steering component of every body. */
class PlayerMove : public eng::Component {
public:
    /** Greatest turn per steering call, degrees. */
    float rotateSpd = 10;
    eng::Weak<eng::Object> chaseTarget;  ///< not used

    /** One steering step towards targetPos; true when arrived (the velocity is then left to the
     *  arrival rule). keepDis > 0 stops that far short of the target. */
    bool moveUpdate(const eng::Vec3& targetPos, float maxSpd, float keepDis = 0,
                    ArriveMoveEnum arriveMoveType = ArriveMoveEnum::PRE_DECELERATE, bool ignoreRotation = false);
    /** Turns towards a point, ignoring height. */
    void looAtTarget(const eng::Vec3& targetPos, float maxRotateSpd);
    /** Turns the forward axis towards dir by at most maxRotateSpd degrees (nothing for a zero dir). */
    void looAtDirection(const eng::Vec3& dir, float maxRotateSpd);
    void stopMoveNow();
    void decelerate();
    /** Turns towards dir by at most rotateSpd; 1 when then facing it (dot above 0.8), else 0. */
    float rotateToMoveDir(const eng::Vec3& dir);
    static float cubicEaseIn(float t, float b, float c, float d) { return c * (t / d) * (t / d) * (t / d) + b; }

    void start() override;
    eng::Rigidbody* rig() const { return _rig.get(); }

private:
    /** looAtDirection; true when the turn ends on dir itself (it was within maxRotateSpd). */
    bool turnTowards(const eng::Vec3& dir, float maxRotateSpd);
    eng::Weak<eng::Rigidbody> _rig;
};
