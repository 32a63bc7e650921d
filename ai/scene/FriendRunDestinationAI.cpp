/*
 * Moves a team-mate towards a point set from outside, one step per frame, until another state
 * takes over. Each frame tests for the end of the attempt first, then the freeze before the shot,
 * then how near the ball is, and only then steers him. Both ways out set _done before calling
 * setAI, so a later update or resetAI does nothing and the hand-over happens once.
 */
#include "ai/scene/FriendRunDestinationAI.h"

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

#include "ai/PlayerMove.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/FriendPlayerAI.h"
#include "ai/scene/GetPassBallAI.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/SimpleAni.h"

using eng::Vec3;

void FriendRunDestinationAI::start() {
    BasePlayer* body = getComponent<BasePlayer>();
    if (PlayerMove* m = getComponent<PlayerMove>()) m->rotateSpd = 15;
    maxSpd =
        (body ? body->maxSpd : 5) *
        (ShoesBuff::moveFaster(World::loadedItems(), CookieForLeague::currentLeagueData().get()) ? MOVE_FASTER : 1.0f);
    if (body) {
        body->disableAni = false;
        body->toogleBallTriggers(true);
    }
    if (SimpleAni* a = ani()) a->paused = false;
    range = 7;
}

void FriendRunDestinationAI::update() {
    GameSession* s = GameSession::instance.get();
    if (!s || _done) return;
    LevelData* d = ai::level();
    if (s->isEnd) {
        _done = true;
        // After the end a pass level leads to rest, not to the receiver resetAI would pick, so
        // this branch sets _done and the next state itself.
        if (d && d->isPass())
            setAI<PlayerRestAI>();
        else
            setAI<FriendPlayerAI>();
        return;
    }
    eng::Rigidbody* rb = ai::rigOf(object());
    // The velocity is read before the body turns kinematic, because the release below gives it
    // back. A run that starts with the shot already under way skips the freeze.
    if (!_paused && !s->shooted) {
        _lastVel = rb ? rb->velocity() : Vec3();
        if (rb) rb->setKinematic(true);
        _paused = true;
        return;
    }
    if (_paused && !s->shooted) return;
    if (_paused) {
        if (rb) {
            rb->setKinematic(false);
            rb->setVelocity(_lastVel);
        }
        _paused = false;
    }
    APlayer* body = getComponent<APlayer>();
    eng::Object* b = ball();
    // Heights are ignored: with range 7, a ball 5 m up but 6 m away along the ground counts as
    // near. An airborne body does not hand over here.
    if ((!body || body->ground) && b &&
        ai::flat(b->transform().position() - transform().position()).magnitude() <= range) {
        resetAI();
        return;
    }
    if (Vec3::distance(ai::flat(transform().position()), ai::flat(endPos)) >= ARRIVE) {
        if (PlayerMove* m = getComponent<PlayerMove>())
            m->moveUpdate(endPos, maxSpd, 0, ArriveMoveEnum::PRE_DECELERATE, false);
    } else {
        resetAI();
    }
}

void FriendRunDestinationAI::resetAI() {
    if (_done) return;
    _done = true;
    LevelData* d = ai::level();
    if (d && d->isPass())
        setAI<GetPassBallAI>();
    else
        setAI<FriendPlayerAI>();
}
