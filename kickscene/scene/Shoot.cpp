/*
 * Turns aim, power and contact point into a stored impulse and touch point, then launches the ball
 * with them. shoot fills _force and _touchPoint and either leaves the release to the kicker's
 * state or calls realShoot at once. realShoot reads those two fields, so they must be prepared
 * before it runs.
 */
#include "kickscene/scene/Shoot.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "core/Easings.h"
#include "core/career/CookieForLeague.h"
#include "core/career/SKillDataUtil.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ScreenLinks.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/Ball.h"

#include <algorithm>
#include <cmath>

using eng::Mathf;
using eng::Vec3;

Shoot::Prepared Shoot::prepare(const Vec3& d, float p, eng::Vec2 touch, bool superPower, float powerRatio,
                               float maxForce) {
    // Power 0 gives 0.3, 1 gives 1 and 1.25 gives 1.175.
    float pp = (1 - MIN_POWER) * p + MIN_POWER;
    // Rises steeply near the centre: a contact at 0.5 already counts as 1 - 0.125 = 0.875.
    float side = 1 - std::pow(1 - std::fabs(touch.x), 3.0f);
    const float ty = Easings::Linear(touch.y);  // the vertical contact is taken as it is
    Vec3 lift;
    if (ty < 0) {
        // The lower the contact, the steeper the lift: at -0.5 with powerRatio 1, k is 1.625 and
        // the lift 0.8125. In prepare powerRatio only shapes this lift; launchImpulse does the
        // scaling.
        float k = Mathf::lerp(1.25f, Mathf::lerp(2.5f, 2.0f, powerRatio), -ty);
        lift = {0, k * -ty, 0};
    } else {
        lift = {0, -TOP_CONTACT_DROP * pp, 0};
    }
    Vec3 v = d + lift;
    Prepared out;
    out.force = superPower ? Vec3(v.x, SUPER_POWER_LIFT * v.y, v.z) * SUPER_POWER_FORCE : v * pp * maxForce;
    float s = touch.x > 0 ? 1.0f : -1.0f;
    out.touchPoint = {s * side * (0.5f * pp + 1), ty, 0};
    return out;
}

float Shoot::kindFactor(SHOOT_TYPE type) {
    switch (type) {
        case SHOOT_TYPE::HEEL:
            return 0.7f;
        case SHOOT_TYPE::HEAD:
            return 0.95f;
        default:
            return 1.0f;
    }
}

Vec3 Shoot::launchImpulse(const Vec3& force, SHOOT_TYPE type, float powerRatio) {
    return force * kindFactor(type) * powerRatio;
}

// The x spin reaches its cap of 8 from a contact of -0.4 upwards and is 5 at -1. A contact on the
// positive side curves with negative y.
Vec3 Shoot::launchSpin(const Vec3& touchPoint, float maxTorque) {
    return {std::min(8.0f, (touchPoint.y + 2) * 5), maxTorque * touchPoint.x * -0.25f, 0};
}

void Shoot::shoot(const Vec3& shootDir, float powerPercent, eng::Vec2 touchPoint) {
    GameSession* s = GameSession::instance.get();
    Prepared pr =
        prepare(shootDir, powerPercent, touchPoint, s && s->superPower,
                SKillDataUtil::powerRatio(World::loadedItems(), CookieForLeague::currentLeagueData().get()), maxForce);
    // Stored before the kicker is asked, because his state may launch with these values.
    _force = pr.force;
    _touchPoint = pr.touchPoint;
    bool kicked = false;  // the last body on the ball shoots with his kicking state, when he has one
    if (s)
        if (eng::Object* last = s->lastHitBallPlayer.get()) kicked = screenLinks().kickerShoots(*last);
    if (!kicked) realShoot(SHOOT_TYPE::NORMAL);
    if (s) {
        s->isPlayingAni = true;
        s->touchedBigBall = true;
    }
}

void Shoot::realShoot(SHOOT_TYPE type) {
    GameSession* s = GameSession::instance.get();
    if (s && s->isLose()) return;
    if (s) s->shooted = true;
    auto* rb = getComponent<eng::Rigidbody>();
    Ball* ball = getComponent<Ball>();
    Vec3 p = transform().position();
    // A ball at 0.2 is raised to 0.33 here and, on a normal launch, to 0.43 below.
    if (p.y < MIN_LAUNCH_HEIGHT) p.y = MIN_LAUNCH_HEIGHT;
    if (rb) {
        rb->setPosition(p);
        // A kinematic body ignores forces, so this must come before the impulse.
        rb->setKinematic(false);
    }
    transform().setPosition(p);
    if (ball) ball->grounded = false;
    if (auto* col = getComponent<eng::Collider>()) col->setEnabled(true);
    // Here the ball just gets its earlier velocity back: no impulse, spin, sound or effect.
    if (s && s->dontCatchBall) {
        if (rb) rb->setVelocity(s->lastBallVel);
        return;
    }
    if (rb) {
        rb->addForce(
            launchImpulse(_force, type,
                          SKillDataUtil::powerRatio(World::loadedItems(), CookieForLeague::currentLeagueData().get())),
            eng::ForceMode::Impulse);
        rb->setMaxAngularVelocity(MAX_ANGULAR_SPEED);
        rb->setAngularVelocity(launchSpin(_touchPoint, maxTorque));
        p.y += LAUNCH_LIFT;
        rb->setPosition(p);
    }
    transform().setPosition(p);
    if (eng::Object* tail = object().find("tail")) tail->setActive(true);
    if (ball) ball->reset();
    float power = s ? s->powerPercent : 0;
    SoundManager::playSound(&SoundManager::kickBallSound, 0, power * 0.8f + 0.1f, 1);
    if (eng::Templates::has("prefabs/ShootEffect"))
        if (eng::Object* fx = eng::Templates::instantiate("prefabs/ShootEffect")) {
            fx->transform().setPosition(p);
            eng::Object::destroy(fx, EFFECT_SECONDS);
        }
    if (s) s->kickBallEffect = true;
}
