/*
 * Steers a body by writing its rigid body's velocity and turning its transform by a limited angle
 * per call. moveUpdate turns first, lets the result scale the speed, then sets a horizontal
 * velocity or applies the arrival rule. The rigid body is looked up once in start; without it
 * moveUpdate reports not arrived and the stopping calls do nothing.
 */
#include "ai/PlayerMove.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"

#include "ai/GeometryUtil.h"

#include <algorithm>

void PlayerMove::start() {
    _rig = getComponent<eng::Rigidbody>();
}

bool PlayerMove::moveUpdate(const eng::Vec3& targetPos, float maxSpd, float keepDis, ArriveMoveEnum arriveMoveType,
                            bool ignoreRotation) {
    eng::Rigidbody* rb = _rig.get();
    if (!rb) return false;
    eng::Vec3 pos = transform().position();
    eng::Vec3 target = targetPos;
    eng::Vec3 d = ai::flat(target - pos);
    float dist = d.magnitude();
    eng::Vec3 dir = dist > 0.00001f ? d / dist : eng::Vec3();
    eng::Vec3 m = dir;
    // From 5 m with keepDis 2 the target moves to 3 m ahead. From 1.5 m it becomes pos, so m is
    // zero and the body counts as arrived; dir keeps the first heading so it can still turn that
    // way.
    if (keepDis > 0) {
        if (dist > keepDis)
            target = target - dir * keepDis;
        else
            target = pos;
        d = ai::flat(target - pos);
        dist = d.magnitude();
        m = dist > 0.00001f ? d / dist : eng::Vec3();
    }
    if (m.sqrMagnitude() == 0) {
        if (rb->velocity().magnitude() < 1 && !ignoreRotation && dir.sqrMagnitude() > 0) rotateToMoveDir(dir);
        return true;
    }
    // The turn yields 1 or 0, so a body not yet facing its run gets half speed: 2 m/s with maxSpd
    // 4.
    float factor = ignoreRotation ? 1.0f : 0.5f + 0.5f * rotateToMoveDir(m);
    float speed = factor * maxSpd;
    if (dist < 1 && arriveMoveType == ArriveMoveEnum::PRE_DECELERATE) speed = dist * factor * maxSpd;
    float dt = eng::Time::deltaTime();
    // Looks two frames ahead at full speed; the dot product drops to zero or below once that point
    // reaches the target. On level ground, maxSpd 5 and a 0.02 s frame mean arrival within 0.2 m.
    eng::Vec3 p2 = pos + m * dt * maxSpd * 2;
    if (eng::Vec3::dot(target - pos, target - p2) <= 0) {
        if (arriveMoveType == ArriveMoveEnum::IMMDIATELY_STOP)
            stopMoveNow();
        else
            decelerate();
        return true;
    }
    float v = (dt > 0 && speed * dt > dist) ? dist / dt : speed;
    eng::Vec3 vel = m * v;
    vel.y = 0;
    rb->setVelocity(vel);
    return false;
}

void PlayerMove::looAtTarget(const eng::Vec3& targetPos, float maxRotateSpd) {
    looAtDirection(ai::flat(targetPos - transform().position()), maxRotateSpd);
}

void PlayerMove::looAtDirection(const eng::Vec3& dir, float maxRotateSpd) {
    (void)turnTowards(dir, maxRotateSpd);
}

bool PlayerMove::turnTowards(const eng::Vec3& dir, float maxRotateSpd) {
    if (dir.sqrMagnitude() < 1e-10f) return false;
    const eng::Quat to = eng::Quat::lookRotation(dir);
    const eng::Quat from = transform().rotation();
    // Quat::rotateTowards spelt out, so the angle it measures also tells whether the turn ends on
    // the direction itself.
    const float a = eng::Quat::angle(from, to);
    // Returns here because the slerp fraction below divides by a.
    if (a == 0.0f) {
        transform().setRotation(to);
        return true;
    }
    // With 10 degrees allowed and 40 to go, the fraction is 0.25.
    transform().setRotation(eng::Quat::slerp(from, to, std::min(1.0f, maxRotateSpd / a)));
    return maxRotateSpd >= a;
}

void PlayerMove::stopMoveNow() {
    if (eng::Rigidbody* rb = _rig.get()) rb->setVelocity({0, rb->velocity().y, 0});
}

void PlayerMove::decelerate() {
    if (eng::Rigidbody* rb = _rig.get()) {
        eng::Vec3 v = rb->velocity();
        rb->setVelocity({v.x * 0.95f, v.y, v.z * 0.95f});
    }
}

float PlayerMove::rotateToMoveDir(const eng::Vec3& dir) {
    // A turn that ends on dir leaves the body facing it (to rounding, far above the 0.8 bar): the
    // facing is only measured after a turn cut short by the turning speed.
    if (turnTowards(dir, rotateSpd)) return 1.0f;
    eng::Vec3 n = dir.sqrMagnitude() > 1e-10f ? dir.normalized() : dir;
    // 0.8 allows about 37 degrees off the direction.
    return eng::Vec3::dot(transform().forward(), n) > 0.8f ? 1.0f : 0.0f;
}
