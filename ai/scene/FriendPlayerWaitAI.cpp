/*
 * Holds a body still until the shot starts, then restores its motion and passes it on. awake
 * stores the velocity before update can clear it, update repeats the freeze each frame, and the
 * first frame with shooted set undoes it and calls resetAI.
 */
#include "ai/scene/FriendPlayerWaitAI.h"

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/physics/Rigidbody.h"

#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/FriendPlayerAI.h"
#include "ai/scene/GetPassBallAI.h"
#include "core/DelayCall.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/SimpleAni.h"

void FriendPlayerWaitAI::awake() {
    BaseAI::awake();
    if (auto* rb = getComponent<eng::Rigidbody>()) lastVel = rb->velocity();
}

void FriendPlayerWaitAI::start() {
    GameSession* s = GameSession::instance.get();
    APlayer* body = getComponent<APlayer>();
    if (!s || !body || body->isKeeper || !s->isPlayerNotShooted) return;
    // Only the second entry in the team-mate list may ask for the ball, so they do not all call at
    // once.
    if (s->teamMates.size() < 2 || s->teamMates[1].get() != &object()) return;
    eng::Object* b = ball();
    if (!b) return;
    eng::Vec3 to = (b->transform().position() - transform().position()).normalized();
    // A dot product above 0.85 means he faces within about 32 degrees of the ball.
    if (eng::Vec3::dot(transform().forward().normalized(), to) <= 0.85f) return;
    // The clip starts later and its follow-up later still, so each callback holds a weak pointer
    // and does nothing if the animation is gone.
    eng::Weak<SimpleAni> ani(_ani);
    eng::Tweens::delayedCall(this, 0.08f, [ani] {
        SimpleAni* a = ani.get();
        if (!a) return;
        eng::Weak<SimpleAni> again(a);
        a->playAni("askBall", false, [again] {
            if (SimpleAni* x = again.get()) x->playAni("stand1", true);
        });
    });
}

void FriendPlayerWaitAI::update() {
    if (!canUpdate) return;
    GameSession* s = GameSession::instance.get();
    auto* rb = getComponent<eng::Rigidbody>();
    APlayer* body = getComponent<APlayer>();
    bool shot = s && s->shooted;
    if (!shot) {
        if (rb) {
            rb->setVelocity({});
            rb->setKinematic(true);
        }
        if (body) body->disableAni = true;
        if (SimpleAni* a = ani()) a->paused = true;
        _frozen = true;
        return;
    }
    if (rb) {
        // The body leaves the kinematic state before it gets its stored velocity, so that physics
        // can carry the motion on.
        rb->setKinematic(false);
        rb->setVelocity(lastVel);
    }
    if (body) body->disableAni = false;
    if (SimpleAni* a = ani()) a->paused = false;
    _frozen = false;
    resetAI();
}

void FriendPlayerWaitAI::resetAI() {
    // Cleared before the hand-over, so update does nothing more even if it is called again on this
    // state.
    canUpdate = false;
    LevelData* d = ai::level();
    if (d && d->isPass())
        setAI<GetPassBallAI>();
    else
        setAI<FriendPlayerAI>();
}
