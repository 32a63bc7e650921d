#include "kickscene/scene/FakeMovingBall.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/SimpleShadow.h"
#include "kickscene/scene/StandInBallBody.h"

#include <cmath>

namespace {

// Switches only the look of the ball, its mesh and shadow; collider and body stay as they are.
void showBall(eng::Object* ball, bool on) {
    if (!ball) return;
    if (auto* r = ball->getComponent<eng::MeshRenderer>()) r->setEnabled(on);
    if (auto* s = ball->getComponent<SimpleShadow>()) s->setEnabled(on);
}

}  // namespace

void FakeMovingBall::start() {
    _realBall = KickSceneObjects::ball();
    showBall(_realBall.get(), false);
    // The level's travel time replaces whatever the creator set; without level data the field
    // keeps its value.
    if (LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level))
        time = d->ballComeTime;
    if (auto* col = getComponent<eng::Collider>()) _radius = col->bounds().size().x * 0.5f;
    eng::Vec3 p = transform().position();
    eng::Vec3 flat(targetPos.x - p.x, 0, targetPos.z - p.z);
    float dis = flat.magnitude();
    _dir = dis > 1e-6f ? flat / dis : eng::Vec3();
    // A distance of 20 m in 2 s gives 10 m/s. A time of 0 or less gives no speed rather than a
    // division by zero.
    _spd = time > 0 ? dis / time : 0;
    if (auto* rb = getComponent<eng::Rigidbody>()) {
        rb->setKinematic(true);
        _rig = rb;
    }
    // There is no vertical part at the start, so the ball simply drops from the height it was
    // placed at.
    _vel = _dir * _spd;
    startPos = p;
    _startTime = eng::Time::time();
    if (eng::Object* tail = object().find("tail")) tail->setActive(true);
}

void FakeMovingBall::fixedUpdate() {
    if (_finished) return;
    step(eng::Time::fixedDeltaTime());
}

void FakeMovingBall::step(float dt) {
    eng::Vec3 P = transform().position();
    _vel.y -= FALL * dt;
    eng::Vec3 next = P + _vel * dt;
    // The product of the two offsets from the target falls to zero or below once the ball is level
    // with it or beyond. Coming from x = -10 to a target at 0, a ball at -4 gives 40 and one at 1
    // gives -10.
    bool past = eng::Vec3::dot(startPos - targetPos, P - targetPos) <= 0;
    if (P.y < _radius || past) {
        // A bounce holds x and z for one step and lifts the ball to its radius. Once past the
        // target this happens on every step, so the ball waits there until the time runs out.
        next = {P.x, _radius, P.z};
        _vel.y = std::fabs(_vel.y) * BOUNCE;
    }
    transform().setPosition(next);
    transform().setRotation(transform().rotation() * eng::Quat::angleAxis(-2 * _vel.x, eng::Vec3::forward()));
    if (eng::Object* real = _realBall.get()) real->transform().setPositionAndRotation(next, transform().rotation());
    // With a travel time of 1.5 s the flight ends at the first step from 1.45 s on.
    if (eng::Time::time() - _startTime >= time - END_EARLY) finish();
}

void FakeMovingBall::finish() {
    _finished = true;
    // Has to be stored before _vel is cleared on the next line, or the arrival speed would be
    // lost.
    if (GameSession* s = GameSession::instance.get()) s->lastBallVel = _vel;
    _vel = {};
    showBall(_realBall.get(), true);
    if (auto* col = getComponent<eng::Collider>()) col->setEnabled(false);
    if (auto* r = getComponent<eng::MeshRenderer>()) r->setEnabled(false);
    if (eng::Rigidbody* rb = _rig.get()) rb->setKinematic(true);
    if (eng::Object* tail = object().find("tail")) tail->setActive(false);
    if (auto* sh = getComponent<SimpleShadow>()) sh->destroy();
    setEnabled(false);
    eng::Object::destroy(&object(), DESTROY_DELAY);
}

eng::Object* FakeMovingBall::build(eng::Object* parent) {
    eng::Object* o = makeStandInBallBody("FakeMovingBall", parent);
    eng::Object* tail = eng::Object::create("tail", o);
    auto* trail = tail->addComponent<eng::ParticleSystem>();
    trail->looping = true;
    trail->rateOverTime = 30;
    trail->shape = eng::EmitShape::Sphere;
    trail->radius = 0.05f;
    trail->startLifetime = {0.2f, 0.3f};
    trail->startSpeed = {0, 0.1f};
    trail->startSize = {0.1f, 0.14f};
    trail->endSizeFactor = 0.2f;
    trail->startColor = eng::Gradient(eng::Color(1, 1, 1, 0.3f), eng::Color(1, 1, 1, 0.2f));
    trail->colorOverLifetime = eng::Gradient(eng::Color::white(), eng::Color(1, 1, 1, 0));
    // Off in the template; start() and finish() find it by the name "tail" to switch it on and off
    // with the flight.
    tail->setActive(false);
    o->addComponent<FakeMovingBall>();
    return o;
}
