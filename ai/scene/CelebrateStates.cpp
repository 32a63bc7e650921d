/*
 * Runs a scorer's celebration as a small state machine built on flags and on the time and target
 * point that start() stores. In CelebrateAI, update() steers the run each frame until the time or
 * distance limit calls slide(), and from then on fixedUpdate() holds the sliding pose; a tap
 * during the run leads to knockOver(), whose counter stops both loops so that physics alone moves
 * the body. CeleAI1 goes one way through run, jump and landing, driven by _jumping and _done. Both
 * need start() to have run first, because the limits are measured from its values.
 */
#include "ai/scene/CelebrateStates.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

#include "ai/scene/AIHelpers.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/ReactionHelpers.h"
#include "core/GameConfig.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/SimpleAni.h"
#include "kickscene/scene/SimpleShadow.h"

#include <memory>

using eng::Vec3;

namespace {

/** The goal's position (the scene's goal, else the standard one). */
Vec3 goalOf(const BaseAI& ai) {
    eng::Object* d = ai.door();
    return d ? d->transform().position() : GameConfig::doorPos;
}

bool cornerCamera() {
    LevelData* d = ai::level();
    return d && (d->camType == CamType::LEFT_CORNOR || d->camType == CamType::RIGHT_CORNOR);
}

/** Gives the body's collider a material of its own with this friction. Bodies otherwise glide
 *  (their material takes the smaller friction); this one is averaged with the ground's, as the
 *  scene's other surfaces are. */
void setFriction(eng::Object& o, float friction) {
    auto* col = o.getComponent<eng::CapsuleCollider>();
    if (!col) return;
    // The existing material is copied, not edited, so other colliders sharing it keep their
    // friction and this one keeps its other properties. Averaging means the value set is not the
    // final one: 0.1 on a ground of 0.6 gives 0.35.
    auto m = col->material() ? std::make_shared<eng::PhysicMaterial>(*col->material())
                             : std::make_shared<eng::PhysicMaterial>();
    m->dynamicFriction = m->staticFriction = friction;
    m->frictionCombine = eng::PhysicCombine::Average;
    col->setMaterial(m);
}

/** Faces the point and runs at speed towards it horizontally. */
void runTo(eng::Object& o, const Vec3& p, float speed) {
    ai::faceFlat(o.transform(), p);
    eng::Rigidbody* rb = ai::rigOf(o);
    // A kinematic body does not respond to velocity, so it is made dynamic before the velocity is
    // set.
    if (rb && rb->isKinematic()) rb->setKinematic(false);
    react::setFlatVelocity(o, ai::flatDir(o.transform().position(), p) * speed);
}

float sqrFlatDis(const Vec3& a, const Vec3& b) {
    return ai::flat(a - b).sqrMagnitude();
}

}  // namespace

// Picks the target once per celebration. With the goal at z 50, a scorer at z 10 is 40 m away and
// gets z 40, while one at z 40 is only 10 m away and is sent back to z 10. The random x is
// measured from the goal, not from the player.
Vec3 chooseCelebratePoint(const Vec3& player, const Vec3& goal, bool corner) {
    Vec3 p;
    if (corner) {
        p = goal + Vec3(0, 0, eng::Random::range(-50.0f, 0.0f));
    } else {
        p.x = goal.x + eng::Random::range(-50.0f, 50.0f);
        p.z = goal.z - player.z > 15 ? player.z + 30 : player.z - 30;
        if (Vec3::distance(Vec3(p.x, player.y, p.z), player) < 6) p.z -= 10;
    }
    p.y = 0;
    return p;
}

void CelebrateAI::start() {
    // Pitch and roll are frozen so he stays upright, while rotation about y stays free for turning
    // towards the point.
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setConstraints(eng::FreezeRotationX | eng::FreezeRotationZ);
    celebratePos = chooseCelebratePoint(transform().position(), goalOf(*this), cornerCamera());
    celebrateTime = eng::Time::time();
}

void CelebrateAI::goalRun() {
    GameSession* s = GameSession::instance.get();
    BasePlayer* body = getComponent<BasePlayer>();
    if (_isSlide) return;
    // Asked for before the limit check, so that on the frame the run ends the slide request comes
    // last.
    if (body && s && s->HoldingBallTeamMate() == &object()) body->goalRun();
    // At 5 m/s the 1.8 s limit allows about 9 m, so a point 30 m off is cut short by time; the
    // distance test, about 2.8 m, matters for near points.
    if (eng::Time::time() - celebrateTime > RUN_SECONDS ||
        sqrFlatDis(transform().position(), celebratePos) < SLIDE_SQR_DIS) {
        _canMove = false;
        slide();
    }
}

void CelebrateAI::slide() {
    if (BasePlayer* body = getComponent<BasePlayer>()) body->slide();
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setFreezeRotation(true);
    setFriction(object(), SLIDE_FRICTION);
    _isSlide = true;
}

void CelebrateAI::update() {
    // Without this exit the time limit in goalRun() would still run out after a knock-over and
    // start a slide in the middle of the fall.
    if (_knocks > 0) return;
    goalRun();
    // goalRun() may have started the slide a moment ago, so the flags are read after it; running
    // on would overwrite the sliding body's velocity.
    if (_canMove && !_isSlide) {
        runTo(object(), celebratePos, RUN_SPEED);
        checkTap();
    }
}

void CelebrateAI::fixedUpdate() {
    if (!_isSlide || _knocks > 0) return;
    const Vec3 e = transform().eulerAngles();
    // Pitch is reset at each physics step so he cannot tip over his knees, while yaw and roll keep
    // their values.
    transform().setEulerAngles({0, e.y, e.z});
    if (eng::Rigidbody* rb = ai::rigOf(object())) {
        if (!rb->isKinematic()) rb->setAngularVelocity({});
    }
    if (BasePlayer* body = getComponent<BasePlayer>()) body->slide();
}

void CelebrateAI::checkTap() {
    if (!eng::Input::getMouseButtonDown(0)) return;
    eng::Camera* cam = eng::Camera::main();
    GameSession* s = GameSession::instance.get();
    eng::Object* holder = s ? s->HoldingBallTeamMate() : nullptr;
    if (!cam || !holder) return;
    const eng::Vec2 m = eng::Input::mousePosition();
    const eng::Ray ray = cam->screenPointToRay({m.x, m.y, 0});
    for (const eng::RaycastHit& hit : eng::Physics::raycastAll(ray.origin, ray.direction)) {
        // Climbs from the collider that was hit to the root, so a hit on a child object counts for
        // the player. The break ends only this climb, and the remaining hits are still examined.
        for (eng::Transform* t = &hit.object().transform(); t; t = t->parent())
            if (&t->object() == holder) {
                if (holder == &object()) knockOver();
                break;
            }
    }
}

// Turns the upright runner into a freely falling body. Constraints and the kinematic flag must be
// cleared before the impulses, or the body could not tumble or be pushed.
void CelebrateAI::knockOver() {
    eng::Log::warn("CLCIK PLAYER");
    ++_knocks;
    _canMove = false;
    if (SimpleAni* a = ani()) a->playAni("stand1", false);
    BasePlayer* body = getComponent<BasePlayer>();
    if (body) body->disableAni = true;
    eng::Rigidbody* rb = ai::rigOf(object());
    if (rb) {
        rb->setConstraints(eng::FreezeNone);
        if (rb->isKinematic()) rb->setKinematic(false);
    }
    transform().setPosition(transform().position() + Vec3(0, LIFT, 0));
    if (rb) {
        // The rigidbody gets the lifted position too, so that it agrees with the transform before
        // the impulses are applied.
        rb->setPosition(transform().position());
        rb->addForce(transform().forward() * PUSH_FORWARD + Vec3::up() * PUSH_UP, eng::ForceMode::Impulse);
        // The torque vector is rotated from his own axes into the world's, so he tips the same way
        // whatever his heading.
        rb->addTorque(transform().rotation() * Vec3(PUSH_TORQUE, 0, 0), eng::ForceMode::Impulse);
    }
    setFriction(object(), FALL_FRICTION);
    if (SimpleShadow* sh = getComponent<SimpleShadow>()) sh->isCapsule = true;
}

void CeleAI1::start() {
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setConstraints(eng::FreezeRotationX | eng::FreezeRotationZ);
    celebratePos = chooseCelebratePoint(transform().position(), goalOf(*this), cornerCamera());
    celebrateTime = eng::Time::time();
}

void CeleAI1::goalRun() {
    if (BasePlayer* body = getComponent<BasePlayer>()) body->run();
    // Both conditions must hold to keep running: 0.65 s at 5 m/s is about 3.25 m, so a distant
    // point is never reached and the jump comes from the timer.
    if (eng::Time::time() - celebrateTime <= RUN_SECONDS &&
        sqrFlatDis(transform().position(), celebratePos) >= JUMP_SQR_DIS)
        runTo(object(), celebratePos, RUN_SPEED);
    else
        jump();
}

void CeleAI1::jump() {
    _jumping = true;
    _startTime = eng::Time::time();
    if (SimpleAni* a = ani()) a->playAni("cele1", false);
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    eng::Rigidbody* rb = ai::rigOf(object());
    if (rb) {
        if (rb->isKinematic()) rb->setKinematic(false);
        const Vec3 v = rb->velocity();
        // The vertical speed is replaced, not added to, so the take-off is the same on each jump.
        // A run at 5 m/s leaves 1.5 m/s of horizontal speed.
        rb->setVelocity({v.x * KEEP_H, JUMP_SPEED, v.z * KEEP_H});
    }
    // The heading is saved before the tween, and each step turns from this fixed value, so
    // rounding does not build up and the turn ends half a circle from the start. The weak handle
    // makes the callback do nothing once the component is gone.
    const eng::Quat from = transform().rotation();
    eng::Weak<CeleAI1> self(this);
    eng::Tweens::value(this, 0, 180, TURN_SECONDS, [self, from](float a) {
        if (CeleAI1* me = self.get()) me->transform().setRotation(ai::yaw(a) * from);
    });
    transform().setPosition(transform().position() + Vec3(0, LIFT, 0));
    if (rb) rb->setPosition(transform().position());
}

void CeleAI1::update() {
    if (_done) {
        react::brake(object());
        return;
    }
    if (!_jumping) {
        goalRun();
        // goalRun() can call jump() in this same frame, so the flag is tested a second time.
        if (!_jumping) return;
    }
    // Just after take-off he may still count as grounded, so contact is ignored until LAND_AFTER
    // has passed.
    if (react::grounded(object()) && eng::Time::time() - _startTime > LAND_AFTER) {
        if (eng::Rigidbody* rb = ai::rigOf(object()))
            if (!rb->isKinematic()) rb->setAngularVelocity({});
        if (SimpleAni* a = ani()) a->playAni("cele1_drop", false);
        _done = true;
    }
}
