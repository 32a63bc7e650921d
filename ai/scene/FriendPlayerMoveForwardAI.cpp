/*
 * Moves a team-mate along one straight line fixed in start, by changing his transform directly
 * while his body is kinematic. lateUpdate holds him still before the kick, then advances him and
 * tests the reasons to stop. resetAI gives the body back to physics and picks the next state, and
 * _done makes that happen once.
 */
#include "ai/scene/FriendPlayerMoveForwardAI.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include "ai/GameStatus.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/FriendPlayerAI.h"
#include "ai/scene/GetPassBallAI.h"
#include "core/GameConfig.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/ACam.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/SimpleAni.h"

using eng::Vec3;

namespace {

float viewportX(const Vec3& p) {
    InitScene* init = InitScene::instance.get();
    ACam* c = init ? init->enableCam.get() : nullptr;
    eng::Camera* cam = c ? c->cam() : nullptr;
    // Without a camera the middle of the view is returned, which lets the start point pass the
    // edge test.
    return cam ? cam->worldToViewportPoint(p).x : 0.5f;
}

}  // namespace

Vec3 FriendPlayerMoveForwardAI::getMoveDir() const {
    const Vec3 me = transform().position();
    const Vec3 w = ai::flat(GameConfig::doorPos - me);
    LevelData* d = ai::level();
    eng::Object* b = ball();
    // Pass levels choose the side by his half of the screen, others by whether his x is below the
    // ball's. The side sets only the sign of the random turn of 5 to 25 degrees.
    const bool side = d && d->isPass() ? viewportX(me) < 0.5f : (b && me.x < b->transform().position().x);
    const float a = side ? eng::Random::range(MIN_TURN, MAX_TURN) : eng::Random::range(-MAX_TURN, -MIN_TURN);
    const Vec3 r = ai::yaw(a) * w;
    return r.sqrMagnitude() > 1e-8f ? r.normalized() : Vec3::forward();
}

void FriendPlayerMoveForwardAI::start() {
    _moveDir = getMoveDir();
    APlayer* body = getComponent<APlayer>();
    _moveSpd = SPEED_SHARE * (body ? body->maxSpd : 5);
    // One second of travel back along the run: with a maxSpd of 5 he moves at 4 m/s and starts 4 m
    // behind his place. If that point is outside the view, he stays where he is and the run is
    // skipped.
    const Vec3 startPos = transform().position() - _moveDir * _moveSpd;
    const float vx = viewportX(startPos);
    if (vx > VIEW_EDGE_HIGH || vx < VIEW_EDGE_LOW) {
        resetAI();
        return;
    }
    transform().setPosition(startPos);
    ai::faceDir(transform(), _moveDir);
    if (eng::Rigidbody* rb = ai::rigOf(object())) {
        rb->setVelocity({});
        rb->setKinematic(true);
    }
    if (body) body->disableAni = true;
    if (SimpleAni* a = ani()) a->playAni("run", true);
    LevelData* d = ai::level();
    isCornorCam = d && d->isCornorCam();
}

void FriendPlayerMoveForwardAI::lateUpdate() {
    GameSession* s = GameSession::instance.get();
    if (!s || _done) return;
    SimpleAni* a = ani();
    // Until the kick he is frozen, provided the first ball is ready and touchedBigBall is not set;
    // otherwise he keeps running.
    if (!s->shooted && s->isFirstBallReady && !s->touchedBigBall) {
        if (a) a->paused = true;
        return;
    }
    if (a) a->paused = false;
    transform().setPosition(transform().position() + _moveDir * (_moveSpd * eng::Time::deltaTime()));
    // Turns the scripted motion into a physical one at the same speed, so he does not stop dead at
    // the hand-over. It is used at the end of the run, on a loss and near the ball, but not on a
    // win or when the ball has hit something.
    auto runOn = [this] {
        if (eng::Rigidbody* rb = ai::rigOf(object())) {
            rb->setKinematic(false);
            rb->setVelocity(ai::flat(transform().forward()) * _moveSpd);
        }
    };
    eng::Object* b = ball();
    GameStatus* gs = GameStatus::instance.get();
    if (transform().position().z >= GameConfig::doorPos.z - STOP_BEFORE_GOAL) {
        runOn();
        resetAI();
    } else if (s->isWin()) {
        resetAI();
    } else if (s->isLose()) {
        runOn();
        resetAI();
    } else if (s->hitSomthing()) {
        resetAI();
    } else if (b && ai::flat(b->transform().position() - transform().position()).magnitude() < NEAR_BALL && gs &&
               !s->teamMates.empty() && gs->getNearBallFriendOrder(&object()) == 0 && s->shooted) {
        runOn();
        resetAI();
    }
}

void FriendPlayerMoveForwardAI::resetAI() {
    if (_done) return;
    _done = true;
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setKinematic(false);
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = false;
    LevelData* d = ai::level();
    // The body is released before the new state is set. A reactTime of 0 lets the main state act
    // in its first update, since the run has already taken the place of a reaction.
    if (d && d->isPass())
        setAI<GetPassBallAI>();
    else
        setAI<FriendPlayerAI>()->reactTime = 0;
}
