#include "kickscene/scene/FakeDribblingBall.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/SimpleShadow.h"
#include "kickscene/scene/StandInBallBody.h"

#include <cmath>

void FakeDribblingBall::start() {
    _realBall = KickSceneObjects::ball();
    if (eng::Object* real = _realBall.get()) {
        if (auto* r = real->getComponent<eng::MeshRenderer>()) r->setEnabled(false);
        if (auto* s = real->getComponent<SimpleShadow>()) s->setShadowEnable(false);
        if (auto* c = real->getComponent<eng::Collider>()) c->setEnabled(false);
        if (auto* rb = real->getComponent<eng::Rigidbody>()) {
            rb->setVelocity({});
            rb->setAngularVelocity({});
        }
    }
    if (auto* rb = getComponent<eng::Rigidbody>()) rb->setKinematic(true);
    if (auto* col = getComponent<eng::Collider>()) _radius = col->bounds().size().x * 0.5f;
    _startPos = transform().position();
    _startTime = eng::Time::time();
    vel = 7;
    eng::Vec3 flat(targetPos.x - _startPos.x, 0, targetPos.z - _startPos.z);
    // A target with no horizontal distance leaves a zero direction instead of dividing by zero;
    // there is then no roll, and no offset at the hand-back.
    _dir = flat.sqrMagnitude() > 1e-12f ? flat.normalized() : eng::Vec3();
    // The roll axis lies level and square to the path: a ball moving along +z turns about +x.
    _rotateDir = eng::Quat::angleAxis(90, eng::Vec3::up()) * _dir;
    spdY = 0;
    // Keeps the division below and the tween's length above zero when time is 0 or negative.
    float t = time > 1e-4f ? time : 1e-4f;
    // The average velocity of the touch: 3 m in 0.5 s is stored as 6 m/s.
    if (GameSession* s = GameSession::instance.get()) s->lastBallVel = (targetPos - _startPos) / t;
    // The tween carries the ball across the ground; the hop is the ball's own height.
    eng::Vec3 from(_startPos.x, 0, _startPos.z), to(targetPos.x, 0, targetPos.z);
    eng::Weak<FakeDribblingBall> self(this);
    eng::Tweens::vec3(this, from, to, t, [self](const eng::Vec3& p) {
        FakeDribblingBall* b = self.get();
        if (!b) return;
        // The height is read back from the transform, so the tween does not wipe out the hop.
        b->transform().setPosition({p.x, b->transform().position().y, p.z});
        b->afterStep(eng::Time::deltaTime());
    }).onComplete([self] {
        if (FakeDribblingBall* b = self.get()) b->finish();
    });
}

void FakeDribblingBall::afterStep(float dt) {
    // At 700 degrees per second, a step of 0.02 s turns the ball 14 degrees.
    eng::Vec3 turn = _rotateDir * (dt * _rotateSpd);
    transform().setLocalRotation(transform().localRotation() * eng::Quat::euler(turn));
    _rotateSpd *= ROLL_KEEP;
    spdY -= FALL * dt;
    eng::Vec3 p = transform().position();
    p.y += spdY * dt;
    // The centre may not sink below one radius. A landing at 1 m/s is put back on the ground and
    // leaves upwards at 0.8 m/s.
    if (p.y < _radius) {
        p.y = _radius;
        spdY = std::fabs(spdY) * BOUNCE;
        if (spdY <= HOP_STOP) spdY = 0;
    }
    transform().setPosition(p);
    if (updateRealBallPos)
        if (eng::Object* real = _realBall.get()) real->transform().setPositionAndRotation(p, transform().rotation());
}

void FakeDribblingBall::finish() {
    eng::Vec3 p = transform().position();
    // Puts x and z exactly on the target but keeps the hop's height; the real ball's place below
    // is measured from here.
    transform().setPosition({targetPos.x, p.y, targetPos.z});
    setEnabled(false);
    if (eng::Object* real = _realBall.get()) {
        if (auto* r = real->getComponent<eng::MeshRenderer>()) r->setEnabled(true);
        if (auto* s = real->getComponent<SimpleShadow>()) s->setShadowEnable(true);
        real->transform().setPosition(transform().position() + _dir * HAND_BACK_AHEAD);
    }
    eng::Object::destroy(&object());
}

eng::Object* FakeDribblingBall::build(eng::Object* parent) {
    eng::Object* o = makeStandInBallBody("FakeDribblingBall", parent);
    o->addComponent<FakeDribblingBall>();
    return o;
}
