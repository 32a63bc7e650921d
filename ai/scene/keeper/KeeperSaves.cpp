/*
 * Runs two short keeper states that both end in KeeperAI: a low save and a late reaction. The low
 * save is a chain of callbacks, from the save clip through a 0.5 s pause and the get-up clip to
 * resetAI, which gives back the gravity, collider and shadow that start took away. The late
 * reaction waits for the ground, plays its clip and hands over on a timer.
 */
#include "ai/scene/keeper/KeeperSaves.h"

#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "ai/GeometryUtil.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/keeper/BaseKeeper.h"
#include "ai/scene/keeper/KeeperAI.h"
#include "kickscene/scene/SimpleAni.h"
#include "kickscene/scene/SimpleShadow.h"

#include <cmath>

using eng::Vec3;

void KeeperSaveLowAI::start() {
    if (auto* b = getComponent<APlayer>()) b->disableAni = true;
    eng::Object* ballObj = ball();
    float m = 1;
    if (ballObj) {
        eng::Rigidbody* brb = ballObj->getComponent<eng::Rigidbody>();
        eng::Plane plane(Vec3(0, 0, -1), transform().position());
        // The side is judged where the ball's path meets the keeper's own plane, not where the
        // ball is now. A crossing to his right gives -1. This must come before the turn further
        // down, which changes what his right is.
        Vec3 cross = GeometryUtil::linePlane(plane, ballObj->transform().position(), brb ? brb->velocity() : Vec3());
        m = Vec3::dot(transform().right(), (cross - transform().position()).normalized()) > 0 ? -1.0f : 1.0f;
    }
    if (eng::Object* p = object().find("body/save_low")) {
        Vec3 s = p->transform().localScale();
        // Taking the absolute value first keeps the mirroring of an earlier save from flipping
        // this one.
        p->transform().setLocalScale({m * std::fabs(s.x), s.y, s.z});
    }
    eng::Weak<KeeperSaveLowAI> self(this);
    if (SimpleAni* a = ani())
        a->playAni("save_low", false, [self] {
            if (KeeperSaveLowAI* k = self.get()) k->onAniPlayed();
        });
    eng::Quat back = eng::Quat::lookRotation(Vec3::back());
    eng::Quat q = back;
    if (ballObj) {
        Vec3 to = ballObj->transform().position() - transform().position();
        to.y = 0;
        if (to.sqrMagnitude() > 0) q = eng::Quat::lookRotation(to.normalized());
    }
    // He turns halfway between the ball and straight out: a ball 40 degrees to the side turns him
    // by 20.
    transform().setRotation(eng::Quat::slerp(q, back, 0.5f));
    // Gravity goes off together with the collider, since without the collider nothing would hold
    // him up.
    if (auto* rb = getComponent<eng::Rigidbody>()) rb->setUseGravity(false);
    if (auto* c = getComponent<eng::Collider>()) c->setEnabled(false);
    if (auto* k = getComponent<BaseKeeper>()) k->setSaveShape(BaseKeeper::SAVE_LOW_SHAPE, true);
    if (auto* sh = getComponent<SimpleShadow>()) sh->setShadowEnable(false);
}

void KeeperSaveLowAI::onDestroy() {
    // Done here and not in resetAI, so the save shape is also removed when something else ends
    // this state.
    if (auto* k = getComponent<BaseKeeper>()) k->setSaveShape(BaseKeeper::SAVE_LOW_SHAPE, false);
}

void KeeperSaveLowAI::fixedUpdate() {
    if (auto* rb = getComponent<eng::Rigidbody>()) {
        rb->setAngularVelocity({});
        // Each physics step keeps 85 percent of the speed, so after ten steps about a fifth is
        // left.
        rb->setVelocity(rb->velocity() * 0.85f);
    }
}

void KeeperSaveLowAI::onAniPlayed() {
    eng::Weak<KeeperSaveLowAI> self(this);
    delayTo(
        [self] {
            if (KeeperSaveLowAI* k = self.get()) k->getUp();
        },
        0.5f);
}

void KeeperSaveLowAI::getUp() {
    eng::Weak<KeeperSaveLowAI> self(this);
    if (SimpleAni* a = ani())
        a->playAni("getup", false, [self] {
            if (KeeperSaveLowAI* k = self.get()) k->resetAI();
        });
    else
        resetAI();
}

void KeeperSaveLowAI::resetAI() {
    if (auto* rb = getComponent<eng::Rigidbody>()) rb->setUseGravity(true);
    if (auto* c = getComponent<eng::Collider>()) c->setEnabled(true);
    if (auto* sh = getComponent<SimpleShadow>()) sh->setShadowEnable(true);
    setAI<KeeperAI>()->reactMultipiler = 1;
}

void KeeperLateAI::start() {
    if (auto* b = getComponent<APlayer>()) b->disableAni = true;
}

void KeeperLateAI::update() {
    if (_aniShown) return;
    auto* b = getComponent<APlayer>();
    if (b && !b->ground) return;
    showAni();
}

void KeeperLateAI::showAni() {
    _aniShown = true;
    if (auto* rb = getComponent<eng::Rigidbody>()) rb->setAngularVelocity(rb->angularVelocity() * 0.1f);
    eng::Weak<SimpleAni> wa(_ani);
    if (SimpleAni* a = ani())
        a->playAni("late", false, [wa] {
            if (SimpleAni* x = wa.get()) x->playAni("end", false);
        });
    float s = 1;
    // A keeper at x 1.0 with the ball at 0.4 gets +1, and with the ball at 1.6 he gets -1.
    if (eng::Object* bo = ball()) s = transform().position().x - bo->transform().position().x > 0 ? 1.0f : -1.0f;
    if (eng::Object* p = object().find("body/late")) {
        Vec3 sc = p->transform().localScale();
        p->transform().setLocalScale({s * std::fabs(sc.x), sc.y, sc.z});
    }
    eng::Weak<KeeperLateAI> self(this);
    // The hand-over comes after 0.35 s whatever the length of the clip.
    eng::Tweens::delayedCall(this, 0.35f, [self] {
        if (KeeperLateAI* k = self.get()) k->onEnd();
    });
}

void KeeperLateAI::onEnd() {
    setAI<KeeperAI>()->reactMultipiler = 1;
}
