/*
 * Stages a ball played in to a waiting kicker and then hands over to ShootAI. start() places him,
 * launches a FakeMovingBall towards the real ball's spot and notes the time; update() turns him
 * towards the launch point until ballComeTime has passed, then calls onHitBall() once. The
 * session's isFirstBallReady flag is false during the approach and true again after the handover.
 */
#include "ai/scene/DirectShootAI.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

#include "ai/scene/AIHelpers.h"
#include "ai/scene/ShootAI.h"
#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/sound/SoundManager.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/Randomor.h"
#include "kickscene/scene/ChanceSeed.h"
#include "kickscene/scene/FakeMovingBall.h"

#include <cmath>

using eng::Vec3;

void DirectShootAI::start() {
    GameSession* s = GameSession::instance.get();
    LevelData* d = ai::level();
    eng::Object* b = ball();
    eng::Object* goal = door();
    if (s) s->isPlayingAni = true;
    if (!b || !goal || !d) return;
    const Vec3 bp = b->transform().position();
    const Vec3 dir = ai::flatDir(bp, goal->transform().position());
    transform().setPosition(Vec3(bp.x, 0, bp.z) - dir * STAND_BEHIND);
    // The seed is built from the ball's spot and the current chance, not from the clock. Each
    // Range call takes the next number, so reordering the calls below would change the approach.
    Randomor r(std::fabs(bp.z) + std::fabs(bp.x) + std::fabs(bp.y), ChanceSeed::current());
    const float a = d->ballPos.x > 0 ? r.Range(-130.0f, 30.0f) : r.Range(-30.0f, 130.0f);
    const Vec3 v = ai::yaw(a) * dir;
    const Vec3 me = transform().position();
    Vec3 start = me + v * r.Range(8.0f, 10.0f);
    // A start less than 5 m before the goal line, or beyond it, is replaced by one straight to the
    // side at the kicker's own z, with a newly drawn distance.
    if (start.z > GameConfig::doorPos.z - 5) {
        Vec3 side(v.x, 0, 0);
        side = side.sqrMagnitude() > 1e-8f ? side.normalized() : Vec3::right();
        start = me + side * r.Range(8.0f, 10.0f);
    }
    if (eng::Object* fake = eng::Templates::instantiate("prefabs/FakeMovingBall")) {
        if (auto* f = fake->getComponent<FakeMovingBall>()) f->targetPos = bp;
        fake->transform().setPosition({start.x, r.Range(1.0f, 3.5f), start.z});
        playerDir = ai::flat(fake->transform().position() - me);
    }
    _startTime = eng::Time::time();
    ballComeTime = d->ballComeTime;
    if (s) {
        s->isFirstBallReady = false;
        s->lastAction = 2;
    }
}

void DirectShootAI::torwarsBall() {
    if (playerDir.sqrMagnitude() < 1e-8f) return;
    const eng::Quat want = eng::Quat::lookRotation(playerDir.normalized());
    // The weight shrinks the remaining angle by about a sixth per frame at 60 frames per second;
    // the cap stops a frame longer than 0.1 s from overshooting.
    transform().setRotation(
        eng::Quat::slerp(transform().rotation(), want, std::min(1.0f, TURN_RATE * eng::Time::deltaTime())));
}

void DirectShootAI::update() {
    if (_shooting) return;
    if (eng::Time::time() - _startTime < ballComeTime) {
        torwarsBall();
        return;
    }
    _shooting = true;
    onHitBall();
}

void DirectShootAI::onHitBall() {
    GameSession* s = GameSession::instance.get();
    if (s) {
        s->lastHitBallPlayer = &object();
        s->setHoldingBallTeamMate(&object());
    }
    // Read while this state is still the active one, before setAI puts ShootAI in its place.
    const TouchPoint p = getTouchPoint();
    ShootAI* next = setAI<ShootAI>();
    next->isRunning = false;
    next->touchPoint = p;
    if (s) {
        s->reset();
        // Set after reset() so that the reset cannot undo it.
        s->isFirstBallReady = true;
    }
    // The callback captures nothing and looks up the ball and session when it fires, because this
    // state has been replaced by then.
    DelayCall::call(
        [] {
            SoundManager::playSound(&SoundManager::getBall);
            eng::Object* b = KickSceneObjects::ball();
            if (b && eng::Templates::has("prefabs/GetBallEffect"))
                if (eng::Object* fx = eng::Templates::instantiate("prefabs/GetBallEffect")) {
                    fx->transform().setPosition(b->transform().position());
                    eng::Object::destroy(fx, 1.2f);
                }
            if (GameSession* g = GameSession::instance.get()) g->getBallEffect = true;
        },
        0.03f);
}

TouchPoint DirectShootAI::getTouchPoint() const {
    eng::Object* b = ball();
    float h = 1.8f;
    if (auto* c = getComponent<eng::CapsuleCollider>()) h = c->bounds().size().y;
    // For a height of 1.8, a ball under 0.45 is LOW and one under 0.9 is MIDDLE; exactly 0.45
    // already counts as MIDDLE. A missing ball gives 0, hence LOW.
    const float r = b ? b->transform().position().y / h : 0;
    if (r < 0.25f) return TouchPoint::LOW;
    if (r < 0.5f) return TouchPoint::MIDDLE;
    return TouchPoint::HIGH;
}
