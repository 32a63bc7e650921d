// The opponent's tackle and block checks: the links of the main chain that
// start a defensive action against the user's kick. Four session flags allow
// some of them only once per kick (the first slide at the kick, the middle
// slide, the dive, the standing block); the session clears them before the
// user's next kick. Every direction taken from a vector that may be zero
// (a ball at rest, a ball level with the body) is guarded: such a check then
// does not act.

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "ai/GameStatus.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/DribbleAI.h"
#include "ai/scene/EnemeyPlayerAI.h"
#include "ai/scene/EnemeyPlayerTackles.h"
#include "ai/scene/PlayerWallAI.h"
#include "ai/scene/SlideTacleAI.h"
#include "core/GameConfig.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/Ball.h"

#include <algorithm>
#include <cmath>

using eng::Vec3;

namespace {

GameSession& S() {
    return *GameSession::instance.get();
}

/** Unit of v, or zero for a (near) zero vector. */
Vec3 unitOrZero(const Vec3& v) {
    // Anything shorter than 1e-5 counts as zero, as the limit is on the squared length. Dot
    // products with the zero result are 0, which the angle limits of the checks turn down.
    return v.sqrMagnitude() > 1e-10f ? v.normalized() : Vec3();
}

bool rayHits(const Vec3& from, const Vec3& dir, float length, const char* layerName, eng::RaycastHit* hit = nullptr) {
    const int layer = eng::Physics::nameToLayer(layerName);
    if (layer < 0 || dir.sqrMagnitude() < 1e-10f) return false;
    return eng::Physics::raycast(from, dir, hit, length, eng::LayerMask(1u << layer));
}

/** Dive launch: along the facing at part of the running speed, and up. */
Vec3 diveVel(const Vec3& f, float spd, float up) {
    return f * spd + Vec3(0, up, 0);
}

}  // namespace

// ---------------------------------------------------------------- geometry

void EnemeyPlayerAI::calTaclePoint() {
    // Drops a perpendicular from the body onto the line of the ball's horizontal motion: a ball at
    // (0, 0, 0) rolling along +x with the body at (3, 0, 4) gives (3, 0, 0). The point can lie
    // behind the ball, and a ball at rest gives its own position.
    const Vec3 B = ballPos(), M = transform().position();
    const Vec3 d = unitOrZero(ai::flat(ballVel()));
    _taclePoint = B + d * Vec3::dot(M - B, d);
}

// Casts a straight ray along the velocity, so gravity is not allowed for. _goalPoint keeps its old
// values on a miss: read it only after a true result. A hit 3 m away at 6 m/s gives a reachTime of
// 0.5 s.
bool EnemeyPlayerAI::isGoalSoon() {
    const Vec3 v = ballVel();
    const float spd = v.magnitude();
    eng::RaycastHit hit;
    if (spd < 1e-5f || !rayHits(ballPos(), v, 6, goalTrigger, &hit)) return false;
    _goalPoint.pos = hit.point;
    _goalPoint.reachTime = Vec3::distance(ballPos(), hit.point) / spd;
    return true;
}

float EnemeyPlayerAI::getBallEstimateYPoint(float t) const {
    const Ball* bc = ballCom.get();
    const float g = bc ? bc->realGravity() : 0;
    return ballPos().y + ballVel().y * t - 0.5f * g * t * t;
}

// Speed at which the body reaches _taclePoint together with the ball, so that point must be up to
// date first. A ball 4 m from it at 8 m/s takes 0.5 s; a body 2 m from it then needs 4 m/s.
float EnemeyPlayerAI::getNeedGoTaclePointSpd() const {
    const float dB = ai::flat(_taclePoint - ballPos()).magnitude();
    const float dM = ai::flat(_taclePoint - transform().position()).magnitude();
    const float s = ai::flat(ballVel()).magnitude();
    if (s < 1e-5f) return 0;        // the ball stands: no race to the point
    if (dB < 1e-5f) return maxSpd;  // the ball is at the point already: as fast as he can
    return std::clamp(dM / (dB / s), 0.0f, maxSpd);
}

// Despite its name the parameter is a squared distance, as it is compared with sqrMagnitude. A
// teammate at exactly that distance counts as nearer.
bool EnemeyPlayerAI::isMostNearBallThanFowards(float sqrtDisToBall) const {
    GameStatus* gs = GameStatus::instance.get();
    if (!gs) return true;
    const Vec3 B = ballPos();
    for (const auto& m : gs->teamMates)
        if (eng::Object* o = m.get())
            if (ai::flat(o->transform().position() - B).sqrMagnitude() <= sqrtDisToBall) return false;
    return true;
}

void EnemeyPlayerAI::calBallReachPlanePos() {
    const Vec3 B = ballPos(), M = transform().position(), v = ballVel();
    // Preset for the early returns: a reachTime of -1 means no crossing, and the base-line save
    // drops it with its t <= 0.1 test.
    _collidePlanePoint.pos = B;
    _collidePlanePoint.reachTime = -1;
    if (v.sqrMagnitude() < 1e-10f || B.z >= M.z || v.z <= 1e-6f)
        return;  // a ball not moving towards the plane never crosses it
    const Vec3 p = B + v * ((M.z - B.z) / v.z);
    const Vec3 toMe = ai::flat(M - B);
    const float along = Vec3::dot(v, unitOrZero(toMe));
    if (along <= 1e-6f) return;
    const float t = toMe.magnitude() / along;
    const Ball* bc = ballCom.get();
    const float g = bc ? bc->realGravity() : 0;
    _collidePlanePoint.pos = {p.x, std::max(p.y - 0.5f * g * t * t, ballRadius), p.z};
    _collidePlanePoint.reachTime = t;
}

// ---------------------------------------------------------------- the tackle at the kick

bool EnemeyPlayerAI::checkNeedTacleWhenShot() {
    // Tries a slide across the ball's path first, then the tackle at close quarters. The body must
    // already run at about 71% of maxSpd, 4.2 of 6 m/s, because the limit is half of the square.
    GameSession& s = S();
    eng::Object* holder = s.HoldingBallTeamMate();
    if (s.isDribble || !onGround() || _hitTrigger || !holder || myVel().sqrMagnitude() < 0.5f * maxSpd * maxSpd ||
        eng::Time::time() - _startTime > 0.25f)
        return false;
    const Vec3 B = ballPos(), M = transform().position(), F = facing(), vh = ai::flat(ballVel());
    const float dB = (M - B).magnitude(), dH = (M - holder->transform().position()).magnitude();
    if (!s.slideTacled && dH >= 0.8f && dH <= 4.5f && B.y < 1.05f && dB < 3.5f && vh.sqrMagnitude() > 15) {
        const float a = Vec3::dot(ai::flatDir(B, M), F), c = Vec3::dot(F, unitOrZero(vh));
        if (c > -0.65f && c < 0.65f && a <= 0) {
            const Vec3 d = ai::flat(B + unitOrZero(vh) * 1.5f - M);
            if (d.sqrMagnitude() > 1e-10f && Vec3::angle(d, F) <= 45) {
                ai::faceDir(transform(), d);
                go<SlideTacleAI>()->spdRatio = 1;
                _hitTrigger = true;
                s.slideTacled = true;
                return true;
            }
        }
    }
    if (dH <= 1.5f && dB <= 1.5f && rank() == 0) {
        // A ball not yet moving has no direction, so the session's shootDir stands in. The
        // absolute value below accepts a kick towards him or away from him, within about 53
        // degrees of his facing line.
        Vec3 u = unitOrZero(vh);
        if (u.sqrMagnitude() == 0) u = unitOrZero(ai::flat(s.shootDir));
        if (u.sqrMagnitude() > 0 && std::fabs(Vec3::dot(u, -F)) >= 0.6f) {
            go<EnemeyPlayerTaclePlayerlAI>();
            _hitTrigger = true;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- the last-ditch tackle

bool EnemeyPlayerAI::checkNeedFatalTacle() {
    // Acts when running cannot catch the ball before it reaches the goal. isGoalSoon stands last
    // in the condition below, so its ray is cast only for a ball that passes the rest, and it
    // fills _goalPoint for the comparison that follows.
    if (!onGround() || _hitTrigger) return false;
    GameSession& s = S();
    const Vec3 B = ballPos(), M = transform().position(), F = facing(), v = ballVel();
    const Vec3 r = B - M;
    const float vh2 = ai::flat(v).sqrMagnitude();
    if (r.z <= 0 || r.magnitude() >= 2.5f || Vec3::angle(F, ai::flat(r)) >= 30 || vh2 < 16 || vh2 > 49 || !isGoalSoon())
        return false;
    // With maxSpd 6, a ball leaving at 4 m/s is closed on at 2, so 2 m take 1 s; if the goal is
    // 0.5 s away he tackles. Against 7 m/s the closing speed is -1, and the negative time means
    // that running never catches it.
    const float closing = maxSpd - Vec3::dot(v, F);
    // A ball exactly as fast as he runs is never caught.
    const float catchTime = std::fabs(closing) < 1e-6f ? INFINITY : r.magnitude() / closing;
    if (!(catchTime < 0 || catchTime >= _goalPoint.reachTime)) return false;
    if (B.y < 1 && !s.slideTacled) {
        go<SlideTacleAI>()->spdRatio = 1;
    } else if (s.flyTacled) {
        return false;
    } else {
        // vel is filled in after go returns and is read by FlyTacleAI::start, so this relies on
        // start running later than this line.
        go<FlyTacleAI>()->vel = diveVel(F, maxSpd * 0.5f, 4.5f);
    }
    _hitTrigger = true;
    return true;
}

// ---------------------------------------------------------------- the standing block

bool EnemeyPlayerAI::checkNeedTacleBall() {
    // Blocks a ball faster than 10 m/s at about 0.3 to 2.24 m, within 0.35 s of _startTime. A true
    // result that leaves _hitTrigger clear means no action began, so a later frame can still start
    // one.
    GameSession& s = S();
    const Vec3 B = ballPos(), M = transform().position(), F = facing(), v = ballVel();
    const Vec3 r = ai::flat(B - M);
    if (!onGround() || _hitTrigger || s.enemeyTacledBall || !s.shooted || eng::Time::time() - _startTime >= 0.35f ||
        r.sqrMagnitude() <= 0.09f || r.sqrMagnitude() >= 5 || v.sqrMagnitude() <= 100)
        return false;
    const Vec3 u = unitOrZero(ai::flat(v));
    const float face = Vec3::dot(u, -F), at = Vec3::dot(u, -unitOrZero(r));
    if (at < 0.35f || std::fabs(face) < 0.7f) return false;
    // For a _playerTall of 1.8 m: up to 1.2 m the standing block, below 2.16 m the jumping block
    // or the avoidance, and below 2.97 m the high jump or again the avoidance, if the ball is well
    // in line.
    if (B.y < 1.2f * _playerTall) {
        if (B.y <= 1.2f)
            go<EnemeyPlayerTacleBallAI>();
        else if (_avoidBall)
            go<AvoidBallAI>();
        else
            go<EnemeyPlayerJumpTacleAI>();
        _hitTrigger = true;
        return true;
    }
    if (face <= 0.8f || at <= 0.85f || B.y >= 1.65f * _playerTall) return true;  // too high or off line: he waits
    // The non-zero fromTime marks a jump ordered by the block; onHitBallTrigger then withholds the
    // clearing header during FLICK_WINDOW.
    if (_avoidBall)
        go<AvoidBallAI>();
    else
        go<EnemeyPlayerJumpAI>()->fromTime = eng::Time::time();
    _hitTrigger = true;
    return true;
}

// ---------------------------------------------------------------- the dribbler

bool EnemeyPlayerAI::checkNeedTaclePlayer() {
    GameSession& s = S();
    eng::Object* holder = s.HoldingBallTeamMate();
    const Vec3 B = ballPos(), M = transform().position();
    if (!onGround() || !holder || (M - B).magnitude() > 1.45f || _hitTrigger || !s.isDribble || B.y >= 1.6f)
        return false;
    const DribbleAI* dr = holder->getComponent<DribbleAI>();
    if (!dr || rank() != 0) return false;
    const Vec3 toHolder = unitOrZero(holder->transform().position() - M);
    if (Vec3::dot(facing(), toHolder) > 0.2f && dr->dribbleProgress <= 0.3f) {
        go<EnemeyPlayerTaclePlayerlAI>();
        _hitTrigger = true;
        return true;
    }
    return false;
}

bool EnemeyPlayerAI::checkNeedSuddenRotate() {
    GameSession& s = S();
    eng::Object* holder = s.HoldingBallTeamMate();
    const Vec3 B = ballPos(), M = transform().position();
    if (_hitTrigger || !s.isDribble || !onGround() || B.y >= 1.6f || !holder) return false;
    const float d = ai::flat(B - M).magnitude();
    const DribbleAI* dr = holder->getComponent<DribbleAI>();
    if (d >= 6 || !dr || dr->dribbleProgress > 0.2f || dr->dribbleNum > 1) return false;
    // Measures the turn to a point 5 m beyond the ball along the holder's forward, not to the ball
    // itself. Within 1 m of the ball the angle no longer matters.
    const Vec3 heading = ai::flat(B + holder->transform().forward() * 5 - M);
    const float a = Vec3::angle(facing(), heading);
    if (rank() <= 0 && (d <= 1 || a > 45)) {
        go<SuddenRotateAI>()->newDir = transform().forward();
        _hitTrigger = true;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- slides and dives across the ball

bool EnemeyPlayerAI::checkNeedSlideTacleBall() {
    // Runs ahead of the tests below, so the base-line save can act even when _hitTrigger or
    // middleSlideTacled is set.
    if (checkNeedSaveBallOnBaseLine()) return true;
    GameSession& s = S();
    const Vec3 B = ballPos(), M = transform().position(), F = facing(), vh = ai::flat(ballVel());
    if (!onGround() || _hitTrigger || eng::Time::time() - _startTime < 0.32f || !canSlideTacle || s.middleSlideTacled ||
        !s.shooted || B.y >= 2 || myVel().sqrMagnitude() < 0.8f * maxSpd * maxSpd)
        return false;
    const Vec3 r = ai::flat(B - M);
    const float r2 = r.sqrMagnitude();
    // Squared limits: the ball is about 2.65 to 3.46 m away and faster than 1.41 times maxSpd, 8.5
    // m/s for a maxSpd of 6.
    if (r2 <= 7 || r2 > 12 || vh.sqrMagnitude() <= 2 * maxSpd * maxSpd || !isMostNearBallThanFowards(r2)) return false;
    if (Vec3::dot(unitOrZero(r), F) <= 0 || std::fabs(Vec3::dot(unitOrZero(vh), F)) > 0.3f) return false;
    if (B.y < 1.25f)
        go<SlideTacleAI>()->spdRatio = 1;
    else
        go<FlyTacleAI>()->vel = diveVel(F, maxSpd * 0.5f, 4.5f);
    _hitTrigger = true;
    s.middleSlideTacled = true;
    return true;
}

bool EnemeyPlayerAI::checkNeedSaveBallOnBaseLine() {
    const Vec3 B = ballPos(), M = transform().position(), F = facing();
    if (!onGround() || !levelData || !levelData->isNormal() || GameConfig::doorPos.z - M.z > 10 ||
        B.y > _playerTall + 1 || B.z >= M.z || !rayHits(B, ai::flat(ballVel()), 100, dangerTrigger))
        return false;
    calBallReachPlanePos();
    const float t = _collidePlanePoint.reachTime;
    if (t <= 0.1f || t > 0.45f) return false;
    const Vec3 w = ai::flat(_collidePlanePoint.pos - M);
    if (w.sqrMagnitude() < 1e-10f || Vec3::angle(w, F) > 30) return false;
    const float dist = w.magnitude();
    // With maxSpd 6 and t 0.3 he covers 1.8 m: for a point 2 m away that beats 1.65 and nothing
    // starts, for one 2.5 m away it falls short of 2.15 and he slides or dives. True also ends
    // checkNeedSlideTacleBall.
    if (dist <= 1 || dist > 3 || maxSpd * t > dist - 0.35f) return true;  // he gets there running: nothing this frame
    if (_collidePlanePoint.pos.y < 1.2f) {
        ai::faceDir(transform(), w);
        go<SlideTacleAI>()->spdRatio = dist * 0.5f / 3 + 0.6f;
    } else {
        go<FlyTacleAI>()->vel = diveVel(F, maxSpd * (dist * 0.4f / 3 + 0.5f), 4.5f);
    }
    return true;
}

// ---------------------------------------------------------------- the jump at a ball over the head

bool EnemeyPlayerAI::checkNeedJump() {
    GameSession& s = S();
    const Vec3 B = ballPos(), M = transform().position(), F = facing(), v = ballVel();
    const Vec3 r = ai::flat(M - B);
    const float dist = r.magnitude();
    if (dist > 5 || dist < 1e-5f) return false;
    const Vec3 n = r / dist;
    const float approach = Vec3::dot(v, n);
    if (approach <= 1e-6f) return false;  // the ball is not coming: no arrival time
    const float t = dist / approach;
    // Height over the head on arrival. A ball at 2 m rising at 3 m/s under gravity 10 is at 2.45 m
    // after 0.3 s, 0.65 m above a 1.8 m body standing at 0, so he can reach it. From 1.2 to 2 m he
    // jumps only if the ball is bound for the goal.
    const float h = getBallEstimateYPoint(t) - M.y - _playerTall;
    const float c = B.y - M.y - _playerTall;
    const bool reach = (h > 0.3f && h < 1.2f) || (h >= 1.2f && h < 2 && isGoalSoon());
    const Vec3 k = ai::flat(_taclePoint - M);
    const float kd = k.magnitude();
    const float a = Vec3::angle(r, ai::flat(v));
    if (!(t < 0.35f && c > 0 && kd < 3 && a < 45 && t > 0.01f && reach)) return false;
    const Ball* bc = ballCom.get();
    if (approach >= 9 && kd < 1.5f && eng::Time::time() - _startTime < 0.85f && bc && bc->movedDis() <= 12 &&
        _avoidBall) {
        go<AvoidBallAI>();
        _hitTrigger = true;
        return true;
    }
    // Close to the ball's path, or with the dive spent, he jumps facing the ball and drifts to the
    // path at no more than 0.6 m/s; otherwise he dives.
    if (kd < 0.5f || s.flyTacled) {
        ai::faceDir(transform(), -n);
        const float spd = std::min(0.6f, getNeedGoTaclePointSpd());
        go<EnemeyPlayerJumpAI>()->forwardVel = unitOrZero(k) * spd;
    } else {
        // k keeps its length, so a farther point turns him more: at a right angle to the facing,
        // 2.5 m gives about 68 degrees.
        const Vec3 dir = Vec3::lerp(F, k, 0.5f);
        ai::faceDir(transform(), dir);
        const float spd = getNeedGoTaclePointSpd();
        go<FlyTacleAI>()->vel = facing() * (spd * 0.35f) + Vec3(0, 5, 0);
    }
    _hitTrigger = true;
    return true;
}
