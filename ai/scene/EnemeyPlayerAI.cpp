/*
 * Drives one opposing field player through a chain of checks run every frame, in which the first
 * check that claims the frame ends it. The early checks hand the body over to waiting, resting,
 * celebrating or clearing states; the later ones react, tackle or chase while the ball is in play.
 * Ball contact arrives separately through trigger handlers added in start and removed in
 * onDestroy, and meets the chain at onHitBallTrigger. The flags _left and _hitTrigger keep either
 * route from acting again after a handover. The wall-figure variant keeps the chain but adds its
 * own turning routine and a stricter test of who is near enough.
 */
#include "ai/scene/EnemeyPlayerAI.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "ai/GameStatus.h"
#include "ai/PlayerMove.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/AbilityUtil.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/KickBallOutAI.h"
#include "ai/scene/SetAIWhenGoalCommands.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/BallTrigger.h"

#include <algorithm>
#include <cmath>

using eng::Vec3;

namespace {
using ai::session;
}  // namespace

// ---------------------------------------------------------------- small readers

Vec3 EnemeyPlayerAI::ballPos() const {
    // With no ball this returns his own position, so every distance to the ball measured from it
    // comes out as zero rather than failing.
    eng::Object* b = ball();
    return b ? b->transform().position() : transform().position();
}

Vec3 EnemeyPlayerAI::ballVel() const {
    eng::Rigidbody* rb = _ballRig.get();
    return rb ? rb->velocity() : Vec3();
}

Vec3 EnemeyPlayerAI::myVel() const {
    eng::Rigidbody* rb = _rig.get();
    return rb ? rb->velocity() : Vec3();
}

Vec3 EnemeyPlayerAI::facing() const {
    // Tilt is dropped so that angles are measured on the ground. A forward vector pointing
    // straight up or down leaves nothing to normalize, hence the fixed fallback.
    const Vec3 f = ai::flat(transform().forward());
    return f.sqrMagnitude() > 1e-10f ? f.normalized() : Vec3::forward();
}

bool EnemeyPlayerAI::onGround() const {
    const BasePlayer* p = player.get();
    return !p || p->ground;
}

int EnemeyPlayerAI::rank() const {
    GameStatus* gs = GameStatus::instance.get();
    // Without a GameStatus he gets 0, which the chase checks read as first in line for the ball.
    return gs ? gs->getNearBallEnemeyOrder(&object()) : 0;
}

// ---------------------------------------------------------------- set-up

void EnemeyPlayerAI::start() {
    moveComp = getComponent<PlayerMove>();
    if (PlayerMove* m = moveComp.get()) m->rotateSpd = ROTATE_SPD;
    _ballRig = ball() ? ai::rigOf(*ball()) : nullptr;
    player = getComponent<BasePlayer>();
    BasePlayer* body = player.get();
    // The handlers hold only a weak reference, so a trigger that fires after this state is gone
    // finds null and does nothing.
    eng::Weak<EnemeyPlayerAI> self(this);
    if (body)
        for (const auto& t : body->triggers)
            if (BallTrigger* bt = t.get()) {
                // The same handler serves first contact and continued contact, so a touch turned
                // down once is tried again while the ball stays in the trigger.
                auto h = [self](BallTrigger& tr, TouchPoint p) {
                    if (EnemeyPlayerAI* me = self.get()) me->onHitBallTrigger(&tr, p);
                };
                // Both ids are kept beside their trigger because onDestroy needs them to
                // unsubscribe.
                _handlers.push_back({t, {bt->onHitBallHandler.add(h), bt->onHitBallStayHandler.add(h)}});
            }
    if (auto* c = getComponent<eng::CapsuleCollider>()) _playerTall = c->bounds().size().y;
    if (body) body->disableAni = false;
    _rig = ai::rigOf(object());
    _startTime = eng::Time::time();
    ballCom = ball() ? ball()->getComponent<Ball>() : nullptr;
    levelData = ai::level();
    // Only tipping over is frozen; rotation about the vertical axis stays free for turning.
    if (eng::Rigidbody* rb = _rig.get()) rb->setConstraints(eng::FreezeRotationX | eng::FreezeRotationZ);
    if (const APlayer* p = getComponent<APlayer>()) maxSpd = p->maxSpd * eng::Random::range(0.9f, 1.0f);
    // Runs before the slide roll and the chase set-up below, so any change it makes to
    // slideTackeRatio or maxSpd is in place when they read them.
    InitEnemeyPlayerAbility().InitEnemeyPlayerAI(*this);
    // Rolled once per entry into the state, not per tackle: with a ratio of 0.3, about three
    // players in ten may slide at all.
    canSlideTacle = eng::Random::range(0.0f, 1.0f) <= slideTackeRatio;
    _avoidBall = ShoesBuff::avoidBall(World::loadedItems(), CookieForLeague::currentLeagueData().get());
    _chaseControler = ChaseBallControler();
    // The speed is passed by value, so a later change of maxSpd does not reach the chase
    // controller unless init is called again.
    _chaseControler.init(body, ballCom.get(), maxSpd, RoleEnum::DEFENDER);
    if (const Ball* bc = ballCom.get()) ballRadius = bc->ballRadius();
}

void EnemeyPlayerAI::onDestroy() {
    for (auto& [t, ids] : _handlers)
        if (BallTrigger* bt = t.get()) {
            bt->onHitBallHandler.remove(ids.first);
            bt->onHitBallStayHandler.remove(ids.second);
        }
    _handlers.clear();
}

// The range is horizontal and grows from 18 to 20 m once the ball has hit the goal frame or a
// player, or was not held.
bool EnemeyPlayerAI::isNearEnough() const {
    GameSession* s = session();
    const bool afterHit = s && (s->hitDoor || s->hitPlayer || s->dontCatchBall);
    return ai::flat(ballPos() - transform().position()).magnitude() < (afterHit ? 20.0f : 18.0f);
}

// ---------------------------------------------------------------- the chain

void EnemeyPlayerAI::update() {
    if (_left) return;
    if (BasePlayer* p = player.get()) p->keepAlert = false;
    // The order matters: checkIsGamePaused claims the frame when there is no session, and several
    // later checks use the session without testing it.
    if (checkIsGamePaused() || checkIsGameEnd() || checkPassTooMuch() || checkNeedTacleWhenShot()) return;
    calTaclePoint();
    // The reaction delay stands in the middle of this list, so the checks before it can act at
    // once while the slide at the ball, the jump and the chase wait for it.
    if (checkNeedFatalTacle() || checkNeedTacleBall() || checkNeedTaclePlayer() || checkNeedSuddenRotate() ||
        checkNeedReact() || checkNeedSlideTacleBall() || checkNeedJump() || checkNeedChaseBall())
        return;
    if (!_hitTrigger && onGround() && myVel().sqrMagnitude() < 0.1f)
        if (PlayerMove* m = moveComp.get()) m->looAtTarget(ballPos(), IDLE_TURN);
}

bool EnemeyPlayerAI::checkIsGamePaused() {
    GameSession* s = session();
    if (!s) return true;
    if (s->shooted) return false;
    go<EnemeyPlayerWaitAI>();
    return true;
}

bool EnemeyPlayerAI::checkIsGameEnd() {
    GameSession* s = session();
    if (s->isWin()) {
        // Both update and onHitBallTrigger return early on this flag, so nothing here competes
        // with the state the command sets.
        _left = true;
        SetEnemeyAIWhenGoalCommand::excute(this, levelData, &object(), ball());
        return true;
    }
    if (s->isLose() || s->holded) {
        if (levelData && levelData->isPass())
            go<PlayerRestAI>();
        else
            go<EnemeyPlayerHappyAI>();
        return true;
    }
    return false;
}

bool EnemeyPlayerAI::checkPassTooMuch() {
    GameSession* s = session();
    const Ball* bc = ballCom.get();
    // This applies only above the kick limit, so the early-touch filters in onHitBallTrigger,
    // which cover counts up to that limit, never apply to a contact forced from here.
    if (_hitTrigger || s->playerControlTime <= PASS_TOO_MUCH_KICKS || !onGround() || !bc) return false;
    const Vec3 bp = ballPos();
    if (bp.y > _playerTall - PASS_TOO_MUCH_UNDER_HEAD) return false;
    if (eng::Time::time() - bc->startTime() > PASS_TOO_MUCH_SECONDS) return false;
    if (ai::flat(bp - transform().position()).magnitude() > PASS_TOO_MUCH_DIS) return false;
    // A ball whose path runs into the goal trigger is left alone. An unknown layer name gives a
    // negative index, which must not reach the shift.
    const int layer = eng::Physics::nameToLayer(goalTrigger);
    if (layer >= 0 && eng::Physics::raycast(bp, ballVel(), nullptr, INTO_GOAL_RAY, eng::LayerMask(1u << layer)))
        return false;
    // There is no real trigger here, so the contact height is taken from the ball: 0.8 m counts as
    // MIDDLE, 0.5 m as LOW. The frame is claimed even if the contact is then turned down.
    onHitBallTrigger(nullptr, bp.y > 0.65f ? TouchPoint::MIDDLE : TouchPoint::LOW);
    return true;
}

// Halved after a rebound, then divided by the kick count less two from the third kick on. With a
// base of 0.6 s, a rebound gives 0.3 s, and at the fifth kick 0.3 / 3 = 0.1 s.
float EnemeyPlayerAI::reactDelay() const {
    GameSession* s = session();
    const float factor = s && (s->hitDoor || s->hitPlayer || s->dontCatchBall) ? 0.5f : 1.0f;
    float delay = factor * reactTime * reactTimeMultiper;
    if (s && s->playerControlTime >= 3) delay /= static_cast<float>(s->playerControlTime - 2);
    return delay;
}

bool EnemeyPlayerAI::checkNeedReact() {
    // The delay counts from this state's start, so entering the state anew makes him wait again.
    if (eng::Time::time() - _startTime >= reactDelay()) return false;
    PlayerMove* m = moveComp.get();
    if (m && onGround()) {
        // Bodies have no friction of their own: one handed over running slows as a standing player would.
        m->decelerate();
        if (myVel().sqrMagnitude() < 1) m->looAtTarget(ballPos(), REACT_TURN);
    }
    return true;
}

// Ranks 0 and 1 go for the ball, and the first goes at once when it is slow. With several
// opponents, a distant one holds back early in the attempt, and a lower-ranked one joins only to
// follow the team-mate holding the ball in a dribble. A lone opponent skips these limits.
bool EnemeyPlayerAI::checkNeedChaseBall() {
    if (!onGround()) return false;
    GameSession* s = session();
    const float d = ai::flat(ballPos() - transform().position()).magnitude();
    const int r = rank();
    if (r == 0 && ballVel().sqrMagnitude() < SLOW_BALL * SLOW_BALL) return chaseBall();
    if (s->enemeys.size() > 1) {
        const float reach = taclePassReactDis * (s->isDribble ? DRIBBLE_REACH : 1.0f);
        if (d > reach && s->playerControlTime <= 1 && eng::Time::time() - _startTime <= FAR_CHASE_WAIT) return false;
        GameStatus* gs = GameStatus::instance.get();
        eng::Object* holder = s->HoldingBallTeamMate();
        const bool marksHolder = gs && holder && s->isDribble && gs->getFollowTarget(&object()) == holder;
        if (!marksHolder && r > 1) return false;
    }
    return chaseBall();
}

bool EnemeyPlayerAI::chaseBall() {
    GameSession* s = session();
    if (s && s->isDribble) {
        chaseWhenDribble();
        return true;
    }
    const Vec3 bp = ballPos();
    const float mine = (bp - transform().position()).sqrMagnitude();
    // This huge start value means that, without a team-mate to compare with, he counts as closer
    // and uses the predicted chase.
    float theirs = 1e30f;
    if (GameStatus* gs = GameStatus::instance.get())
        if (!gs->teamMates.empty())
            if (eng::Object* m = gs->teamMates.front().get()) theirs = (bp - m->transform().position()).sqrMagnitude();
    PlayerMove* move = moveComp.get();
    // First in line but no closer than the first listed team-mate, he runs straight at the ball's
    // present position; otherwise the controller picks a meeting point.
    if (mine >= theirs && rank() <= 0) {
        if (move) move->moveUpdate(bp, maxSpd, 0.2f, ArriveMoveEnum::IMMDIATELY_STOP, true);
    } else {
        _chaseControler.role = RoleEnum::DEFENDER;
        _chaseControler.Update(false);
    }
    return true;
}

void EnemeyPlayerAI::chaseWhenDribble() {
    GameSession* s = session();
    const Vec3 bp = ballPos(), me = transform().position();
    if (!s || !s->HoldingBallTeamMate() || ai::flat(bp - me).magnitude() >= SHADOW_RANGE) return;
    float z = bp.z;
    // While he is ahead of the ball in z by less than the lead, the target moves on by the full
    // lead, so he backs off and keeps the gap. Level with the ball, behind it or farther ahead, he
    // aims for the ball's own z.
    if (me.z > bp.z && me.z - bp.z < SHADOW_LEAD) z += SHADOW_LEAD;
    z = std::min(z, GameConfig::doorPos.z);
    // The target stays on the side he is already on, so he does not cross the ball's line: with
    // the ball at x = 2 and him at x = 0, it is 2 - SHADOW_SIDE.
    const float x = bp.x > me.x ? bp.x - SHADOW_SIDE : bp.x + SHADOW_SIDE;
    if (PlayerMove* move = moveComp.get())
        move->moveUpdate({x, 0, z}, maxSpd * 0.9f, 0.2f, ArriveMoveEnum::PRE_DECELERATE, true);
}

// ---------------------------------------------------------------- ball contact

void EnemeyPlayerAI::onHitBallTrigger(BallTrigger* trigger, TouchPoint touchPoint) {
    (void)trigger;
    GameSession* s = session();
    const Ball* bc = ballCom.get();
    if (!s || _left || s->isWin() || s->isLose()) return;
    if (!s->shooted || s->isDribble) return;
    const float now = eng::Time::time();
    const Vec3 bp = ballPos();
    if (s->playerControlTime <= PASS_TOO_MUCH_KICKS) {
        if (now - _startTime < EARLY_TOUCH || (bc && now - bc->startTime() < EARLY_TOUCH) ||
            (bc && bc->movedDis() < EARLY_TOUCH_DIS) ||
            ai::flat(bp - transform().position()).magnitude() >= GLANCING_TOUCH_DIS)
            return;
    }
    // A hit time of 0 means nothing was hit yet (game time starts at 0 with the first frame).
    if (s->hitDoorOrKeeperTime > 0 && now - s->hitDoorOrKeeperTime <= collideBallNoReactTime &&
        ballVel().sqrMagnitude() >= 3)
        return;
    if (_hitTrigger) return;
    // The touch is recorded before the speed test, so it counts for the attempt even when the ball
    // is too fast for him to clear.
    s->hitPlayer = true;
    s->lastHitBallPlayer = &object();
    // The limit is drawn anew at each contact: 1 to 3 times CLEAR_SPEED, or 2 to 6 times for a low
    // or middle ball. A faster ball leaves _hitTrigger unset, so he can try again at the next
    // contact.
    float threshold = eng::Random::range(1.0f, 3.0f) * CLEAR_SPEED;
    if (touchPoint == TouchPoint::MIDDLE || touchPoint == TouchPoint::LOW) threshold *= 2;
    if (ai::flat(ballVel()).magnitude() < threshold) {
        go<KickBallOutAI>()->touchPoint = touchPoint;
        _hitTrigger = true;
    }
}

// ---------------------------------------------------------------- the former wall figure

void EnemeyPlayerWallJumpedAI::start() {
    EnemeyPlayerAI::start();
    // A copy, because isNearEnough sorts this list and the session's own order must not change.
    if (GameSession* s = session()) tempArr = s->enemeys;
    rotateSpd = eng::Random::range(3.0f, 5.0f);
    rotateOffset = Vec3();
    startRoutine(turnToBall());
}

eng::Routine EnemeyPlayerWallJumpedAI::turnToBall() {
    for (;;) {
        const Vec3 d = ai::flat(ballPos() - transform().position() + rotateOffset);
        if (myVel().sqrMagnitude() < 0.1f && d.sqrMagnitude() > 1e-10f) {
            // The blend weight is a share of the remaining turn: at rate 4 and 60 frames per
            // second, about 1/15 per frame, so the turn slows as he comes to face the ball.
            const eng::Quat q = eng::Quat::slerp(transform().rotation(), eng::Quat::lookRotation(d.normalized()),
                                                 eng::Time::deltaTime() * rotateSpd);
            // Rebuilding the rotation from the flattened direction keeps him upright when the
            // blend starts from a tilted pose.
            const Vec3 f = ai::flat(q * Vec3::forward());
            if (f.sqrMagnitude() > 1e-10f) transform().setRotation(eng::Quat::lookRotation(f.normalized()));
        }
        co_await eng::NextFrame{};
    }
}

// He must be among the two listed figures closest to the ball, and either be the nearest one
// running this AI or have that one more than 6 m from it. As second at 8 m he qualifies if the
// nearest is at 7 m, but not if it is at 4 m.
bool EnemeyPlayerWallJumpedAI::isNearEnough() const {
    const Vec3 bp = ballPos();
    auto dis = [&](const eng::Weak<eng::Object>& o) {
        // Figures that no longer exist get a huge distance and sort to the end, so they never take
        // one of the first two places.
        return o.get() ? (o.get()->transform().position() - bp).sqrMagnitude() : 1e30f;
    };
    eng::Object* nearest = nullptr;
    float dn = 0;
    for (const auto& w : tempArr) {
        eng::Object* o = w.get();
        if (!o || !o->getComponent<EnemeyPlayerAI>()) continue;
        const float d = (o->transform().position() - bp).magnitude();
        if (!nearest || d < dn) {
            nearest = o;
            dn = d;
        }
    }
    std::sort(tempArr.begin(), tempArr.end(), [&](const auto& a, const auto& b) { return dis(a) < dis(b); });
    for (size_t i = 0; i < tempArr.size(); ++i)
        if (tempArr[i].get() == &object()) {
            if (i >= 2) return false;
            break;
        }
    return nearest == &object() || dn > 6;
}
