/*
 * Flies the ball in code after a kick: each physics step reads the body's velocity, bends it by
 * spin, takes off the fall and sometimes a dip, and writes the result back for the next step to
 * build on. The step also sets the gravity that the drop-point prediction uses, and the dip test
 * relies on that prediction. Collision and trigger callbacks change the same velocity or write
 * hits, wins and losses to the shared GameSession, and contact sounds are also logged for the
 * replay. All of it depends on start() having found the body, which it skips in a replay.
 */
#include "kickscene/scene/Ball.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/SKillDataUtil.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ScreenLinks.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/BallManuSpinControler.h"
#include "kickscene/scene/CheckIsGameOver.h"
#include "kickscene/scene/KickBody.h"
#include "kickscene/scene/MovePredict.h"
#include "replay/ui/ReplayManager.h"
#include "simulation/MatchSimulator.h"

#include <algorithm>
#include <cmath>

void Ball::start() {
    if (GameSession::sceneAttempt().isReplay) {
        setEnabled(false);
        return;
    }
    // Extents are half sizes, so for a sphere the x extent is the radius; without a collider the
    // default radius stays.
    if (auto* c = getComponent<eng::Collider>()) _ballRadius = c->bounds().extents.x;
    _rig = getComponent<eng::Rigidbody>();
    startPos = transform().position();
    const ItemConfProxy items = World::loadedItems();
    const LeagueStatusVO* career = CookieForLeague::currentLeagueData().get();
    dropRatio = SKillDataUtil::dropRatio(items, career);
    spinRatio = SKillDataUtil::spinRatio(items, career);
    _predict = getComponent<MovePredict>();
    groundLayer = eng::Physics::nameToLayer("ground");
    MatchSimulator* sim = MatchSimulator::instance.get();
    // Manual spin needs the shoes buff, league mode and a running simulator whose evo() is not an
    // event; the null check on sim must come before evo() is read.
    if (ShoesBuff::manuSpin(items, career) && GameSession::sceneAttempt().mode == GameMode::LEAGUE && sim &&
        !sim->evo().isEvent())
        object().addComponent<BallManuSpinControler>();
}

void Ball::reset() {
    startPos = transform().position();
    _startTime = eng::Time::time();
}

void Ball::passThroughKicker(eng::Object& kicker) {
    // Restores the pairs of an earlier kick first, because the list and timer hold one kicker at a
    // time.
    endPassThrough();
    eng::Collider* mine = getComponent<eng::Collider>();
    if (!mine) return;
    for (eng::Collider* c : kicker.getComponentsInChildren<eng::Collider>()) {
        // Triggers don't block the ball, so only solid colliders are ignored and remembered for
        // endPassThrough().
        if (c->isTrigger()) continue;
        eng::Physics::ignoreCollision(*mine, *c, true);
        _passedKicker.emplace_back(c);
    }
    _kicker = &kicker;
    _passStart = eng::Time::time();
}

void Ball::endPassThrough() {
    eng::Collider* mine = getComponent<eng::Collider>();
    // The weak handles let colliders destroyed during the pass drop out; clearing the list is what
    // makes passingKicker() false again.
    for (const eng::Weak<eng::Collider>& w : _passedKicker)
        if (eng::Collider* c = w.get(); c && mine) eng::Physics::ignoreCollision(*mine, *c, false);
    _passedKicker.clear();
    _kicker = nullptr;
}

float Ball::movedDis() const {
    return (transform().position() - startPos).magnitude();
}

const BallDropPoint& Ball::getDropPoint(float y) {
    eng::Rigidbody* rb = _rig.get();
    eng::Vec3 v = rb ? rb->velocity() : eng::Vec3();
    MovePredict* mp = _predict.get();
    // Gravity is stored as a positive size, hence the minus sign. It is zero until the first
    // physics step after a kick, so a prediction made earlier has no fall in it. Drag and bounce
    // come from MovePredict, or the fallbacks without one. The next call overwrites the returned
    // record, so copy what must be kept.
    return dropPointAt(y, transform().position(), v, -_realGravity, _dropPoint, true, mp ? mp->drag : 0.02f,
                       mp ? mp->bounce : 0.75f);
}

// The tests run from cheap to costly and all must pass: the ball flies towards the goal, has
// travelled far enough, is above the height at which it would just fit under the bar, and is near
// the goal in depth and width. The conditions are written negated so that a NaN fails them as
// well.
bool Ball::needDrop(const eng::Vec3& vel, const eng::Vec3& moved, const eng::Vec3& ballPos) {
    if (!(vel.z > 0)) return false;
    if (moved.sqrMagnitude() <= DIP_MIN_DIS * DIP_MIN_DIS) return false;
    float bar = GameConfig::doorHeight - _ballRadius;
    if (!(ballPos.y > bar)) return false;
    eng::Object* d = door.get();
    eng::Vec3 goal = d ? d->transform().position() : GameConfig::doorPos;
    if (!(goal.z - ballPos.z < DIP_MAX_DEPTH)) return false;
    if (!(std::fabs(ballPos.x - goal.x) < DIP_MAX_SIDE)) return false;
    float toLine = (goal.z - ballPos.z) / vel.z;
    // Dips only if the ball would still be above bar height on reaching the line. With 10 m to go
    // at 20 m/s it arrives in 0.5 s; a predicted drop to bar height at 0.4 s means it already fits
    // under, so no dip.
    if (!(toLine <= getDropPoint(bar).reachTime)) return false;
    // Where the straight path along the body's velocity meets the ground (signed distance).
    eng::Rigidbody* rb = _rig.get();
    eng::Vec3 dir = rb ? rb->velocity().normalized() : eng::Vec3();
    float dist = 0;
    // The plane is the ground at y = 0, so the distance is the ball's height. At height 3 with
    // dir.y = -0.2 the path lands 15 m ahead, and the ball dips only if that point lies behind the
    // goal line. The guard avoids dividing by zero in level flight.
    if (std::fabs(dir.y) > 1e-7f) dist = -_plane.getDistanceToPoint(ballPos) / dir.y;
    if (dist < 0) return true;  // still rising
    return (ballPos + dir * dist).z > goal.z;
}

void Ball::update() {
    if (isHolded)
        if (eng::Rigidbody* rb = _rig.get()) rb->setKinematic(true);
}

void Ball::fixedUpdate() {
    // Stands before the early return below so that the pass can end whatever the state of the
    // attempt. At 0.2 s the ball still passes through; at 0.5 s it stops if 1.2 m away but goes on
    // if 0.4 m away; at 1 s it ends regardless. A destroyed kicker counts as clear.
    if (passingKicker()) {
        const float t = eng::Time::time() - _passStart;
        eng::Object* k = _kicker.get();
        const bool clear = !k || (k->transform().position() - transform().position()).magnitude() >= KICKER_CLEAR_DIS;
        if (t >= KICKER_PASS_MAX_SECONDS || (t >= KICKER_PASS_SECONDS && clear)) endPassThrough();
    }
    GameSession* s = GameSession::instance.get();
    eng::Rigidbody* rb = _rig.get();
    if (!s || !s->shooted || !rb) return;
    eng::Vec3 pos = transform().position();
    // 1. Curve: the velocity turns about the vertical by the curving spin.
    eng::Vec3 w = rb->angularVelocity() * SPIN_SHARE;
    // From 30 m on the share applies twice. A spin of 10 rad/s with spinRatio 1 turns the flight
    // about 0.29° per step before that and about 0.10° after it.
    if ((pos - startPos).sqrMagnitude() >= FAR_SPIN_SQR_DIS) w.y *= SPIN_SHARE;
    float angle = w.y * spinRatio * CURVE_DEG_PER_SPIN;
    eng::Vec3 v = eng::Quat::euler(0, angle, 0) * rb->velocity();
    // 2. Fall.
    v.y -= FALL_PER_STEP;
    // Must be set before needDrop(), whose prediction reads it: the test then always judges the
    // flight without the dip, even if the previous step dipped.
    _realGravity = GameConfig::gravity;
    // 3. Dip.
    eng::Vec3 moved(pos.x - startPos.x, 0, pos.z - startPos.z);
    // With dropRatio 1 the extra loss is 0.264 m/s, so the step takes 0.484 in all, and the
    // reported gravity rises by the same factor of 2.2.
    if (needDrop(v, moved, pos)) {
        v.y -= FALL_PER_STEP * DIP_SHARE * dropRatio;
        _realGravity = GameConfig::gravity * (1 + DIP_SHARE * dropRatio);
    }
    // 4.
    rb->setVelocity(v);
    // 5. Rolling stop.
    if (grounded && v.magnitude() < ROLL_DAMP_SPEED) {
        rb->setVelocity(rb->velocity() * 0.95f);
        rb->setAngularVelocity(rb->angularVelocity() * 0.9f);
        eng::Vec3 nv = rb->velocity();
        // The vertical part is left out of the test, but the stop zeroes the whole velocity.
        if (eng::Vec3(nv.x, 0, nv.z).magnitude() < ROLL_STOP_SPEED) rb->setVelocity({});
    }
    // 6. Bookkeeping.
    eng::Vec3 now = rb->velocity();
    // The difference is taken against the end of the previous step, so it also contains what
    // collisions did in between.
    deltaVel = now - _lastVel;
    deltaTime = eng::Time::fixedDeltaTime();
    _lastVel = now;
}

void Ball::record(const char* sound, float volume) {
    if (!ReplayManager::instance || !ReplayManager::data) return;
    // Ties the sound to the newest recorded frame; an empty recording gives -1.
    int frame = static_cast<int>(ReplayManager::data->frames.size()) - 1;
    screenLinks().recordReplayEvent(ReplayEventData(3, frame, sound, volume));
}

namespace {
eng::Object& rootOf(eng::Object& o) {
    return o.transform().root()->object();
}
}  // namespace

void Ball::onCollisionEnter(const eng::Collision& col) {
    if (GameSession::sceneAttempt().isReplay) return;
    GameSession* s = GameSession::instance.get();
    eng::Rigidbody* rb = _rig.get();
    if (!rb) return;
    const eng::Vec3 r = col.relativeVelocity;
    float now = eng::Time::time();
    // Damping, sound and log entry run once per contact point, so one collision with two points
    // applies them twice.
    for (const eng::ContactPoint& p : col.contacts) {
        eng::Collider* other = p.otherCollider ? p.otherCollider : col.collider;
        if (!other) continue;
        eng::Object& obj = other->object();
        if (obj.layer == groundLayer) {
            grounded = true;
            rb->setAngularVelocity(rb->angularVelocity() * 0.9f);
            // A vertical impact of 10 m/s gives volume 0.25; from 32 m/s on it stays at 0.8.
            float vol = std::clamp(std::fabs(r.y) / 40.0f, 0.0f, 0.8f);
            SoundManager::playSound(&SoundManager::groundHitBallSound, 0, vol, 1);
            record("groundHitBallSound", vol);
        }
        // Impact strength for the sounds below: 10 m/s gives 0.5, and 20 m/s or more gives 1.
        float d = std::clamp(r.magnitude() / 20.0f, 0.1f, 1.0f);
        eng::Vec3 vel = rb->velocity();
        eng::Vec3 toContact = p.point - transform().position();
        float c = eng::Vec3::dot(toContact.normalized(), vel.normalized());
        eng::Object& root = rootOf(obj);
        if (obj.tag == "door") {
            if (s) {
                s->hitDoor = true;
                s->hitDoorOrKeeperTime = s->hitDoorTime = now;
                s->offsidePlayers.clear();
            }
            // A head-on hit (c near ±1) is louder than a glancing one: at strength 0.5 the volume
            // is 0.55 against 0.15.
            float vol = d * (std::fabs(c) * 0.8f + 0.3f);
            SoundManager::playSound(&SoundManager::barHitBallSound, 0, vol, 1);
            record("barHitBallSound", 0.6f * vol);
        } else if (root.tag == "player") {
            rb->setAngularVelocity(rb->angularVelocity() * 0.2f);
            bool window = s && now - s->hitDoorOrKeeperTime <= AFTER_FRAME_OR_KEEPER_WINDOW;
            // Without a session there is no window, so the ball is slowed.
            if (!window) rb->setVelocity(rb->velocity() * 0.8f);
            KickBody* body = obj.getComponentInParent<KickBody>();
            bool opponent = body && !body->isFriend();
            if (opponent && s) {
                s->hitPlayer = true;
                s->lastHitBallPlayer = &body->object();
                s->offsidePlayers.clear();
            }
            SoundManager::playSound(&SoundManager::bodyHitBallSound, 0, d * 0.5f, 1);
            if (opponent) record("bodyHitBallSound", d * 0.5f);
        } else if (root.tag == "keeper") {
            rb->setAngularVelocity(rb->angularVelocity() * 0.2f);
            rb->setVelocity(rb->velocity() * 0.6f);
            if (s) {
                s->hitDoorOrKeeperTime = now;
                s->hitKeeper = true;
                s->offsidePlayers.clear();
                if (KickBody* body = obj.getComponentInParent<KickBody>()) s->lastHitBallPlayer = &body->object();
            }
            SoundManager::playSound(&SoundManager::keeperHitBallSound, 0, d * 0.8f, 1);
            record("keeperHitBallSound", d * 0.8f);
        } else if (obj.tag == "net") {
            rb->setAngularVelocity(rb->angularVelocity() * 0.3f);
            // Depth is damped twice and a fall is doubled, so the ball drops down the net: (10,
            // -5, 20) becomes (4.5, -4.5, 4.05).
            eng::Vec3 v = rb->velocity() * 0.45f;
            v.z *= 0.45f;
            if (v.y < 0) v.y *= 2;
            rb->setVelocity(v);
            float k = d * (std::fabs(c) * 0.3f + 0.7f);
            SoundManager::playSound(&SoundManager::netHitBallSound, 0, k * 0.35f, 1);
            record("netHitBallSound", k * 0.25f);
        } else if (obj.tag == "model") {
            rb->setAngularVelocity(rb->angularVelocity() * 0.5f);
            if (s) s->hitModel = true;
            SoundManager::playSound(&SoundManager::modelHitBallSound, 0, d, 1);
            record("modelHitBallSound", d);
        }
    }
}

void Ball::onCollisionStay(const eng::Collision& col) {
    if (GameSession::sceneAttempt().isReplay) return;
    eng::Rigidbody* rb = _rig.get();
    if (!rb) return;
    for (const eng::ContactPoint& p : col.contacts) {
        eng::Collider* other = p.otherCollider ? p.otherCollider : col.collider;
        if (other && other->object().layer == groundLayer) {
            eng::Vec3 v = rb->velocity();
            rb->setVelocity({v.x * GROUND_KEEP, v.y, v.z * GROUND_KEEP});
            // Returns after the first ground point, so the drag applies once per call however many
            // points touch.
            return;
        }
    }
    // Against the net the mesh gives and soaks up the ball's pace, where a rigid surface would steer
    // it: a shot into the bottom corner would bounce up under the sloping back and out of the goal.
    if (col.collider && col.collider->object().tag == "net") rb->setVelocity(rb->velocity() * NET_KEEP);
}

void Ball::onCollisionExit(const eng::Collision& col) {
    if (col.collider && col.collider->object().layer == groundLayer) grounded = false;
}

void Ball::onTriggerEnter(eng::Collider& other) {
    if (GameSession::sceneAttempt().isReplay) return;
    GameSession* s = GameSession::instance.get();
    if (!s) return;
    // Runs for whichever trigger was entered, before its tag is looked at.
    if (s->playerControlTime > 0)
        if (CheckIsGameOver* check = CheckIsGameOver::instance.get()) check->checkIsOutOfCam();
    const std::string& tag = other.object().tag;
    if (tag == "goal") {
        // A lost attempt stays lost, even if the ball rolls into the goal afterwards.
        if (!s->isLose()) s->setIsWin(true);
        return;
    }
    // Loses only a kicked, still undecided attempt. The baseline facts are stored before
    // setIsLose() so that they are in place when it runs.
    if (tag == "boundary" && s->shooted && !s->isWin() && !s->isLose() && s->playerControlTime > 0) {
        eng::Vec3 p = transform().position();
        if (p.z > GameConfig::doorPos.z) {
            s->isOutBaseLine = true;
            s->outBaseLinePos = p;
        }
        s->setIsLose(true);
    }
}
