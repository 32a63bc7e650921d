/*
 * Carries a launched keeper from take-off back to his feet. Each start() picks and mirrors a clip,
 * mostly from the roll that KeeperAI put on the body, and the shared update() holds the motion
 * until the shot, then waits for the landing or a time limit. From there reset() stands the body
 * up and plays the get-up clip, and onGetup() hands over to a fresh KeeperAI. The jump up goes its
 * own way and returns as soon as it touches the ground.
 */
#include "ai/scene/keeper/KeeperFlyAI.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "ai/GeometryUtil.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/keeper/BaseKeeper.h"
#include "ai/scene/keeper/KeeperAI.h"
#include "ai/scene/keeper/KeeperHoldBallAI.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/BallTrigger.h"
#include "kickscene/scene/SimpleAni.h"
#include "kickscene/scene/SimpleShadow.h"

#include <cmath>

using eng::Vec3;

namespace {
bool shotUnderWay() {
    GameSession* s = GameSession::instance.get();
    return s && s->shooted;
}
float flyNow() {
    return eng::Time::time();
}
APlayer* body(const eng::Component& c) {
    return c.getComponent<APlayer>();
}
// The same pair that KeeperAI::awake() sets; other locks on the body mark a dive or a back jump.
constexpr unsigned STANDING_LOCKS = eng::FreezeRotationX | eng::FreezeRotationZ;
}  // namespace

void KeeperFlyAI::awake() {
    BaseAI::awake();
    _rig = getComponent<eng::Rigidbody>();
}

void KeeperFlyAI::start() {
    orgRoration = eng::Quat::lookRotation(Vec3::back());
    listenHitBall();
    init();
}

void KeeperFlyAI::init() {
    _startTime = flyNow();
    _shotTime = 0;
    if (APlayer* b = body(*this)) b->disableAni = true;
    eng::Rigidbody* rb = _rig.get();
    _scale = rb && rb->angularVelocity().z > 0 ? -1.0f : 1.0f;
}

float KeeperFlyAI::clipLength(const std::string& clip) const {
    SimpleAni* a = ani();
    AniSnap* s = a ? a->clip(clip) : nullptr;
    return s ? s->interval * static_cast<float>(s->frameCount()) : 0;
}

void KeeperFlyAI::mirrorPose(const std::string& clip, float s) {
    if (eng::Object* b = object().find("body/" + clip)) {
        Vec3 sc = b->transform().localScale();
        // Taking the absolute value first makes repeated calls harmless: a pose already mirrored
        // is not flipped back.
        b->transform().setLocalScale({s * std::fabs(sc.x), sc.y, sc.z});
    }
}

bool KeeperFlyAI::isFlyed() const {
    eng::Rigidbody* rb = _rig.get();
    bool tilted = Vec3::dot(transform().up(), Vec3::up()) < 0.9999f;
    return tilted || (rb && rb->constraints() != STANDING_LOCKS);
}

bool KeeperFlyAI::isCompleteDown() const {
    eng::Rigidbody* rb = _rig.get();
    if (!rb) return true;
    if (rb->velocity().sqrMagnitude() >= 0.1f && rb->angularVelocity().sqrMagnitude() >= 0.1f) return false;
    APlayer* b = body(*this);
    if (b && !b->ground) return false;
    float up = Vec3::dot(transform().up(), Vec3::up());
    // An upright landing counts only after 0.35 s, so the moments around take-off are not taken
    // for one.
    if (up > UPRIGHT_DOT && rb->angularVelocity().magnitude() < 0.01f && rb->velocity().y <= 0.01f &&
        flyNow() - _startTime > 0.35f)
        return true;
    // A body that has left its stand but is not yet flat is still falling.
    if (isFlyed() && Vec3::angle(Vec3::up(), transform().up()) < 88.0f) return false;
    return true;
}

void KeeperFlyAI::saveCurrentState() {
    eng::Rigidbody* rb = _rig.get();
    ai::holdUntilShot(rb, shotUnderWay(), _saved, _savedVel, _savedAngleVel);
}

void KeeperFlyAI::update() {
    // Comes before the early return because the hold is needed in the very frames before the shot.
    saveCurrentState();
    if (!shotUnderWay() || _isFlyDown) return;
    // Counts from the shot, so time spent held in the air does not use up the limit.
    _shotTime += eng::Time::deltaTime();
    float limit = diveClipLength();
    bool timedOut = limit > 0 && _shotTime > limit + END_MARGIN;
    if (!isCompleteDown() && !timedOut) return;
    _isFlyDown = true;
    if (timedOut) {
        reset();
        return;
    }
    if (Vec3::dot(transform().up(), Vec3::up()) > UPRIGHT_DOT) {
        onGetup();
        return;
    }
    // The state may be replaced during the delay, hence the weak reference.
    eng::Weak<KeeperFlyAI> self(this);
    delayTo(
        [self] {
            if (KeeperFlyAI* k = self.get()) k->reset();
        },
        isFlyed() ? 0.4f : 0.1f);
}

void KeeperFlyAI::reset() {
    Vec3 p = transform().position();
    p.y = 0;
    eng::Rigidbody* rb = _rig.get();
    if (rb) {
        rb->setPosition(p);
        rb->setAngularVelocity({});
        rb->setRotation(orgRoration);
    }
    transform().setPositionAndRotation(p, orgRoration);
    if (APlayer* b = body(*this)) b->disableAni = true;
    // The rotation was just set upright, so the locks decide here: after a dive or back jump they
    // differ from the standing pair and the get-up clip plays, otherwise he is up at once.
    if (!isFlyed()) {
        onGetup();
        return;
    }
    // The back jump switches this collider off, and the keeper needs it again to stand.
    if (auto* c = getComponent<eng::Collider>()) c->setEnabled(true);
    if (auto* sh = getComponent<SimpleShadow>()) sh->setShadowEnable(false);
    adjustRotateWhenFlyDone();
    eng::Weak<KeeperFlyAI> self(this);
    if (SimpleAni* a = ani())
        a->playAni(getUpAni(), false, [self] {
            if (KeeperFlyAI* k = self.get()) k->onGetup();
        });
    else
        onGetup();
}

void KeeperFlyAI::onGetup() {
    // Blends between straight down the field and his present facing, at least halfway to the
    // latter. The y part is cleared so that he stands upright.
    Vec3 f = Vec3::lerp(Vec3::back(), transform().forward(), eng::Random::range(0.5f, 1.0f));
    f.y = 0;
    if (f.sqrMagnitude() > 1e-6f) transform().setRotation(eng::Quat::lookRotation(f.normalized()));
    if (auto* sh = getComponent<SimpleShadow>()) sh->setShadowEnable(true);
    if (SimpleAni* a = ani()) a->playAni("stand", false);
    if (APlayer* b = body(*this)) b->disableAni = false;
    setAI<KeeperAI>()->reactMultipiler = 0.1f;
}

// A dive towards +x has a negative roll, for which init() sets _scale to 1, so he gets up facing
// +x; the other side mirrors this.
void KeeperFlyAI::adjustRotateWhenFlyDone() {
    transform().setRotation(eng::Quat::lookRotation(_scale != -1 ? Vec3::right() : Vec3::left()));
}

void KeeperFlyAI::onHitBall(BallTrigger&, TouchPoint) {
    GameSession* s = GameSession::instance.get();
    if ((s && s->hitDoor && isFlyed()) || _hitBall) return;
    _hitBall = true;
}

void KeeperFlyAI::listenHitBall() {
    eng::Weak<KeeperFlyAI> self(this);
    for (BallTrigger* t : object().getComponentsInChildren<BallTrigger>(true)) {
        int id = t->onHitBallHandler.add([self](BallTrigger& tr, TouchPoint p) {
            if (KeeperFlyAI* k = self.get()) k->onHitBall(tr, p);
        });
        _handlers.push_back({t, id});
    }
}

void KeeperFlyAI::removeHitBallHandler() {
    for (auto& [t, id] : _handlers)
        if (BallTrigger* tr = t.get()) tr->onHitBallHandler.remove(id);
    _handlers.clear();
}

void KeeperFlyAI::onDestroy() {
    removeHitBallHandler();
}

// ---- Middle and high dives.

eng::Routine KeeperFlyEndDive::watchEnd(std::string endClip, float angle, float wait, float limit) {
    co_await eng::NextFrame{};
    float waited = 0;
    for (;;) {
        // Only time after the shot counts. The limit brings on the end clip even if the body never
        // tilts past the angle.
        if (shotUnderWay()) waited += eng::Time::deltaTime();
        if (Vec3::angle(transform().up(), Vec3::up()) > angle || waited > limit) break;
        co_await eng::NextFrame{};
    }
    mirrorPose(endClip, _scale);
    if (SimpleAni* a = ani()) a->playAni(endClip, false);
    co_await eng::WaitSeconds{wait};
    _isEndAniPlayed = true;
}

void KeeperFlyHighAI::start() {
    if (SimpleAni* a = ani()) a->playAni("fly4", false);
    orgRoration = eng::Quat::lookRotation(Vec3::back());
    init();
    eng::Rigidbody* rb = _rig.get();
    // Has to follow init(), which writes its own sign into _scale.
    _scale = mirrorSign(rb ? rb->angularVelocity().z : 0);
    mirrorPose("fly4", _scale);
    startRoutine(watchEnd("fly4_end", 60, 0.2f, clipLength("fly4") + END_MARGIN));
}

void KeeperFlyMiddleAI::start() {
    eng::Weak<KeeperFlyMiddleAI> self(this);
    delayTo(
        [self] {
            if (auto* k = self.get())
                if (SimpleAni* a = k->ani()) a->playAni("fly2", false);
        },
        0.1f);
    orgRoration = eng::Quat::lookRotation(Vec3::back());
    init();
    eng::Rigidbody* rb = _rig.get();
    _scale = mirrorSign(rb ? rb->angularVelocity().z : 0);
    mirrorPose("fly2", _scale);
    // The extra 0.1 in the limit matches the delay before the clip starts.
    startRoutine(watchEnd("fly2_end", 80, 0.1f, 0.1f + clipLength("fly2") + END_MARGIN));
}

void KeeperFlyLowAI::start() {
    orgRoration = eng::Quat::lookRotation(Vec3::back());
    Vec3 p = transform().position() + Vec3(0, 0.1f, 0);
    if (eng::Rigidbody* rb = _rig.get()) rb->setPosition(p);
    transform().setPosition(p);
    // The distance comes from KeeperAI::fly(), which sets it on the state it switches to.
    std::string clip = ballToMeAxiesDis < 2 ? "fly5" : "fly3";
    if (SimpleAni* a = ani()) a->playAni(clip, false);
    eng::Rigidbody* rb = _rig.get();
    mirrorPose(clip, mirrorSign(rb ? rb->angularVelocity().z : 0));
    init();
}

// ---- Jump up.

void KeeperJumpUpAI::start() {
    _startTime = flyNow();
    eng::Rigidbody* rb = _rig.get();
    // A drop jump with the ball 0.1 m away rises at 2 × 1.475 = 2.95 and gets jumpUp; one from 1 m
    // away is faster and gets fly2.
    if (SimpleAni* a = ani()) a->playAni(rb && rb->velocity().y < 3 ? "jumpUp" : "fly2", false);
    listenHitBall();
    init();
}

// Replaces the shared update, so there is no hold and no get-up clip. The first 0.1 s is skipped
// because the ground flag may still be set from take-off.
void KeeperJumpUpAI::update() {
    APlayer* b = body(*this);
    if (flyNow() - _startTime > 0.1f && b && b->ground) setAI<KeeperAI>()->reactMultipiler = 1;
}

void KeeperJumpUpAI::onHitBall(BallTrigger&, TouchPoint tp) {
    if (_hitBall) return;
    _hitBall = true;
    // A low touch is not caught, yet it uses up the one contact this jump reacts to.
    if (tp == TouchPoint::LOW) return;
    if (SimpleAni* a = ani()) a->playAni("fly1", false);
    setAI<KeeperHoldBallAI>()->holdPoint = tp;
}

// ---- Jump back.

void KeeperJumpBackAI::start() {
    eng::Object* b = ball();
    eng::Rigidbody* brb = b ? b->getComponent<eng::Rigidbody>() : nullptr;
    Vec3 bv = brb ? brb->velocity() : Vec3();
    Vec3 hv(bv.x, 0, bv.z);
    // Turns the direction towards the goal whichever way the ball moves, so that the keeper,
    // facing against it, looks down the field.
    if (Vec3::dot(Vec3::back(), hv) > 0) hv = -hv;
    if (hv.sqrMagnitude() == 0) hv = Vec3::forward();
    eng::Rigidbody* rb = _rig.get();
    if (rb) rb->setAngularVelocity({});
    transform().setRotation(eng::Quat::lookRotation(-hv.normalized()));
    orgRoration = transform().rotation();
    Vec3 p = transform().position() + Vec3(0, 0.05f, 0);
    if (rb) rb->setPosition(p);
    transform().setPosition(p);
    if (SimpleAni* a = ani()) a->playAni(aniName, false);
    float m = 1;
    if (b) {
        eng::Plane plane(Vec3(0, 0, -1), transform().position());
        Vec3 cross = GeometryUtil::linePlane(plane, b->transform().position(), bv);
        Vec3 to = (cross - transform().position()).normalized();
        m = Vec3::dot(transform().right(), to) > 0 ? -1.0f : 1.0f;
    }
    mirrorPose(aniName, m);
    // The roll was cleared above, so init() sets _scale to 1 here whatever the mirroring of the
    // pose.
    init();
    if (rb) {
        rb->setConstraints(eng::FreezeNone);
        rb->setAngularVelocity({});
        rb->setVelocity(startVel);
    }
    // The save shape stands in for the capsule until onDestroy() swaps them back.
    if (auto* c = getComponent<eng::Collider>()) c->setEnabled(false);
    if (auto* k = getComponent<BaseKeeper>()) k->setSaveShape(BaseKeeper::SAVE_BACK_SHAPE, true);
    eng::Weak<KeeperJumpBackAI> self(this);
    delayTo(
        [self] {
            if (KeeperJumpBackAI* k = self.get()) k->startRotate();
        },
        0.2f);
}

void KeeperJumpBackAI::startRotate() {
    // Spinning about the negative right axis tips him over backwards; start() delays it by 0.2 s
    // so that he rises first.
    if (eng::Rigidbody* rb = _rig.get()) rb->setAngularVelocity(-transform().right() * eng::Random::range(1.65f, 2.0f));
}

void KeeperJumpBackAI::update() {
    KeeperFlyAI::update();
    if (!_endPlayed && flyNow() - _startTime > 0.1f && Vec3::angle(transform().up(), Vec3::up()) > 80) {
        _endPlayed = true;
        freezeRotateZ = true;
        if (SimpleAni* a = ani()) a->playAni("jumpBack_end", false);
    }
}

bool KeeperJumpBackAI::isCompleteDown() const {
    // The time cap ends the jump even when the body never comes to rest.
    return flyNow() - _startTime > MAX_SECONDS || KeeperFlyAI::isCompleteDown();
}

void KeeperJumpBackAI::onDestroy() {
    KeeperFlyAI::onDestroy();
    // Done on destruction so that the capsule also returns when another state cuts the jump short.
    if (auto* c = getComponent<eng::Collider>()) c->setEnabled(true);
    if (auto* k = getComponent<BaseKeeper>()) k->setSaveShape(BaseKeeper::SAVE_BACK_SHAPE, false);
}

void KeeperSaveBackAI::start() {
    // Must be set first, because the shared start() plays and mirrors the clip of this name.
    aniName = "saveBack";
    KeeperJumpBackAI::start();
}
