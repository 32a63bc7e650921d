/*
 * Runs the user's kick from the moment the ball is taken until another AI state gets the body.
 * start() freezes kicker and ball, and shoot() picks the clip and sets a timer for realShoot(),
 * which launches the ball at the contact moment. When the clip ends, onShootAniEnd() chooses a
 * recovery, and the recoveries end in switchAI(), mostly by way of resumeState(). The session
 * carries the aim, the touch and the shooted and shooting flags that other states read. After a
 * set piece PenaltyShootedAI waits for the result, and DaoGuaHelper moves the body through a
 * bicycle kick.
 */
#include "ai/scene/ShootAI.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "ai/PlayerMove.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/FriendPlayerAI.h"
#include "ai/scene/FriendPlayerWaitAI.h"
#include "ai/scene/GetPassBallAI.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/ClipLibrary.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/hints/TargetPlayerFlag.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/SimpleAni.h"
#include "kickscene/scene/SimpleShadow.h"
#include "progression/OtherItemConProxy.h"

#include <cmath>

using eng::Vec3;

namespace {

using ai::session;

// The body stays kinematic until shoot() releases it, so contacts cannot push the kicker while he
// waits for the user.
void stopBody(eng::Object& o) {
    if (eng::Rigidbody* rb = ai::rigOf(o)) {
        rb->setVelocity({});
        rb->setKinematic(true);
    }
}

}  // namespace

// ---------------------------------------------------------------- life

void ShootAI::awake() {
    BaseAI::awake();
    // Taken before any kick turns the body, because needHeelShoot() measures the aim against the
    // facing he arrived with.
    startForward = transform().forward();
}

void ShootAI::onDestroy() {
    // Timers, routines and clip callbacks test this flag, so one that still fires after
    // destruction does nothing.
    _destroyed = true;
}

void ShootAI::start() {
    if (GameSession* s = session()) s->setHoldingBallTeamMate(&object());
    _orgRotation = transform().rotation();
    if (SimpleAni* a = ani()) a->paused = true;
    goShootState();
    if (auto* flag = getComponent<TargetPlayerFlag>()) flag->hitBall = true;
}

// Called when the ball is taken and again from shoot(), so the ball stays put through the wind-up
// until realShoot().
void ShootAI::holdBall() {
    eng::Object* b = ball();
    if (!b) return;
    // A held ball keeps nothing of the flight that brought it: the kick starts it afresh.
    if (eng::Rigidbody* rb = ai::rigOf(*b)) {
        rb->setVelocity({});
        rb->setAngularVelocity({});
        rb->setKinematic(true);
    }
    if (auto* col = b->getComponent<eng::Collider>()) col->setEnabled(false);
}

void ShootAI::goShootState() {
    GameSession* s = session();
    if (s) s->lastHitBallPlayer = &object();
    holdBall();
    BasePlayer* body = getComponent<BasePlayer>();
    // The ball triggers stay off for the whole kick; switchAI() turns them on again.
    if (body) body->toogleBallTriggers(false);
    stopBody(object());
    if (needSetBallPos) {
        // stopBall comes before setBallPos(), which reads the hold point in world space and so
        // depends on how the body stands at that moment.
        if (body) body->stopBall(touchPoint, eng::Quat::lookRotation(ai::flat(transform().forward()).normalized()));
        setBallPos();
    }
}

void ShootAI::setBallPos() {
    const char* path = nullptr;
    switch (touchPoint) {
        case TouchPoint::TOP:
            path = "body/stopBall_top/holdPoint";
            break;
        case TouchPoint::HIGH:
            path = "body/stopBall_tall/holdPoint";
            break;
        case TouchPoint::MIDDLE:
            path = "body/stopBall_middle/holdPoint";
            break;
        case TouchPoint::LOW:
            path = "body/stopBall_low/holdPoint";
            break;
    }
    eng::Object* hold = path ? object().find(path) : nullptr;
    eng::Object* b = ball();
    if (!hold || !b) return;
    Vec3 h = hold->transform().position();
    Vec3 p = b->transform().position();
    b->transform().setPosition({h.x, p.y, h.z});
}

void ShootAI::update() {
    // Nothing is handed over before resumeState() has run, so a goal during the recovery does not
    // cut the clip short. _handedOver is shared with switchAI(), so whichever comes first makes
    // the only setAI call.
    if (!_stateResumed || _handedOver) return;
    GameSession* s = session();
    if (!s) return;
    if (s->isWin() || s->isLose()) {
        _handedOver = true;
        setAI<FriendPlayerAI>();
        return;
    }
    // shoot() set this flag, so finding it false means the attempt has been reset since, and he
    // goes back to waiting.
    if (!s->shooted) {
        _handedOver = true;
        setAI<FriendPlayerWaitAI>();
    }
}

// ---------------------------------------------------------------- the kick

bool ShootAI::isCurveShoot() const {
    GameSession* s = session();
    return touchPoint == TouchPoint::LOW && s && std::fabs(s->touchPoint.x) >= CURVE_TOUCH_X;
}

bool ShootAI::needHeelShoot() const {
    GameSession* s = session();
    eng::Object* b = ball();
    if (!s || !b || (touchPoint != TouchPoint::MIDDLE && touchPoint != TouchPoint::LOW)) return false;
    if (b->transform().position().y > HEEL_MAX_HEIGHT) return false;
    // With an arrival facing of +z, an aim of (0.3, 0, -1) is about 163 degrees off and gives a
    // heel kick; (1, 0, -1) is 135 degrees off and does not.
    return Vec3::angle(startForward, s->shootDir.normalized()) >= HEEL_MIN_ANGLE;
}

std::string ShootAI::getShootAniName() const {
    GameSession* s = session();
    // The heel test goes first and overrides the touch, so a low or middle touch aimed backwards
    // never reaches the cases below.
    if (needHeelShoot()) return "shoot_heel";
    switch (touchPoint) {
        case TouchPoint::TOP: {
            eng::Object* b = ball();
            Vec3 toBall = b ? ai::flatDir(transform().position(), b->transform().position()) : Vec3();
            Vec3 aim = s ? s->shootDir.normalized() : Vec3();
            // Both directions have length one, so -0.5 means an aim more than 120 degrees away
            // from the ball. Without a ball or a session the dot is 0 and the plain header is
            // chosen.
            return Vec3::dot(aim, toBall) < BICYCLE_DOT ? "shoot_daogua" : "shoot_top";
        }
        case TouchPoint::HIGH:
            return "shoot_tall";
        case TouchPoint::LOW:
            if (isCurveShoot()) return "shoot_free";
            // Power 0.7 is driven whatever the touch height. Power 0.5 gives the light kick at
            // touch y 0 but the driven one at -0.35, since the comparison is strict.
            if (s && s->powerPercent > DRIVEN_POWER) return "shoot_low";
            return s && s->touchPoint.y > DRIVEN_TOUCH_Y ? "shoot_light" : "shoot_low";
        default:
            return "shoot_middle";
    }
}

float ShootAI::getShootAniScaleX() const {
    // The kicks are authored with the right foot towards the body's right; an aim to the body's
    // left mirrors them.
    GameSession* s = session();
    Vec3 aim = s ? s->shootDir : Vec3();
    return Vec3::dot(aim, transform().right()) < 0 ? -1.0f : 1.0f;
}

float ShootAI::getShootTime() const {
    // This looks at the touch and not at the clip, so a low heel kick with touch x 0.5 is released
    // after 0.15 s instead of 0.1 s. The next test needs the clip name, so showShootAni() must
    // have run.
    if (isCurveShoot()) return RELEASE_CURVE;
    if (_shootAniName == "shoot_low") return RELEASE_LOW;
    return RELEASE_NORMAL;
}

// onShootAniEnd() uses this wait for the clips it finishes with a timer; its routines have their
// own waits.
float ShootAI::getResumeTime() const {
    const std::string& n = _shootAniName;
    if (n == "shoot_middle" || n == "shoot_tall" || n == "shoot_low") return RESUME_MID;
    if (n == "shoot_daogua") return RESUME_BICYCLE;
    if (n == "shoot_heel") return 0;
    if (n == "shoot_light") return RESUME_SHORT;
    return isCurveShoot() ? RESUME_MID : RESUME_SHORT;
}

// Low, light, curled, middle and high kicks all count as NORMAL; the clip name alone decides, so a
// renamed clip must be renamed here too.
SHOOT_TYPE ShootAI::shootTypeOf(const std::string& clip) {
    if (clip == "shoot_daogua") return SHOOT_TYPE::BICYCLE;
    if (clip == "shoot_heel") return SHOOT_TYPE::HEEL;
    if (clip == "shoot_top") return SHOOT_TYPE::HEAD;
    return SHOOT_TYPE::NORMAL;
}

void ShootAI::shoot() {
    // The flag is never cleared, so one instance kicks once; a second call would set a second
    // release timer.
    if (_kickStarted) return;
    _kickStarted = true;
    GameSession* s = session();
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setKinematic(false);
    if (s) s->lastHitBallPlayer = &object();
    showShootAni();
    _shooting = true;
    eng::Weak<ShootAI> self(this);
    // The delay depends on the clip that showShootAni() has just chosen, so this cannot move above
    // it. The weak pointer lets the timer lapse when the state is gone.
    eng::Tweens::delayedCall(this, getShootTime(), [self] {
        if (ShootAI* me = self.get()) me->realShoot();
    });
    holdBall();
    if (s) {
        // shooted outlasts the kick and tells the later states that the ball has been played;
        // shooting covers the wind-up and is cleared in realShoot().
        s->shooted = true;
        s->shooting = true;
    }
}

void ShootAI::showShootAni() {
    _shootAniName = getShootAniName();
    GameSession* s = session();
    if (_shootAniName == "shoot_daogua") object().addComponent<DaoGuaHelper>();
    if (_shootAniName == "shoot_light")
        if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setVelocity(rb->velocity() * 0.5f);
    // The mirroring is set before faceDir below. Once the body faces the aim, the aim's dot with
    // the right axis is near zero and its side can no longer be told.
    if (eng::Object* clip = object().find("body/" + _shootAniName))
        clip->transform().setLocalScale({getShootAniScaleX(), 1, 1});
    Vec3 aim = s ? s->shootDir : Vec3();
    // A heel kick needs his back to the target: for an aim along -z he faces +z.
    ai::faceDir(transform(), _shootAniName == "shoot_heel" ? -aim : aim);
    if (_destroyed) return;
    // Keeps the body's own stand and run clips from replacing the kick. The heel recovery and the
    // jog after a driven kick lift this early; otherwise resumeState() does.
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    eng::Weak<ShootAI> self(this);
    ai::playOnce(*this, ani(), _shootAniName, [self] {
        if (ShootAI* me = self.get()) me->onShootAniEnd();
    });
}

// Looks at the ball's straight path along the aim, seen from above, and moves the ball only if
// that path would cross the kicker. The new spot lies on the line from his axis along the aim, so
// any sideways offset is dropped.
void ShootAI::clearKickersBody() {
    GameSession* s = session();
    eng::Object* b = ball();
    if (!s || !b) return;
    Vec3 aim = ai::flat(s->shootDir);
    // A vertical or zero aim has no ground direction to test, and normalizing it would give
    // nothing usable.
    if (aim.sqrMagnitude() < 1e-8f) return;
    aim = aim.normalized();
    float reach = KICKER_CLEARANCE;
    if (auto* c = getComponent<eng::CapsuleCollider>()) reach = c->worldRadius() + 0.11f;
    const Vec3 me = ai::flat(transform().position());
    const Vec3 bp = b->transform().position();
    const Vec3 off = ai::flat(bp) - me;
    // t is how far along the aim the ball comes closest to his axis; zero or less means it is
    // already moving away. With him at the origin, aim +z, reach 0.41 and the ball at x 0.1, z
    // -0.4, t is 0.4 and the miss distance 0.1, so the ball goes to x 0, z 0.46.
    const float t = -Vec3::dot(off, aim);
    if (t <= 0 || (off + aim * t).magnitude() >= reach) return;
    const Vec3 at = me + aim * (reach + 0.05f);
    b->transform().setPosition({at.x, bp.y, at.z});
}

void ShootAI::realShoot() {
    if (_destroyed) return;
    // Must come before the launch, so that the shot starts from the corrected spot.
    clearKickersBody();
    if (eng::Object* b = ball()) {
        if (Shoot* sh = b->getComponent<Shoot>()) sh->realShoot(shootTypeOf(_shootAniName));
        // The struck ball leaves the foot through the kicker's own body, never off it.
        if (Ball* bl = b->getComponent<Ball>()) bl->passThroughKicker(object());
    }
    if (GameSession* s = session()) {
        s->isPlayerNotShooted = false;
        s->shooting = false;
    }
}

// A last pose of 30 degrees gives -30 for a mirrored clip. An unknown or empty clip gives 0, which
// leaves the body unturned.
float ShootAI::clipEndYaw() const {
    const ClipDef* c = ClipLibrary::find(_shootAniName);
    if (!c || c->keys.empty()) return 0;
    float sx = 1;
    if (eng::Object* clip = object().find("body/" + _shootAniName))
        sx = clip->transform().localScale().x < 0 ? -1.0f : 1.0f;
    return c->keys.back().pose.yaw * sx;
}

void ShootAI::onShootAniEnd() {
    if (_destroyed) return;
    // Stops the body first; the jog at the end of this method sets a new velocity afterwards.
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setVelocity({});
    eng::Weak<ShootAI> self(this);
    const std::string& n = _shootAniName;
    if (n == "shoot_middle" || n == "shoot_free") {
        startRoutine(turnRecovery());
    } else if (n == "shoot_heel") {
        startRoutine(heelRecovery());
    } else if (n == "shoot_daogua") {
        eng::Tweens::delayedCall(this, getResumeTime(), [self] {
            if (ShootAI* me = self.get()) me->getup();
        });
    } else {
        eng::Tweens::delayedCall(this, getResumeTime(), [self] {
            if (ShootAI* me = self.get()) me->resumeState();
        });
        if (n == "shoot_low" && isRunning) {
            if (BasePlayer* body = getComponent<BasePlayer>()) {
                body->disableAni = false;
                body->stand();
            }
            Vec3 org = _orgRotation * Vec3::forward();
            // Facing +x after arriving along +z, the blend is (0.8, 0, 0.2), a turn of about 14
            // degrees back. He jogs that way while the resume timer runs.
            Vec3 dir = Vec3::lerp(transform().forward(), org, JOG_TURN_BACK);
            if (eng::Rigidbody* rb = ai::rigOf(object()))
                if (dir.sqrMagnitude() > 1e-8f) rb->setVelocity(dir.normalized() * JOG_SPEED);
        }
    }
}

eng::Routine ShootAI::turnRecovery() {
    co_await eng::WaitSeconds{0.05f};
    // The clip turned only the pose, so its final yaw is moved onto the body in the same step that
    // the standing clip replaces it; otherwise he would snap back to the old facing.
    transform().setRotation(transform().rotation() * ai::yaw(clipEndYaw()));
    if (SimpleAni* a = ani()) a->playAni("stand1", false);
    const float t0 = eng::Time::time();
    PlayerMove* move = getComponent<PlayerMove>();
    while (eng::Time::time() - t0 < 0.3f) {
        // The ball is looked up each frame because it may disappear during the wait.
        if (move && ball()) move->looAtTarget(ball()->transform().position(), 2);
        co_await eng::NextFrame{};
    }
    resumeState();
}

eng::Routine ShootAI::heelRecovery() {
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = false;
    co_await eng::WaitSeconds{0.15f};
    const float t0 = eng::Time::time();
    PlayerMove* move = getComponent<PlayerMove>();
    while (eng::Time::time() - t0 < 0.4f) {
        if (move && ball()) move->looAtTarget(ball()->transform().position(), 8);
        co_await eng::NextFrame{};
    }
    // Goes straight to the hand-over, since 0.55 s of waiting and turning have already passed.
    switchAI();
}

void ShootAI::getup() {
    if (_destroyed) return;
    // The kick faced him along the aim, so after this half turn he gets up with his back to it.
    transform().setRotation(transform().rotation() * ai::yaw(180));
    eng::Weak<ShootAI> self(this);
    ai::playOnce(*this, ani(), "getup", [self] {
        ShootAI* me = self.get();
        if (!me) return;
        if (auto* sh = me->getComponent<SimpleShadow>()) sh->setEnabled(true);
        me->resumeState();
    });
}

void ShootAI::resumeState() {
    if (_destroyed || _stateResumed) return;
    if (BasePlayer* body = getComponent<BasePlayer>()) body->stand();
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = false;
    // From here update() may hand over on its own during the delay below; switchAI() then finds
    // _handedOver set and leaves.
    _stateResumed = true;
    eng::Weak<ShootAI> self(this);
    eng::Tweens::delayedCall(this, SWITCH_DELAY, [self] {
        if (ShootAI* me = self.get()) me->switchAI();
    });
}

void ShootAI::switchAI() {
    if (_destroyed || _handedOver) return;
    if (BasePlayer* body = getComponent<BasePlayer>()) body->toogleBallTriggers(true);
    LevelData* d = ai::level();
    // Taken before setAI replaces this state, so the last line needs nothing from this object.
    SimpleAni* a = ani();
    // The order matters: a pass level moves on even in training, while a training penalty keeps
    // this state because the mode is tested before the set piece.
    if (d && d->isPass()) {
        _handedOver = true;
        setAI<GetPassBallAI>();
    } else if (GameSession::sceneAttempt().mode == GameMode::ACADEMY) {
        // A training kicker keeps his state; the per-frame checks hand him over when the attempt is decided.
    } else if (d && (d->isPenalty() || d->isFreeKick())) {
        _handedOver = true;
        setAI<PenaltyShootedAI>();
    } else {
        _handedOver = true;
        setAI<FriendPlayerAI>()->reactTimeScale = 0.01f;
    }
    if (a) a->paused = false;
}

// ---------------------------------------------------------------- after a set piece

bool PenaltyShootedAI::isLose() const {
    GameSession* s = GameSession::instance.get();
    eng::Object* b = ball();
    eng::Object* d = door();
    if (!s || !b || !d) return false;
    eng::Rigidbody* rb = ai::rigOf(*b);
    Vec3 v = rb ? rb->velocity() : Vec3();
    int layer = eng::Physics::nameToLayer("doorDangerTrigger");
    // A ball at rest casts no ray and counts as not heading for the trigger. The layer test also
    // keeps a missing layer's negative index out of the shift.
    bool hit =
        layer >= 0 && v.sqrMagnitude() > 1e-8f &&
        eng::Physics::raycast(b->transform().position(), v.normalized(), nullptr, 100, eng::LayerMask(1u << layer));
    return !hit && (s->hitDoor || s->hitPlayer) && b->transform().position().z < d->transform().position().z - 0.3f;
}

void PenaltyShootedAI::update() {
    GameSession* s = GameSession::instance.get();
    if (!s) return;
    if (!s->shooted) {
        setAI<FriendPlayerWaitAI>();
        return;
    }
    if (s->isWin()) {
        APlayer* body = getComponent<APlayer>();
        // Leaves the state unchanged, so the celebration is tried again next frame until he has
        // landed.
        if (body && !body->ground) return;
        if (s->HoldingBallTeamMate() == &object()) {
            if (GameSession::sceneAttempt().mode == GameMode::ACADEMY) {
                setAI<SmallCelebrateAI>();
                return;
            }
            bool special = false;
            if (const auto& rec = CookieForLeague::currentLeagueData())
                if (auto item = OtherItemConProxy::instance().getItemVOByID(rec->celeAni)) special = item->cele1;
            if (special)
                setAI<CeleAI1>();
            else
                setAI<CelebrateAI>();
        } else {
            setAI<FriendPlayerHappyAI>();
        }
        return;
    }
    // Reached only without a win, so a ball held after a goal does not make him sad.
    if (s->holded || s->isLose()) setAI<FriendPlayerSadAI>();
}

// ---------------------------------------------------------------- the bicycle kick's lift

void DaoGuaHelper::start() {
    _startTime = eng::Time::time();
    if (eng::Rigidbody* rb = ai::rigOf(object())) {
        rb->setKinematic(false);
        Vec3 v = rb->velocity();
        // Only the vertical speed is replaced; the run's horizontal speed carries on through the
        // jump.
        rb->setVelocity({v.x, LIFT_SPEED, v.z});
        Vec3 p = transform().position();
        rb->setPosition({p.x, START_HEIGHT, p.z});
    }
}

void DaoGuaHelper::fixedUpdate() {
    APlayer* body = getComponent<APlayer>();
    // The ground flag may still be set from before the lift, so landing counts only after 0.25 s.
    if (body && body->ground && eng::Time::time() - _startTime > MIN_AIR_SECONDS) {
        destroy();
        return;
    }
    // The loss is per physics step, not per second: by itself it uses up the lift of 5 in 25
    // steps, so another step length changes the arc.
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setVelocity(rb->velocity() - Vec3(0, FALL_PER_STEP, 0));
}
