/*
 * Runs a teammate of the user while a kick is under way. Each frame first looks for the end of the
 * attempt and hands the body to a matching state; otherwise, once the reaction delay is over, it
 * tries a jump, a chase, a forward run and clearing the ball's way, and the first that acts ends
 * the frame. Ball touches arrive separately, through callbacks hooked to the body's triggers, and
 * lead to a dribble or a shot. Both paths share _switched: once it is set, neither frames nor
 * touches act in this state any more.
 */
#include "ai/scene/FriendPlayerAI.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "ai/GameStatus.h"
#include "ai/PlayerMove.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/DribbleAI.h"
#include "ai/scene/FriendPlayerWaitAI.h"
#include "ai/scene/SetAIWhenGoalCommands.h"
#include "ai/scene/ShootAI.h"
#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/BallTrigger.h"
#include "kickscene/scene/CheckIsGameOver.h"
#include "kickscene/scene/SimpleAni.h"

#include <algorithm>
#include <cmath>

using eng::Vec3;

// Collects the body's parts, hooks up the triggers and sets the speeds. The chase controller comes
// last because it is given maxSpd, which must already hold the shoe bonus, and the ball component
// found above.
void FriendPlayerAI::start() {
    const bool faster = ShoesBuff::moveFaster(World::loadedItems(), CookieForLeague::currentLeagueData().get());
    BasePlayer* body = getComponent<BasePlayer>();
    _body = body;
    _move = getComponent<PlayerMove>();
    _rig = ai::rigOf(object());
    if (eng::Object* b = ball()) {
        _ballRig = ai::rigOf(*b);
        _ballComp = b->getComponent<Ball>();
    }
    if (PlayerMove* m = _move.get()) m->rotateSpd = ROTATE_SPD;
    // The callbacks are stored in the triggers, so they hold only a weak pointer and do nothing
    // once this state is gone.
    eng::Weak<FriendPlayerAI> self(this);
    if (body)
        for (const auto& t : body->triggers)
            if (BallTrigger* bt = t.get()) {
                auto fn = [self](BallTrigger& tr, TouchPoint p) {
                    if (FriendPlayerAI* me = self.get()) me->onHitBallTrigger(tr, p);
                };
                // First contact and lasting contact go to the same method, so a touch ignored at
                // first can still count while the ball stays in the trigger. The ids are kept for
                // onDestroy.
                _handlers.push_back({t, {bt->onHitBallHandler.add(fn), bt->onHitBallStayHandler.add(fn)}});
            }
    if (body) maxSpd = body->maxSpd * (faster ? MOVE_FASTER : 1.0f);
    if (auto* col = getComponent<eng::CapsuleCollider>()) _playerTall = col->bounds().size().y;
    if (body) {
        body->disableAni = false;
        body->toogleBallTriggers(true);
    }
    if (SimpleAni* a = ani()) a->paused = false;
    _startTime = eng::Time::time();
    if (LevelData* d = ai::level()) levelData = *d;
    teammateChaseBallDis = 6;
    shootAgainDelay = faster ? 0.3f : 0.8f;
    keeper = KickSceneObjects::keeper();
    _chaseControler.init(body, _ballComp.get(), maxSpd, RoleEnum::FORWARD);
}

void FriendPlayerAI::onDestroy() {
    for (auto& [t, ids] : _handlers)
        if (BallTrigger* bt = t.get()) {
            bt->onHitBallHandler.remove(ids.first);
            bt->onHitBallStayHandler.remove(ids.second);
        }
    _handlers.clear();
}

// The end checks come before the reaction delay, so a slow reactor still leaves this state at once
// when the attempt ends.
void FriendPlayerAI::update() {
    GameSession* s = GameSession::instance.get();
    if (!s || _switched) return;
    if (!s->shooted) {
        _switched = true;
        setAI<FriendPlayerWaitAI>();
        return;
    }
    const bool pass = levelData.isPass();
    if ((s->isWin() || s->isLose()) && pass) {
        _switched = true;
        setAI<PlayerRestAI>();
        return;
    }
    if (s->isWin()) {
        // The command may or may not replace this state. If it does not, the state stays active
        // and the command runs again next frame.
        SetFriendAIWhewGoalCommand::excute(this, &object(), ball());
        if (!alive()) _switched = true;
        return;
    }
    if (s->isLose() || s->holded) {
        _switched = true;
        setAI<FriendPlayerSadAI>();
        return;
    }
    // The delay counts from the start of this state, not from the kick.
    if (eng::Time::time() - _startTime < reactTime * reactTimeScale) return;
    if (checkNeedJump() || checkNeedChaseBall() || checkNeedRunPosition() || farWayFromTeammates()) return;
    BasePlayer* body = _body.get();
    if (body && !body->ground) return;
    eng::Rigidbody* rb = _rig.get();
    // He turns to the ball only when almost standing: a squared speed of 0.1 is about 0.32 m/s.
    if (rb && rb->velocity().sqrMagnitude() < 0.1f)
        if (PlayerMove* m = _move.get())
            if (eng::Object* b = ball()) m->looAtTarget(b->transform().position(), FACE_BALL_TURN);
}

// Height of the ball t seconds ahead in free flight, without bounces: from 1 m, rising at 6 m/s
// with gravity 9.8, it is 1 + 3 - 1.225 = 2.775 m after 0.5 s. A result below the ground becomes
// 0.
float FriendPlayerAI::getBallEstimateYPoint(float t) const {
    eng::Object* b = ball();
    eng::Rigidbody* brb = _ballRig.get();
    if (!b) return 0;
    float g = _ballComp ? _ballComp.get()->realGravity() : GameConfig::gravity;
    if (g <= 0) g = GameConfig::gravity;
    float vy = brb ? brb->velocity().y : 0;
    return std::max(0.0f, b->transform().position().y + vy * t - 0.5f * g * t * t);
}

// Upward speed that gains dis metres in t seconds, solved from dis = v * t - 5.5 * t². For 0.5 m
// in 0.4 s that is (0.5 + 0.88) / 0.4 = 3.45 m/s, before the limits. The inner max keeps the upper
// limit from falling under 1.5, as std::clamp requires.
float FriendPlayerAI::getJumpSpd(float t, float dis) const {
    if (t <= 0) return 1.5f;
    return std::clamp((dis + 5.5f * t * t) / t, 1.5f, std::max(1.5f, 0.9f * maxSpd));
}

// Jumps when the ball will pass just over his head. The ball's horizontal speed towards him gives
// its arrival time t, and the estimated height at t decides whether a jump can meet it.
bool FriendPlayerAI::checkNeedJump() {
    BasePlayer* body = _body.get();
    eng::Object* b = ball();
    eng::Rigidbody* brb = _ballRig.get();
    eng::Rigidbody* rb = _rig.get();
    if (!body || !body->ground || !b || !brb || !rb) return false;
    const Vec3 me = transform().position(), bp = b->transform().position(), v = brb->velocity();
    const float h = bp.y - me.y - _playerTall;
    if (h <= JUMP_MIN_OVER_HEAD && v.y <= 0) return false;
    const float d = ai::flat(me - bp).magnitude();
    if (d > JUMP_REACH) return false;
    const Vec3 u = ai::flatDir(bp, me);
    const float closing = Vec3::dot(v, u);
    // A ball that is not coming closer has no arrival time; this also guards the division.
    if (closing <= 1e-4f) return false;
    const float t = d / closing;
    const float y = getBallEstimateYPoint(t);
    const float e = y - me.y - _playerTall;
    const float a = Vec3::angle(u, ai::flat(v));
    // The ball must be over his head both now (by less than 2 m) and on arrival (by 0.15 to 1.5
    // m), and be heading within 15 degrees of him.
    if (!(e < 1.5f && t > JUMP_MIN_T && h > 0 && h < 2 && t < JUMP_MAX_T && e > 0.15f && a < 15)) return false;
    // He aims to gain the height in 80% of the ball's time, so he is up before it arrives.
    const float t2 = 0.8f * t;
    rb->setKinematic(false);
    rb->setVelocity({0, getJumpSpd(t2, y - _playerTall), 0});
    transform().setPosition(me + Vec3(0, 0.1f, 0));
    return true;
}

bool FriendPlayerAI::isEnemeyNear() const {
    GameSession* s = GameSession::instance.get();
    const Vec3 me = transform().position();
    if (eng::Object* k = keeper.get())
        if (k->activeInHierarchy() && Vec3::distance(k->transform().position(), me) < ENEMEY_NEAR) return true;
    if (s)
        for (const auto& e : s->enemeys)
            if (eng::Object* o = e.get())
                if (Vec3::distance(o->transform().position(), me) < ENEMEY_NEAR) return true;
    return false;
}

// True for the teammate nearest to the ball, or for the second when the front of the list is the
// holder. The holder himself never qualifies.
bool FriendPlayerAI::isMostNearBallDir() const {
    GameSession* s = GameSession::instance.get();
    GameStatus* gs = GameStatus::instance.get();
    if (!s || !gs || s->HoldingBallTeamMate() == &object()) return false;
    const int r = gs->getNearBallFriendOrder(&object());
    if (r == 0) return true;
    if (r == 1 && !gs->teamMates.empty()) return gs->teamMates.front().get() == s->HoldingBallTeamMate();
    return false;
}

bool FriendPlayerAI::checkNeedChaseBall() {
    GameSession* s = GameSession::instance.get();
    BasePlayer* body = _body.get();
    eng::Object* b = ball();
    if (!s || !body || !body->ground || !b || levelData.useModel) return false;
    // During a dribble only the last player to touch the ball may chase it.
    if (s->isDribble && s->lastHitBallPlayer.get() != &object()) return false;
    GameStatus* gs = GameStatus::instance.get();
    const float d = ai::flat(b->transform().position() - transform().position()).magnitude();
    const size_t n = s->teamMates.size();
    const int r = gs ? gs->getNearBallFriendOrder(&object()) : -1;
    const float age = eng::Time::time() - _startTime;
    const float moved = _ballComp ? _ballComp.get()->movedDis() : 0;
    // The chase radius grows with the distance the ball has moved: 0.5 m gives 2 m, 4 m gives 4 m,
    // 30 m gives 6 m.
    bool chase = d < std::clamp(moved, 2.0f, teammateChaseBallDis) && n >= 2 && isMostNearBallDir();
    if (!chase) {
        // Outside that radius he still goes after a ball that was touched or dropped, one close by
        // when he is the only teammate, or any ball once LATE_CHASE has passed.
        const bool touched = s->hitSomthing() || s->dontCatchBall;
        chase = (n > 1 && touched && (r < 2 || isMostNearBallDir()) && age > shootAgainDelay) ||
                (s->enemeys.empty() && r == 0 && touched) || (d < 3 && n == 1 && age > shootAgainDelay) ||
                (n >= 2 && age > LATE_CHASE);
    }
    if (!chase) return false;
    _chaseControler.role = isEnemeyNear() ? RoleEnum::FORWARD : RoleEnum::MIDDLE;
    _chaseControler.Update(false);
    return true;
}

// Sends him to a spot in front of the goal while the ball is moving forward or level. Corners and
// side-line balls are left out.
bool FriendPlayerAI::checkNeedRunPosition() {
    GameSession* s = GameSession::instance.get();
    BasePlayer* body = _body.get();
    eng::Object* b = ball();
    eng::Rigidbody* brb = _ballRig.get();
    if (!s || !body || !body->ground || !b) return false;
    const float age = eng::Time::time() - _startTime;
    const Vec3 me = transform().position(), bp = b->transform().position();
    const bool holder = s->HoldingBallTeamMate() == &object();
    if (age < 0.01f || (brb && brb->velocity().z < 0) || bp.z < me.z - RUN_MAX_BEHIND || s->teamMates.size() < 2)
        return false;
    if (levelData.isCornor() || levelData.isSideLine()) return false;
    if (s->dontCatchBall && holder) return false;
    if (s->playerControlTime <= 1 && !holder && !s->isDribble) return false;
    float deepest = -1000;
    if (GameStatus* gs = GameStatus::instance.get())
        for (const auto& e : gs->enemeys)
            if (eng::Object* o = e.get()) deepest = std::max(deepest, o->transform().position().z);
    // Much like offside: no run when he is level with or beyond the last opponent and the ball is
    // not yet past that opponent. Without opponents, -1000 keeps this test from stopping him.
    if (bp.z <= deepest && deepest <= me.z) return false;
    const Vec3 goal = GameConfig::doorPos;
    // A zero vector means no spot chosen yet. The random choice is made once and kept, otherwise
    // his target would jump about every frame.
    if (_runTargetPos.sqrMagnitude() == 0) {
        float x = me.x < goal.x ? eng::Random::range(-6.0f, -1.0f) : eng::Random::range(1.0f, 6.0f);
        float z = -eng::Random::range(6.0f, 10.0f);
        _runTargetPos = goal + Vec3(x, 0, z);
    }
    if (PlayerMove* m = _move.get())
        m->moveUpdate(_runTargetPos, 0.9f * maxSpd, RUN_KEEP_DIS, ArriveMoveEnum::PRE_DECELERATE, false);
    return true;
}

// Moves him aside when he stands close to the ball and between it and the goal, which shows as an
// angle under 88 degrees between ball-to-him and him-to-goal.
bool FriendPlayerAI::farWayFromTeammates() {
    BasePlayer* body = _body.get();
    eng::Object* b = ball();
    if (!body || !body->ground || !b) return false;
    const Vec3 me = transform().position(), bp = b->transform().position(), goal = GameConfig::doorPos;
    const Vec3 p = ai::flat(me - bp), w = ai::flat(goal - me);
    if (p.magnitude() > CLEAR_WAY_DIS || p.sqrMagnitude() < 1e-8f || Vec3::angle(p, w) >= 88) return false;
    Vec3 target = me + p.normalized() * CLEAR_WAY_DIS;
    const float half = GameConfig::doorWidth / 2;
    // The target is pushed outside the post on his side of the ball: with the goal at x = 0 and
    // half = 3.9, a target at x = 1 moves to between 3.9 and 7.8.
    if (me.x > bp.x && target.x < goal.x + half) target.x = goal.x + half + eng::Random::range(0.0f, half);
    if (me.x <= bp.x && target.x > goal.x - half) target.x = goal.x - half - eng::Random::range(0.0f, half);
    if (target.z < bp.z + 2) target.z = bp.z + 2;
    // Applied last, so staying 2 m in front of the goal line wins over staying 2 m ahead of the
    // ball.
    if (goal.z - target.z < 2) target.z = goal.z - 2;
    if (CheckIsGameOver::isBallOutOfCamera(target)) return false;
    if (PlayerMove* m = _move.get()) m->moveUpdate(target, maxSpd, 0, ArriveMoveEnum::PRE_DECELERATE, false);
    return true;
}

bool FriendPlayerAI::checkCanDribble(TouchPoint touchPoint) const {
    BasePlayer* body = _body.get();
    if (!body || !body->ground || touchPoint == TouchPoint::TOP) return false;
    return !DribbleAI::mustShot(&object()) && DribbleAI::blockShoot(&object());
}

// Takes the ball on the first touch that counts. Ignored touches return before _hitTrigger is set,
// so a later one can still be taken.
void FriendPlayerAI::onHitBallTrigger(BallTrigger& trigger, TouchPoint touchPoint) {
    (void)trigger;
    GameSession* s = GameSession::instance.get();
    Ball* bc = _ballComp.get();
    if (!s || _hitTrigger || _switched) return;
    const bool pass = levelData.isPass();
    // Except in pass levels, a ball that has only just started and hardly moved is ignored; once
    // either limit is passed, the touch counts.
    if (bc && !pass && eng::Time::time() - bc->startTime() < LEAVE_TIME && bc->movedDis() < LEAVE_DIS) return;
    if (s->isDribble || s->isWin() || s->holded || !s->shooted) return;
    // Asked before isLose, so that a loss it finds stops this touch from carrying the attempt on.
    if (CheckIsGameOver* c = CheckIsGameOver::instance.get()) c->checkIsOutOfCam();
    if (s->isLose() || levelData.useModel) return;
    _hitTrigger = true;
    // Counts a pass only when another teammate held the ball, so it must run before the holder is
    // overwritten below.
    if (s->HoldingBallTeamMate() && s->HoldingBallTeamMate() != &object()) s->passNum += 1;
    eng::Rigidbody* brb = _ballRig.get();
    s->lastBallVel = s->shootDir * (brb ? brb->velocity().magnitude() : 0);
    s->lastHitBallPlayer = &object();
    s->setHoldingBallTeamMate(&object());
    _switched = true;
    if (checkCanDribble(touchPoint)) {
        setAI<DribbleAI>();
        return;
    }
    setAI<ShootAI>()->touchPoint = touchPoint;
    // The reset comes before the two flags so that it cannot undo them. A dribble returned earlier
    // and gets neither the reset nor the effect.
    s->reset();
    s->usingHead = touchPoint == TouchPoint::TOP;
    s->isPlayerNotShooted = false;
    showHitBallEffect();
}

void FriendPlayerAI::showHitBallEffect() {
    SoundManager::playSound(&SoundManager::getBall);
    if (GameSession* s = GameSession::instance.get()) s->getBallEffect = true;
    // The ball is looked up again when the delayed call runs, because it may be gone by then.
    DelayCall::call(
        [] {
            eng::Object* b = KickSceneObjects::ball();
            if (!b || !eng::Templates::has("prefabs/GetBallEffect")) return;
            if (eng::Object* fx = eng::Templates::instantiate("prefabs/GetBallEffect")) {
                fx->transform().setPosition(b->transform().position());
                eng::Object::destroy(fx, 1.2f);
            }
        },
        0.001f);
}
