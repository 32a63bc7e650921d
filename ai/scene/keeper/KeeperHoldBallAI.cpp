/*
 * Settles what happens when the keeper's hands meet the ball, then plays it out. The ball's speed
 * is taken on waking; start gathers the other facts, decide turns them into held or spilled, and
 * holdBall picks the clip and either fixes the ball to the hand or knocks it loose. That verdict,
 * kept in _canHold, steers the clip chain too. After a spill, update waits for the keeper to
 * settle and hands back to a KeeperAI; while the session says the ball is held, he stays in this
 * state.
 */
#include "ai/scene/keeper/KeeperHoldBallAI.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/AbilityUtil.h"
#include "ai/scene/keeper/KeeperAI.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/SimpleAni.h"
#include "kickscene/scene/hints/BuffEffectHint.h"
#include "simulation/MatchSession.h"

#include <algorithm>
#include <cmath>

using eng::Vec3;

namespace {
bool shotOn() {
    GameSession* s = GameSession::instance.get();
    return s && s->shooted;
}
}  // namespace

CatchResult KeeperHoldBallAI::decide(const CatchFacts& f) {
    CatchResult r;
    // A ball dropping steeply counts as speed 0, which also keeps it under the super power and
    // shoe thresholds below.
    r.ballSpd = Vec3::dot(f.ballVelDir, Vec3::down()) > STEEP_DROP_DOT ? 0 : f.ballSpd;
    float k = f.holdBallSpd * std::max(0.8f, 1 - std::fabs(f.spinY) / 25);
    if (f.holdPoint == TouchPoint::LOW) k *= 1.35f;
    if (f.holdPoint == TouchPoint::TOP) k *= 1.15f;
    r.strength = k;
    if (k < r.ballSpd) r.canHold = false;
    if (f.superPower && r.ballSpd >= 6) r.canHold = false;
    float buffSpd = f.holdPoint == TouchPoint::TOP ? 7.0f : 8.0f;
    // Tested only while the catch would still succeed, so the shoe effect is not used up on a ball
    // already lost.
    if (f.matchSession && r.canHold && !f.keeperLoseBuffWorked && f.keeperLoseBallShoes && r.ballSpd >= buffSpd) {
        r.canHold = false;
        r.buffWorked = true;
    }
    if (!f.shotUnderWay) r.canHold = false;
    return r;
}

void KeeperHoldBallAI::awake() {
    BaseAI::awake();
    _startTime = eng::Time::time();
    if (auto* b = getComponent<APlayer>()) b->disableAni = true;
    if (eng::Object* bo = ball())
        if (auto* rb = bo->getComponent<eng::Rigidbody>()) _ballSpd = rb->velocity().magnitude();
}

void KeeperHoldBallAI::start() {
    InitKeeperAbility().initHoldBallSpd(*this);
    auto* rb = getComponent<eng::Rigidbody>();
    if (rb) {
        // He can still turn about y. A tenth of his sideways and forward speed remains, while
        // vertical speed is kept so that he goes on falling naturally.
        rb->setConstraints(eng::FreezeRotationX | eng::FreezeRotationZ);
        Vec3 v = rb->velocity();
        rb->setVelocity({v.x * 0.1f, v.y, v.z * 0.1f});
    }
    eng::Object* bo = ball();
    eng::Rigidbody* brb = bo ? bo->getComponent<eng::Rigidbody>() : nullptr;
    GameSession* s = GameSession::instance.get();
    CatchFacts f;
    f.ballSpd = _ballSpd;
    f.ballVelDir = brb ? brb->velocity().normalized() : Vec3();
    f.spinY = brb ? brb->angularVelocity().y : 0;
    f.holdPoint = holdPoint;
    f.holdBallSpd = holdBallSpd;
    f.superPower = s && s->superPower;
    f.shotUnderWay = shotOn();
    MatchSession* ms = MatchSession::instance.get();
    f.matchSession = ms != nullptr;
    f.keeperLoseBuffWorked = ms && ms->keeperLoseBuffWorked;
    f.keeperLoseBallShoes = ShoesBuff::keeperLoseBall(World::loadedItems(), CookieForLeague::currentLeagueData().get());
    CatchResult r = decide(f);
    _ballSpd = r.ballSpd;
    holdBallSpd = r.strength;
    _canHold = r.canHold;
    // ms needs no null test here: decide sets buffWorked only when matchSession is true.
    if (r.buffWorked) {
        ms->keeperLoseBuffWorked = true;
        BuffEffectHint::create(&object(), KEEPER_LOSE_SHOE);
    }
    // First part of a spill; holdBall then halves the velocity and adds lift again. A level ball
    // at 10 leaves here with 6 upward, and after holdBall has 5 forward and about 8.8 upward, so
    // the cap of 8 is not the final limit.
    if (!_canHold && brb) {
        Vec3 v = brb->velocity();
        if (holdPoint == TouchPoint::TOP) v.x *= 0.2f;
        if (v.y < 10) {
            Vec3 p = bo->transform().position() + Vec3(0, 0.1f, 0);
            brb->setPosition(p);
            bo->transform().setPosition(p);
            v += Vec3::up() * (0.6f * v.magnitude());
            v.y = std::min(v.y, 8.0f);
        }
        brb->setVelocity(v);
    }
    if (rb) rb->setAngularVelocity(rb->angularVelocity() * 0.1f);
    holdBall();
    SoundManager::playSound(&SoundManager::bodyHitBallSound, 0, std::clamp(_ballSpd / 20, 0.1f, 1.0f), 1);
}

// The clip is picked first because pick hangs a held ball on the clip's hand point; the zero local
// position set afterwards is relative to that parent.
void KeeperHoldBallAI::holdBall() {
    switch (holdPoint) {
        case TouchPoint::TOP:
            pickTopAni();
            break;
        case TouchPoint::HIGH:
            pickHighAni();
            break;
        case TouchPoint::MIDDLE:
            pickMiddleAni();
            break;
        case TouchPoint::LOW:
            pickLowAni();
            break;
    }
    eng::Object* bo = ball();
    if (!bo) return;
    auto* brb = bo->getComponent<eng::Rigidbody>();
    GameSession* s = GameSession::instance.get();
    if (_canHold) {
        if (brb) {
            brb->setVelocity({});
            // Physics must stop moving the ball, or it would drift from the hand it is parented
            // to.
            brb->setKinematic(true);
        }
        bo->transform().setLocalPosition({});
        if (auto* c = bo->getComponent<eng::Collider>()) c->setEnabled(false);
        if (Ball* b = bo->getComponent<Ball>()) b->isHolded = true;
        if (s) {
            // A catch does not overturn a shot that has already been won.
            if (!s->isWin()) s->setIsLose(true);
            s->holded = true;
        }
    } else if (brb) {
        Vec3 p = bo->transform().position() + Vec3(0, 0.1f, 0);
        brb->setPosition(p);
        bo->transform().setPosition(p);
        Vec3 v = brb->velocity() * 0.5f;
        v += Vec3::up() * v.magnitude();
        brb->setVelocity(v);
    }
}

// Each clip has its own holdPoint, so a held ball changes parent when pick_middle follows. The
// callback holds a weak reference because this state may be gone when the clip ends.
void KeeperHoldBallAI::pick(const std::string& clip, bool thenMiddle, bool always) {
    if (_canHold)
        if (eng::Object* hand = object().find("body/" + clip + "/holdPoint"))
            if (eng::Object* bo = ball()) {
                bo->transform().setParent(&hand->transform(), false);
                bo->transform().setLocalPosition({});
            }
    SimpleAni* a = ani();
    if (!a) return;
    eng::Weak<KeeperHoldBallAI> self(this);
    std::function<void()> done;
    if (thenMiddle)
        done = [self, always] {
            if (KeeperHoldBallAI* k = self.get())
                if (always || k->_canHold) k->pickMiddleAni();
        };
    a->playAni(clip, false, done);
}

void KeeperHoldBallAI::pickTopAni() {
    pick("pick_top", true, false);
}
void KeeperHoldBallAI::pickHighAni() {
    pick("pick_high", true, false);
}
void KeeperHoldBallAI::pickLowAni() {
    // The last flag lets a low pick-up run on into pick_middle even after a spill; top and high do
    // so only with the ball in hand.
    pick("pick_low", true, true);
}
void KeeperHoldBallAI::pickMiddleAni() {
    pick("pick_middle", false, false);
    if (auto* b = getComponent<APlayer>()) b->disableAni = true;
}

bool KeeperHoldBallAI::isCompleteDown() const {
    return eng::Time::time() - _startTime > 0.3f;
}

void KeeperHoldBallAI::saveCurrentState() {
    auto* rb = getComponent<eng::Rigidbody>();
    ai::holdUntilShot(rb, shotOn(), _saved, _savedVel, _savedAngleVel);
}

void KeeperHoldBallAI::update() {
    // Runs before the shotOn test so that the helper also sees the frames in which no shot is on.
    saveCurrentState();
    if (!shotOn()) return;
    GameSession* s = GameSession::instance.get();
    float t = eng::Time::time() - _startTime;
    if (s && s->holded) {
        eng::Object* bo = ball();
        eng::Object* d = door();
        float lineZ = d ? d->transform().position().z : GameConfig::doorPos.z;
        // Turns him to face down -z once the ball is less than 1 in front of the goal line, or
        // past it: line at 50 and ball at 49.4 turns him, ball at 48 does not.
        if (t >= 0.3f && bo && lineZ - bo->transform().position().z < 1)
            transform().setRotation(eng::Quat::lookRotation(Vec3::back()));
        return;
    }
    if (_isFlyDown) return;
    auto* rb = getComponent<eng::Rigidbody>();
    auto* b = getComponent<APlayer>();
    // Waits only while he is both moving and spinning; either one coming nearly to rest is enough
    // to go on.
    if (rb && rb->velocity().sqrMagnitude() >= 0.001f && rb->angularVelocity().sqrMagnitude() >= 0.001f) return;
    if (t < 0.3f || (b && !b->ground)) return;
    // Set before the delay so that later frames cannot schedule a second reset.
    _isFlyDown = true;
    eng::Weak<KeeperHoldBallAI> self(this);
    delayTo(
        [self] {
            if (KeeperHoldBallAI* k = self.get()) k->reset();
        },
        0.1f);
}

void KeeperHoldBallAI::reset() {
    Vec3 p = transform().position();
    p.y = 0;
    if (auto* rb = getComponent<eng::Rigidbody>()) rb->setPosition(p);
    transform().setPosition(p);
    onFinish();
}

void KeeperHoldBallAI::onFinish() {
    if (SimpleAni* a = ani()) a->playAni("stand", false);
    if (auto* b = getComponent<APlayer>()) b->disableAni = false;
    Vec3 f = transform().forward();
    f.y = 0;
    // A forward vector pointing almost straight up or down has no usable heading once flattened,
    // so the rotation is then left alone.
    if (f.sqrMagnitude() > 1e-6f) transform().setRotation(eng::Quat::lookRotation(f.normalized()));
    if (auto* rb = getComponent<eng::Rigidbody>()) rb->setAngularVelocity({});
    // Full reaction delay, unlike the 0.1 used after a dive.
    setAI<KeeperAI>()->reactMultipiler = 1;
}
