/*
 * Steers a player towards a meeting point with the ball, worked out afresh on each call from
 * current positions and velocities. init has to run first, since it fills the weak handles and the
 * player's speed and height. The air branch is tried first and steers by itself; when it declines,
 * the ground branch chooses a plane, stores targetPos and targetTime, and moveToGrondPos turns
 * those into a speed. Once the player, ball or goal object is gone, the position readers return
 * zero or the configured goal position instead.
 */
#include "ai/GetCatchBallPosForForward.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "ai/BasePlayer.h"
#include "ai/GeometryUtil.h"
#include "ai/MovePredict.h"
#include "ai/PlayerMove.h"
#include "core/GameConfig.h"
#include "kickscene/Ball.h"
#include "kickscene/GameSession.h"

#include <algorithm>
#include <cmath>

using eng::Vec3;

namespace {
float flatDis(const Vec3& a, const Vec3& b) {
    return Vec3(a.x - b.x, 0, a.z - b.z).magnitude();
}
}  // namespace

void GetCatchBallPosForForward::init(BasePlayer* p, Ball* b, eng::Object* d, eng::Object* k) {
    player = p;
    ball = b;
    door = d;
    keeper = k;
    if (p) {
        move = p->getComponent<PlayerMove>();
        // This overwrites the turning speed on the player's own PlayerMove, so it also applies to
        // other steering calls on that component afterwards.
        if (PlayerMove* m = move.get()) m->rotateSpd = ROTATE_SPD;
        maxSpd = p->maxSpd;
        if (auto* c = p->getComponent<eng::Collider>()) playerTall = c->bounds().size().y;
    }
    if (b) {
        ballRig = b->getComponent<eng::Rigidbody>();
        predict = b->getComponent<MovePredict>();
    }
    playerRadius = 0.5f;
}

Vec3 GetCatchBallPosForForward::playerPos() const {
    BasePlayer* p = player.get();
    return p ? p->transform().position() : Vec3();
}
Vec3 GetCatchBallPosForForward::ballPos() const {
    Ball* b = ball.get();
    return b ? b->transform().position() : Vec3();
}
Vec3 GetCatchBallPosForForward::ballVel() const {
    eng::Rigidbody* rb = ballRig.get();
    return rb ? rb->velocity() : Vec3();
}
float GetCatchBallPosForForward::doorZ() const {
    eng::Object* d = door.get();
    return d ? d->transform().position().z : GameConfig::doorPos.z;
}

void GetCatchBallPosForForward::getCatchBallPoint() {
    if (!getCatchBallPointForAirBall()) getCatchBallPointForGroundBalll();
}

bool GetCatchBallPosForForward::getCatchBallPointForAirBall() {
    MovePredict* mp = predict.get();
    PlayerMove* m = move.get();
    if (!mp || !m) return false;
    Vec3 b = ballPos();
    // A ball above the player's head is an air ball at once. A lower one counts only if, before it
    // reaches head height, it covers more ground than a run would: with maxSpd 5, radius 0.5 and 1
    // s to go, more than 6 m.
    bool air = b.y > playerTall;
    if (!air) {
        BallDropPoint bh = mp->predictFor(BallDropPointType::BOUNCE_HEAD, playerTall);
        air = bh.reachTime > 0 && flatDis(bh.pos, b) > 2 * playerRadius + maxSpd * bh.reachTime;
    }
    if (!air) return false;
    BallDropPoint high = mp->predictFor(BallDropPointType::FIRST_HIGH, playerTall);
    // A high point over 1 m beyond the goal line is given up here, and the caller then falls back
    // to the ground branch.
    if (high.pos.z > doorZ() + 1) return false;
    Vec3 target = high.pos;
    // If he cannot be under the first point in time, he aims for the SECOND drop point instead.
    if (flatDis(high.pos, playerPos()) > 2 * playerRadius + maxSpd * high.reachTime)
        target = mp->predictFor(BallDropPointType::SECOND, playerTall).pos;
    target.z = std::min(target.z, doorZ() - 0.5f);
    m->moveUpdate(target, maxSpd, 0.1f, ArriveMoveEnum::PRE_DECELERATE);
    return true;
}

void GetCatchBallPosForForward::setPlane() {
    // Both candidate planes pass through the player: one faces the ball, the other runs along z.
    // The facing plane wins if the ball crosses it at a greater z, or if the side crossing is
    // under 5 m short of the goal, such as z 46 with the goal at 50. With no horizontal offset to
    // the ball, a fixed axis stands in for the missing normal.
    Vec3 p = playerPos(), b = ballPos();
    Vec3 toBall = Vec3(b.x - p.x, 0, b.z - p.z).normalized();
    eng::Plane first(toBall.sqrMagnitude() > 0 ? toBall : Vec3::forward(), p);
    eng::Plane second(Vec3::left(), p);
    Vec3 h1 = getHitPlanePoint(first), h2 = getHitPlanePoint(second);
    if (h1.z > h2.z || doorZ() - h2.z < 5)
        plane = eng::Plane(toBall.sqrMagnitude() > 0 ? -toBall : Vec3::back(), p);
    else
        plane = second;
}

Vec3 GetCatchBallPosForForward::getHitPlanePoint(const eng::Plane& p) const {
    Vec3 v = ballVel();
    // A still ball has no line to intersect. Its own position makes the distance along the path
    // zero, which sends the ground branch to its fallback.
    if (v.sqrMagnitude() == 0) return ballPos();
    return GeometryUtil::linePlane(p, ballPos(), v);
}

void GetCatchBallPosForForward::getCatchBallPointForGroundBalll() {
    setPlane();
    Vec3 b = ballPos(), v = ballVel(), p = playerPos();
    Vec3 hv(v.x, 0, v.z);
    float hs = hv.magnitude();
    Vec3 hit = getHitPlanePoint(plane);
    // Signed distance along the ball's travel; it is negative when the plane lies behind the ball.
    float along = hs > 0 ? Vec3::dot(Vec3(hit.x - b.x, 0, hit.z - b.z), hv / hs) : 0;
    float runToBall = maxSpd > 0 ? flatDis(p, b) / maxSpd : 0;
    // The crossing is used only if the ball gets there no later than the player could run to the
    // ball's present spot. With the ball at 10 m/s and the player 5 m away at speed 5, a crossing
    // 8 m on (0.8 s) is accepted, while one 15 m on (1.5 s) makes him aim 10 m along the path.
    if (along > 1 && along < 800 && hs > 0 && along / hs <= runToBall) {
        targetPos = hit;
        targetTime = along / hs;
    } else {
        targetPos = b + hv * runToBall;
        targetPos.y = getBallEstimateYPoint(runToBall);
        targetTime = runToBall;
    }
    targetPos.z = std::min(targetPos.z, doorZ());
    moveToGrondPos();
}

void GetCatchBallPosForForward::moveToGrondPos() {
    BasePlayer* pl = player.get();
    PlayerMove* m = move.get();
    // An airborne player is not steered, so his current velocity stays as it is.
    if (!pl || !m || !pl->ground) return;
    float speed = maxSpd;
    if (targetTime > 0) {
        // He runs just fast enough to arrive with the ball: 3 m in 1 s gives speed 3, while 8 m in
        // 1 s is held at a maxSpd of 5.
        float need = flatDis(targetPos, playerPos()) / targetTime;
        if (need <= maxSpd) speed = need;
    }
    m->moveUpdate(targetPos, speed, 0, ArriveMoveEnum::IMMDIATELY_STOP);
}

float GetCatchBallPosForForward::getBallEstimateYPoint(float t) const {
    Ball* b = ball.get();
    float g = b && b->realGravity() > 0 ? b->realGravity() : GameConfig::gravity;
    // Free flight without a bounce, cut off at ground level: from 1 m, rising at 2 m/s under
    // gravity 9.8, one second gives -1.9, so 0.
    return std::max(0.0f, ballPos().y + ballVel().y * t - 0.5f * g * t * t);
}

bool GetCatchBallPosForForward::isEnemeyNear() const {
    Vec3 p = playerPos();
    if (GameSession* s = GameSession::instance.get())
        for (auto& w : s->enemeys)
            if (eng::Object* e = w.get())
                if (Vec3::distance(e->transform().position(), p) <= 2) return true;
    // The keeper counts as an opponent too, with the same inclusive 2 m.
    eng::Object* k = keeper.get();
    return k && Vec3::distance(k->transform().position(), p) <= 2;
}

BallDropPoint GetCatchBallPosForForward::getFirstBallDropPoint() const {
    Ball* b = ball.get();
    if (!b) return {};
    // With an opponent close the ball is taken higher: for a height of 1.8 the drop point is
    // sought at 2.4 instead of 0.8.
    return b->getDropPoint(isEnemeyNear() ? playerTall + 0.6f : playerTall - 1);
}
