/*
 * Runs the goalkeeper frame by frame: a snapshot of the scene is turned into a single action by
 * KeeperDecision, and that action either steers the body through PlayerMove or launches it and
 * hands over to another keeper state. The dives and jumps rest on one prediction, the point and
 * time at which the ball crosses the keeper's plane, with a reach time of -1 meaning there is no
 * crossing. Touches arrive by a second path, through the body's ball triggers, and lead to the
 * hold state whatever action the frame chose. Goals lie towards +z, so a ball with a smaller z
 * than the keeper is still in front of him.
 */
#include "ai/scene/keeper/KeeperAI.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "ai/GeometryUtil.h"
#include "ai/PlayerMove.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/AbilityUtil.h"
#include "ai/scene/keeper/BaseKeeper.h"
#include "ai/scene/keeper/KeeperFlyAI.h"
#include "ai/scene/keeper/KeeperHoldBallAI.h"
#include "ai/scene/keeper/KeeperReactions.h"
#include "ai/scene/keeper/KeeperSaves.h"
#include "ai/scene/keeper/KeeperWaitAI.h"
#include "core/GameConfig.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/BallTrigger.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/MovePredict.h"
#include "kickscene/scene/SimpleAni.h"

#include <algorithm>
#include <cmath>

using eng::Vec3;

namespace {
using ai::flat;
float now() {
    return eng::Time::time();
}
}  // namespace

Vec3 KeeperAI::doorPos() const {
    eng::Object* d = door();
    return d ? d->transform().position() : GameConfig::doorPos;
}

// In a replay the state switches itself off before any lookup, so no trigger handler is registered
// and the component handles stay empty.
void KeeperAI::awake() {
    BaseAI::awake();
    if (GameSession::sceneAttempt().isReplay) {
        setEnabled(false);
        return;
    }
    _myRig = getComponent<eng::Rigidbody>();
    keeper = getComponent<BaseKeeper>();
    moveComp = getComponent<PlayerMove>();
    if (eng::Object* b = ball()) {
        _ballRig = b->getComponent<eng::Rigidbody>();
        _ballComp = b->getComponent<Ball>();
        _predict = b->getComponent<MovePredict>();
        // Half the width of the ball's bounds serves as its radius; it is later the lowest height
        // a predicted crossing can have.
        if (auto* c = b->getComponent<eng::Collider>()) ballRadius = c->bounds().extents.x;
    }
    InitKeeperAbility().init(*this);
    _levelData = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level);
    // Holds a layer mask rather than a layer index; isBallInDangerTrigger casts it back for its
    // ray.
    doorDangerTriggerLayer = static_cast<int>(eng::Physics::getMask({"doorDangerTrigger"}));
    if (auto* c = getComponent<eng::Collider>()) {
        eng::Bounds bo = c->bounds();
        _keeperTall = bo.size().y;
        keeperRadis = bo.extents.x;
    }
    if (SimpleAni* a = ani()) a->playAni("stand", false);
    if (BaseKeeper* k = keeper.get()) k->disableAni = false;
    // The handlers capture a weak handle, so a touch reported after this state is gone does
    // nothing. Both ids are kept per trigger because onDestroy needs them to unregister.
    eng::Weak<KeeperAI> self(this);
    for (BallTrigger* t : object().getComponentsInChildren<BallTrigger>(true)) {
        int a = t->onHitBallHandler.add([self](BallTrigger& tr, TouchPoint p) {
            if (KeeperAI* k = self.get()) k->onHitBall(tr, p);
        });
        int b = t->onHitBallStayHandler.add([self](BallTrigger& tr, TouchPoint p) {
            if (KeeperAI* k = self.get()) k->onHitBallStay(tr, p);
        });
        _handlers.push_back({t, {a, b}});
    }
    // Upright but free to turn about the vertical axis. A dive or a jump back later swaps this for
    // a lock on X and Y, which lets the body roll sideways.
    if (eng::Rigidbody* rb = _myRig.get()) rb->setConstraints(eng::FreezeRotationX | eng::FreezeRotationZ);
    if (PlayerMove* m = moveComp.get()) m->rotateSpd = 10;
}

void KeeperAI::onDestroy() {
    for (auto& [t, ids] : _handlers)
        if (BallTrigger* tr = t.get()) {
            tr->onHitBallHandler.remove(ids.first);
            tr->onHitBallStayHandler.remove(ids.second);
        }
    _handlers.clear();
}

// Casts a straight ray along the ball's velocity, without gravity, and lets trigger volumes count
// as hits. The flight must also be flatter than 45 degrees: a velocity of (0, 5, 4) fails because
// 25 is not below 16. A ball at rest gives no ray direction and is no danger.
bool KeeperAI::isBallInDangerTrigger() const {
    eng::Object* b = ball();
    eng::Rigidbody* rb = _ballRig.get();
    if (!b || !rb) return false;
    Vec3 v = rb->velocity();
    if (v.sqrMagnitude() == 0) return false;
    bool hit = eng::Physics::raycast(b->transform().position(), v, nullptr, DANGER_RAY,
                                     static_cast<eng::LayerMask>(doorDangerTriggerLayer), eng::QueryTriggers::Collide);
    return hit && v.y * v.y < v.x * v.x + v.z * v.z;
}

// Meets the ball's straight path with the upright plane through the keeper, then lowers that point
// by the fall during the flight. Without a crossing reachTime is -1 and pos is the ball's own
// position, so callers must test the time before using the point.
BallDropPoint KeeperAI::calBallReachPlanePos() const {
    BallDropPoint dp;
    eng::Object* b = ball();
    eng::Rigidbody* rb = _ballRig.get();
    if (!b || !rb) {
        dp.reachTime = -1;
        return dp;
    }
    Vec3 bp = b->transform().position(), v = rb->velocity(), kp = transform().position();
    dp.pos = bp;
    dp.reachTime = -1;
    if (v.sqrMagnitude() == 0 || bp.z >= kp.z) return dp;
    eng::Plane plane(Vec3(0, 0, -1), kp);
    Vec3 Q = GeometryUtil::linePlane(plane, bp, v);
    Vec3 h = flat(kp - bp);
    float closing = h.sqrMagnitude() > 0 ? Vec3::dot(v, h.normalized()) : 0;
    // A ball that does not close on the keeper (or barely) has no crossing to react to.
    if (!(closing > 1e-3f)) return dp;
    // Time is the horizontal distance over the speed towards the keeper: 10 m at 20 m/s gives 0.5
    // s. With a gravity of 10 the ball falls 1.25 m in that time, so a straight-line height of 2 m
    // becomes 0.75 m.
    float t = h.magnitude() / closing;
    if (!std::isfinite(t) || t <= 0) return dp;
    Ball* ballComp = _ballComp.get();
    float g = ballComp ? ballComp->realGravity() : GameConfig::gravity;
    if (g <= 0) g = GameConfig::gravity;
    dp.pos = {Q.x, std::max(Q.y - 0.5f * g * t * t, ballRadius), Q.z};
    dp.reachTime = t;
    return dp;
}

// Places the keeper on the line from the goal centre to the ball, as far from the goal as he is
// now, then shifts him towards the ball's side. With ratio 1 and a ball 45 degrees off centre the
// shift is 45 / 90 * 3.9 = 1.95 m. The point stays at least 0.5 m in front of the goal line.
// Without a ball, one 20 m straight out is assumed, which gives no shift.
Vec3 KeeperAI::getStandPoint(float ratio) const {
    Vec3 d = doorPos();
    Vec3 G(d.x, 0, d.z);
    eng::Object* b = ball();
    Vec3 bp = b ? b->transform().position() : Vec3(d.x, 0, d.z - 20);
    Vec3 u = flat(G - bp).normalized();
    float D = Vec3::distance(G, transform().position());
    float a = Vec3::angle(Vec3::forward(), u);
    float s = a / 90 * ratio * 3.9f;
    if (bp.x < d.x) s = -s;
    Vec3 p = Vec3(G.x + s, 0, G.z) - u * D;
    p.z = std::min(p.z, d.z - 0.5f);
    p.y = 0;
    return p;
}

void KeeperAI::towardTarget(eng::Object* target, bool rightNow) {
    if (!target) return;
    // Always the gradual turn, whatever the caller asks.
    (void)rightNow;
    towardPos(target->transform().position(), false);
}

// Ignored while the keeper is off the ground, so a turn cannot disturb a jump. A target straight
// above or below him has no horizontal direction and is ignored too.
void KeeperAI::towardPos(const Vec3& target, bool rightNow) {
    BaseKeeper* k = keeper.get();
    if (k && !k->ground) return;
    Vec3 h = flat(target - transform().position());
    if (h.sqrMagnitude() == 0) return;
    eng::Quat want = eng::Quat::lookRotation(h.normalized());
    // The gradual turn covers a share of the remaining angle per call, about half at 60 frames a
    // second (30 / 60), so it has to be requested on successive frames to finish.
    if (rightNow)
        transform().setLocalRotation(want);
    else
        transform().setLocalRotation(eng::Quat::slerp(transform().localRotation(), want, 30 * eng::Time::deltaTime()));
}

// Takes 2 percent of the horizontal speed per call, so sixty calls leave about 30 percent. The
// vertical speed is kept, which leaves a fall untouched.
void KeeperAI::decelarate() {
    if (eng::Rigidbody* rb = _myRig.get()) {
        Vec3 v = rb->velocity();
        rb->setVelocity({v.x * 0.98f, v.y, v.z * 0.98f});
    }
}

bool KeeperAI::isInGoalArea(const Vec3& pos) const {
    return KeeperDecision::isInGoalArea(pos, doorPos());
}

float KeeperAI::getBallToMeFlyAxiesDis(const Vec3& point) const {
    return std::fabs(point.x - transform().position().x);
}

// Solves v * t - 5.5 * t * t = dis for the upward speed v: a rise of 1 m in 0.5 s needs (1 +
// 1.375) / 0.5 = 4.75 m/s. A time that is zero, negative or not finite gives 0. The jumps below
// use the same formula inline.
float KeeperAI::getJumpSpd(float t, float dis) {
    if (!(t > 0) || !std::isfinite(t)) return 0;
    return (dis + 5.5f * t * t) / t;
}

// Falls back to the plain velocity when the ball has no positive time step, which also avoids a
// division by zero; without a rigid body the result is zero.
Vec3 KeeperAI::getRealBallVelWithSpin() const {
    eng::Rigidbody* rb = _ballRig.get();
    Ball* b = _ballComp.get();
    if (!rb) return {};
    if (!b || !(b->deltaTime > 0)) return rb->velocity();
    return rb->velocity() + b->deltaVel / b->deltaTime;
}

// Adds the ball's speed towards fromPos to spd, as if both moved towards each other: 12 m apart
// with 10 and 2 m/s gives 1 s. The result is -1 when the gap does not close.
float KeeperAI::getReachBallTime(const Vec3& fromPos, float spd) const {
    eng::Object* b = ball();
    eng::Rigidbody* rb = _ballRig.get();
    if (!b || !rb) return -1;
    Vec3 h = flat(fromPos - b->transform().position());
    float closing = (h.sqrMagnitude() > 0 ? Vec3::dot(rb->velocity(), h.normalized()) : 0) + spd;
    if (!(closing > 1e-3f)) return -1;
    return h.magnitude() / closing;
}

// Moves the crossing sideways by the drift the ball's present sideways acceleration causes over 90
// percent of t. An acceleration of 4 with t = 0.5 gives 0.5 * 4 * 0.45 * 0.45 = 0.405 m; stronger
// curls stop at 0.5 m either way. Height and depth are unchanged.
Vec3 KeeperAI::getRealCollidePointBySpin(const Vec3& P, float t) const {
    Ball* b = _ballComp.get();
    if (!b || !(b->deltaTime > 0)) return P;
    Vec3 a = b->deltaVel / b->deltaTime;
    float tt = 0.9f * t;
    float s = std::clamp(0.5f * a.x * tt * tt, -0.5f, 0.5f);
    return P + Vec3(s, 0, 0);
}

// Sets both the rigid body and the transform, so that they agree on the raised position within the
// same frame.
void KeeperAI::lift() {
    if (eng::Rigidbody* rb = _myRig.get()) {
        Vec3 p = transform().position() + Vec3(0, LAUNCH_LIFT, 0);
        rb->setPosition(p);
        transform().setPosition(p);
    }
}

// Launches a sideways dive at the crossing P0, t seconds ahead; delta is the crossing's height
// above the top of his head, negative below it. The body faces straight up the field so that a
// spin about z rolls him to the side. Without a positive time nothing happens and the present
// state goes on.
void KeeperAI::fly(float t, float delta, const Vec3& P0) {
    eng::Rigidbody* rb = _myRig.get();
    if (!rb || !(t > 0)) return;
    Vec3 P = getRealCollidePointBySpin(P0, t);
    transform().setRotation(eng::Quat::lookRotation(Vec3::back()));
    Vec3 kp = transform().position();
    float x = std::fabs(P.x - kp.x);
    float hs = std::min(maxJumpSpd, x / t);
    // Scales the speed that would carry his centre all the way. For a crossing 3 m aside at 0.5 m
    // height and a 1.9 m keeper, the factor is (3 - 0.7) / 3, about 0.77; crossings no farther
    // aside than his own height use 0.7.
    float f = x > _keeperTall ? (x - std::max((_keeperTall - P.y) * 0.5f, 0.0f)) / x : 0.7f;
    Vec3 v = flat(P - kp).normalized() * hs * f;
    // Pushes upwards only for a crossing above the head, with 1.25 times the speed the rise needs:
    // 0.4 m in 0.5 s gives 1.25 * 3.55, about 4.4 m/s, before the cap.
    float vy = delta > 0 ? 1.25f * (delta + 5.5f * t * t) / t : 0;
    vy = std::min(vy, 0.8f * maxJumpSpd);
    // Motion towards the goal is cut to a fifth, so the dive carries him less towards his own net.
    float vz = v.z > 0 ? v.z / 5 : v.z;
    // Read before the launch overwrites it: the low-block test below needs the speed he was
    // running at, not that of the dive.
    Vec3 u = rb->velocity();
    lift();
    rb->setVelocity({v.x, vy, vz});
    // A low ball close to a slow keeper is blocked rather than dived for. This returns before the
    // constraints change, so he stays unable to roll.
    if (delta < -1.25f && x < 1.7f && u.magnitude() <= maxRunSpd / 3) {
        setAI<KeeperSaveLowAI>();
        return;
    }
    rb->setConstraints(eng::FreezeRotationX | eng::FreezeRotationY);
    // The roll rate is 1.85 when the ball arrives within 0.5 s at a height up to 2 m, and 1 when
    // it takes longer. At 2.5 m, c2 is 0.8 and the rate 1.48. A dive towards +x rolls negatively.
    // Crossings below 1 m speed the roll up: at 0.4 m, 1.85 * 2.6 is about 4.8.
    float c1 = t < 0.5f ? std::clamp(1 / (0.5f - t), 0.0f, 1.0f) : (t == 0.5f ? 1.0f : 0.0f);
    float c2 = std::clamp(1 / (0.5f * P.y), 0.0f, 1.0f);
    float w = std::clamp(c1 * 1.85f * c2, 1.0f, 1.85f);
    if (v.x > 0) w = -w;
    if (P.y < 1) w *= 3 - P.y;
    rb->setAngularVelocity({0, 0, w});
    if (delta < -0.5f && x > 0.5f)
        setAI<KeeperFlyLowAI>()->ballToMeAxiesDis = x;
    else if (delta > 0.5f && x > 1.5f && x < 3.3f)
        setAI<KeeperFlyHighAI>();
    else
        setAI<KeeperFlyMiddleAI>();
}

// Goes up for a ball near his own line, with delta measured from the head as in fly. A crossing
// lower than 1 m above his height, more than 0.1 s away, gets the upward jump; otherwise one
// between his height and 2.5 m above it gets the jump back. When neither fits nothing changes, and
// the next frame decides anew.
void KeeperAI::jump(float t, float delta, const Vec3& P0) {
    eng::Rigidbody* rb = _myRig.get();
    if (!rb || !(t > 0)) return;
    Vec3 P = getRealCollidePointBySpin(P0, t);
    Vec3 kp = transform().position();
    float x = std::fabs(P.x - kp.x);
    Vec3 v = flat(P - kp).normalized() * std::min(maxJumpSpd, x / t);
    float vy = (delta + 5.5f * t * t) / t;
    if (t > 0.1f && P0.y < _keeperTall + 1) {
        if (eng::Rigidbody* brb = _ballRig.get()) {
            Vec3 hv = flat(brb->velocity());
            // Turns him to face the oncoming ball, but not for one slower than 1 m/s horizontally,
            // whose direction says little.
            if (hv.sqrMagnitude() > 1) transform().setRotation(eng::Quat::lookRotation(-hv.normalized()));
        }
        lift();
        rb->setVelocity({v.x, std::min(vy, 5.0f), v.z});
        setAI<KeeperJumpUpAI>();
    } else if (P0.y > _keeperTall && P0.y < _keeperTall + 2.5f) {
        rb->setConstraints(eng::FreezeRotationX | eng::FreezeRotationY);
        // At least half the top jump speed, and a result above 6 is replaced by a random 5 to 6.
        // The velocity is passed on as startVel instead of being set on the body here.
        float s = std::max(1.5f * vy, 0.5f * maxJumpSpd);
        if (s > 6) s = eng::Random::range(5.0f, 6.0f);
        lift();
        setAI<KeeperJumpBackAI>()->startVel = {0.3f * v.x, s, 0.3f * v.z};
    }
}

// Besides filling the snapshot this refreshes the danger flag and the crossing kept in the
// members. Lookups that fail leave the snapshot's own defaults, except that without a session the
// shot is explicitly not under way.
KeeperFacts KeeperAI::facts() {
    KeeperFacts f;
    GameSession* s = GameSession::instance.get();
    if (s) {
        f.isLose = s->isLose();
        f.isWin = s->isWin();
        f.shooted = s->shooted;
        f.hitKeeper = s->hitKeeper;
        f.isDribble = s->isDribble;
    } else {
        f.shooted = false;
    }
    f.now = now();
    f.startTime = _startTime;
    f.keeperPos = transform().position();
    if (eng::Rigidbody* rb = _myRig.get()) f.keeperVel = rb->velocity();
    if (eng::Object* b = ball()) f.ballPos = b->transform().position();
    if (eng::Rigidbody* rb = _ballRig.get()) f.ballVel = rb->velocity();
    _isBallInDangerTrigger = isBallInDangerTrigger();
    f.danger = _isBallInDangerTrigger;
    _collidePlanePoint = calBallReachPlanePos();
    f.crossing = _collidePlanePoint.pos;
    f.reachTime = _collidePlanePoint.reachTime;
    f.reactDelay = reactDelay;
    f.reactMultipiler = reactMultipiler;
    f.reactDis = reactDis;
    f.maxRunSpd = maxRunSpd;
    f.maxJumpSpd = maxJumpSpd;
    f.keeperTall = _keeperTall;
    f.keeperRadis = keeperRadis;
    f.ballRadius = ballRadius;
    f.cornorCam = _levelData && _levelData->isCornorCam();
    f.doorPos = doorPos();
    if (MovePredict* mp = _predict.get()) {
        const BallDropPoint& p = mp->getDropPoint(BallDropPointType::FIRST_HIGH);
        f.highDropPos = p.pos;
        f.highDropTime = p.reachTime;
    }
    // One team-mate strictly nearer to the ball is enough to clear this; at equal distance the
    // keeper still counts as nearest.
    f.keeperNearest = true;
    if (s) {
        float mine = (f.keeperPos - f.ballPos).magnitude();
        for (auto& w : s->teamMates)
            if (eng::Object* m = w.get())
                if ((m->transform().position() - f.ballPos).magnitude() < mine) f.keeperNearest = false;
    }
    return f;
}

void KeeperAI::update() {
    GameSession* s = GameSession::instance.get();
    // Zero marks a clock not yet started, so the time of the shot is stamped once. It must precede
    // facts(), which copies it for this frame's decision.
    if (_startTime == 0 && s && s->shooted) _startTime = now();
    KeeperFacts f = facts();
    act(KeeperDecision::decide(f), f);
}

void KeeperAI::act(KeeperAction a, const KeeperFacts& f) {
    PlayerMove* mv = moveComp.get();
    eng::Rigidbody* rb = _myRig.get();
    const Vec3 d = f.doorPos;
    // World height of the top of his head; dives and jumps receive the crossing's height relative
    // to it.
    const float head = f.keeperPos.y + _keeperTall;
    switch (a) {
        case KeeperAction::HAPPY:
            setAI<KeeperHappyAI>();
            return;
        case KeeperAction::GOAL:
            if (eng::Object* b = ball()) SetKeeperAIWhenGoalCommand::excute(*this, b->transform());
            return;
        case KeeperAction::WAIT:
            setAI<KeeperWaitAI>();
            return;
        case KeeperAction::LATE:
            setAI<KeeperLateAI>();
            return;
        case KeeperAction::SAVE_BACK: {
            float side = KeeperDecision::quickSaveSide(f);
            setAI<KeeperSaveBackAI>()->startVel = {side, eng::Random::range(0.65f * maxJumpSpd, maxJumpSpd), 0};
            return;
        }
        case KeeperAction::SAVE_LOW:
            setAI<KeeperSaveLowAI>();
            return;
        case KeeperAction::REACT_TURN:
            towardTarget(ball(), false);
            decelarate();
            return;
        case KeeperAction::REACT_HOLD:
            return;
        case KeeperAction::JUMP_DROP: {
            if (!rb) return;
            float dd = KeeperDecision::horizontalDis(f.keeperPos, f.ballPos);
            Vec3 v = rb->velocity();
            lift();
            // The upward speed equals the getJumpSpd formula for 0.5 s, with the horizontal
            // distance to the ball taken as the rise: 0.6 m gives 2 * 1.975 = 3.95 m/s. He keeps
            // 30 percent of his run.
            rb->setVelocity({0.3f * v.x, std::min(2 * (dd + 1.375f), 0.8f * maxJumpSpd), 0.3f * v.z});
            setAI<KeeperJumpUpAI>();
            return;
        }
        case KeeperAction::DIVE:
            fly(f.reachTime, f.crossing.y - head, f.crossing);
            return;
        case KeeperAction::JUMP:
            jump(f.reachTime, f.crossing.y - head, f.crossing);
            return;
        case KeeperAction::MOVE_TO_BALL: {
            if (!mv) return;
            // A ball already behind him is chased to wherever it is; one in front is followed no
            // closer than 0.5 m to the goal line.
            if (f.ballPos.z > f.keeperPos.z) {
                mv->moveUpdate(f.ballPos, maxRunSpd, 0.2f, ArriveMoveEnum::IMMDIATELY_STOP);
                return;
            }
            Vec3 target = f.ballPos;
            target.z = std::min(target.z, d.z - 0.5f);
            mv->moveUpdate(target, maxRunSpd, f.isDribble ? 5.0f : 0.2f, ArriveMoveEnum::IMMDIATELY_STOP);
            return;
        }
        case KeeperAction::JUMP_BACK: {
            float t = f.reachTime;
            float delta = f.crossing.y - head;
            float v = 0.5f * maxJumpSpd;
            // A missing or zero reach time gives no speed to solve for: the least jump.
            if (t > 0 && std::isfinite(t)) {
                v = 1.5f * (delta + 5.5f * t * t) / t;
                if (v >= 6) v = eng::Random::range(5.0f, 6.0f);
            }
            lift();
            // The lower bound also covers a crossing far below the head, where the formula can
            // turn negative.
            setAI<KeeperJumpBackAI>()->startVel = {0, std::max(v, 0.5f * maxJumpSpd), 0};
            return;
        }
        case KeeperAction::BACK_PEDAL: {
            if (!mv) return;
            // Heads for the point where the ball's straight path meets the goal plane, pulled 0.5
            // m out in front of it.
            eng::Plane line(Vec3(0, 0, -1), d);
            Vec3 p = GeometryUtil::linePlane(line, f.ballPos, f.ballVel);
            p.z = std::min(p.z, d.z - 0.5f);
            mv->moveUpdate(p, maxRunSpd, 0, ArriveMoveEnum::IMMDIATELY_STOP);
            return;
        }
        case KeeperAction::STEP_TO_CROSSING: {
            if (!mv) return;
            float m = KeeperDecision::horizontalDis(f.keeperPos, f.crossing);
            // Aims for 2.5 times the speed the step strictly needs: 0.8 m with 1 s left gives 2
            // m/s. A reach time of -1 makes the speed negative, which ends in the turn towards the
            // ball instead of a step.
            float speed = std::min(2.5f * m / f.reachTime, maxRunSpd);
            if (m >= 0.25f && speed > 0.3f) {
                Vec3 p = f.crossing;
                p.z = std::min(p.z, d.z - 0.5f);
                mv->moveUpdate(p, speed, 0, ArriveMoveEnum::IMMDIATELY_STOP);
            } else if (eng::Object* b = ball()) {
                mv->looAtTarget(b->transform().position(), STEP_TURN);
            }
            return;
        }
        case KeeperAction::TAKE_POSITION: {
            if (!mv) return;
            Vec3 sp = getStandPoint(1);
            mv->moveUpdate(sp, maxRunSpd, 0.25f, ArriveMoveEnum::PRE_DECELERATE, true);
            float speed = rb ? rb->velocity().magnitude() : 0;
            // While slow or within 0.5 m of the spot he watches the ball; while running fast he
            // faces where he is going.
            if (speed < maxRunSpd / 3 || KeeperDecision::horizontalDis(transform().position(), sp) < 0.5f)
                towardTarget(ball(), false);
            else
                towardPos(sp, false);
            return;
        }
        case KeeperAction::CORNER_BALL: {
            if (!mv) return;
            // A copy: the predictor's record is read by others and is not ours to shift.
            Vec3 target = f.highDropPos;
            target.z += 0.65f;
            // Keeps the shifted target 0.15 m in front of the goal line: with the line at z = 50,
            // a drop at 49.6 moves to 50.25 and is set back to 49.85. The distance test that
            // follows uses the unshifted drop point.
            if (d.z - target.z < 0.15f) target.z = d.z - 0.15f;
            if (KeeperDecision::horizontalDis(f.keeperPos, f.highDropPos) > 0.25f)
                mv->moveUpdate(target, maxRunSpd, 0, ArriveMoveEnum::IMMDIATELY_STOP);
            return;
        }
        case KeeperAction::IDLE_TURN:
            towardTarget(ball(), false);
            return;
        case KeeperAction::NONE:
            return;
    }
}

// Takes the ball on first contact, once, since _hitBall then shuts out both handlers. Refused
// touches are those of a ball that has moved less than 1, that come before the reaction delay is
// over, or that happen in a dribble.
void KeeperAI::onHitBall(BallTrigger&, TouchPoint tp) {
    GameSession* s = GameSession::instance.get();
    Ball* b = _ballComp.get();
    if (_hitBall || !s) return;
    if (b && b->movedDis() < 1) return;
    float t = now();
    if (t - _startTime < reactDelay) return;
    // A ball that has just struck the goal is refused for a moment: a reaction delay of 0.5 s
    // gives 0.15 s, within limits of 0.05 and 0.35 s.
    if (s->hitDoorTime > 0 && t - s->hitDoorTime < std::clamp(0.3f * reactDelay, 0.05f, 0.35f)) return;
    if (s->isDribble) return;
    _hitBall = true;
    towardTarget(ball(), false);
    setAI<KeeperHoldBallAI>()->holdPoint = tp;
}

// Lasting contact skips the distance, reaction and rebound tests, so a ball refused by onHitBall
// can still be held if it stays against him.
void KeeperAI::onHitBallStay(BallTrigger&, TouchPoint tp) {
    GameSession* s = GameSession::instance.get();
    if (!s || s->isDribble || _hitBall) return;
    _hitBall = true;
    towardTarget(ball(), false);
    setAI<KeeperHoldBallAI>()->holdPoint = tp;
}
