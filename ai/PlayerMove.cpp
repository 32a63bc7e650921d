/*
 * Moves a body by writing its rigid body's velocity and turning its transform, one step per call.
 * start has to cache the rigid body first, otherwise moveUpdate reports false and does nothing.
 * moveUpdate shortens the way by keepDis, turns the body, derives a speed from the facing and the
 * distance, and hands over to stopMoveNow or decelerate when the target is about to be reached.
 */
#include "ai/PlayerMove.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"

#include "ai/GeometryUtil.h"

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
    // With keepDis 2, a target 5 m away becomes a point 3 m ahead; at 1.5 m the body is already
    // close enough and its own position becomes the target.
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
        // dir still points to the original target, so a slow body inside keepDis goes on turning
        // to face it.
        if (rb->velocity().magnitude() < 1 && !ignoreRotation && dir.sqrMagnitude() > 0) rotateToMoveDir(dir);
        return true;
    }
    // Until the body faces its way it runs at half speed.
    float factor = ignoreRotation ? 1.0f : 0.5f + 0.5f * rotateToMoveDir(m);
    float speed = factor * maxSpd;
    // Over the last metre the speed falls with the distance: at 0.4 m and a maxSpd of 5 it is 2
    // m/s.
    if (dist < 1 && arriveMoveType == ArriveMoveEnum::PRE_DECELERATE) speed = dist * factor * maxSpd;
    float dt = eng::Time::deltaTime();
    eng::Vec3 p2 = pos + m * dt * maxSpd * 2;
    // The dot product is not positive once two frames at maxSpd would reach or pass the target. At
    // 5 m/s and 0.02 s that is 0.2 m, so a target 0.15 m away counts as reached.
    if (eng::Vec3::dot(target - pos, target - p2) <= 0) {
        if (arriveMoveType == ArriveMoveEnum::IMMDIATELY_STOP)
            stopMoveNow();
        else
            decelerate();
        return true;
    }
    float v = (dt > 0 && speed * dt > dist) ? dist / dt : speed;
    eng::Vec3 vel = m * v;
    // Steering replaces vertical speed with zero, whereas the two stopping methods keep it.
    vel.y = 0;
    rb->setVelocity(vel);
    return false;
}

void PlayerMove::looAtTarget(const eng::Vec3& targetPos, float maxRotateSpd) {
    looAtDirection(ai::flat(targetPos - transform().position()), maxRotateSpd);
}

void PlayerMove::looAtDirection(const eng::Vec3& dir, float maxRotateSpd) {
    if (dir.sqrMagnitude() < 1e-10f) return;
    eng::Quat to = eng::Quat::lookRotation(dir);
    transform().setRotation(eng::Quat::rotateTowards(transform().rotation(), to, maxRotateSpd));
}

void PlayerMove::stopMoveNow() {
    if (eng::Rigidbody* rb = _rig.get()) rb->setVelocity({0, rb->velocity().y, 0});
}

void PlayerMove::decelerate() {
    if (eng::Rigidbody* rb = _rig.get()) {
        eng::Vec3 v = rb->velocity();
        // The loss is 5% per call, not per second, so about 14 calls halve the speed.
        rb->setVelocity({v.x * 0.95f, v.y, v.z * 0.95f});
    }
}

float PlayerMove::rotateToMoveDir(const eng::Vec3& dir) {
    looAtDirection(dir, rotateSpd);
    eng::Vec3 n = dir.sqrMagnitude() > 1e-10f ? dir.normalized() : dir;
    // A dot product of 0.8 is an angle of about 37°.
    return eng::Vec3::dot(transform().forward(), n) > 0.8f ? 1.0f : 0.0f;
}
