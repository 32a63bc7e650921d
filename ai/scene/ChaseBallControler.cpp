/*
 * Steers a field player to the ball by choosing one target point per Update and passing it to his
 * PlayerMove. The ball's height and vertical speed decide between an air ball, met at a predicted
 * landing or on its flight path, and a ground chase that leads the rolling ball. An air ball can
 * still fall back to the ground chase. init must have run with a player and a ball first; without
 * them Update does nothing.
 */
#include "ai/scene/ChaseBallControler.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "ai/PlayerMove.h"
#include "ai/scene/APlayer.h"
#include "core/GameConfig.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/MovePredict.h"

#include <algorithm>
#include <cmath>

void ChaseBallControler::init(APlayer* player, Ball* ball, float spd, RoleEnum r) {
    if (!player || !ball) return;
    _me = &player->object();
    _myRig = player->getComponent<eng::Rigidbody>();
    _moveComp = player->getComponent<PlayerMove>();
    _target = &ball->object();
    _ballRig = ball->getComponent<eng::Rigidbody>();
    _predict = ball->getComponent<MovePredict>();
    _ball = ball;
    maxSpd = spd;
    role = r;
    gravity = -GameConfig::gravity;
    // Used for a body without a collider. The 0.25 m added below makes its limit between air and
    // ground balls 2.25 m.
    float h = 2.0f;
    if (auto* c = player->getComponent<eng::Collider>()) h = c->bounds().size().y;
    playerTall = h + 0.25f;
    playerRadius = 0.5f;
}

BallDropPoint ChaseBallControler::point(BallDropPointType type) const {
    MovePredict* mp = _predict.get();
    return mp ? mp->predictFor(type, playerTall) : BallDropPoint{};
}

bool ChaseBallControler::canReachDP(const BallDropPoint& dp) const {
    eng::Object* me = _me.get();
    if (!me) return false;
    eng::Vec3 p = me->transform().position();
    float d = eng::Vec3(dp.pos.x - p.x, 0, dp.pos.z - p.z).magnitude();
    // At 5 m/s a point the ball reaches in 1.2 s counts as reachable up to 6.5 m away.
    return d <= maxSpd * dp.reachTime + playerRadius;
}

void ChaseBallControler::Update(bool ignoreAirBall) {
    eng::Object* me = _me.get();
    eng::Object* target = _target.get();
    PlayerMove* move = _moveComp.get();
    eng::Rigidbody* ballRig = _ballRig.get();
    if (!me || !target || !move || !ballRig) return;
    const eng::Vec3 B = target->transform().position();
    const eng::Vec3 P = me->transform().position();
    eng::Vec3 toB(B.x - P.x, 0, B.z - P.z);
    const float d = toB.magnitude();
    // Left at zero when he is right at the ball, which avoids a division by zero.
    const eng::Vec3 u = d > 1e-6f ? toB / d : eng::Vec3();
    const eng::Vec3 vB = ballRig->velocity();
    const eng::Vec3 vh(vB.x, 0, vB.z);
    // S is a divisor further down, so it must stay above zero even for a top speed of 0.
    const float H = playerTall, r = playerRadius, S = std::max(maxSpd, 0.01f);
    const float R = role == RoleEnum::DEFENDER ? 2 * r : r;
    // Ground is the default, so a ball below head height with no vertical speed is chased
    // directly.
    enum class Step { Air, Ground, Check } step = Step::Ground;
    BallDropPoint pt;
    // 1. Air or ground.
    if (B.y > H) {
        step = Step::Air;
    } else if (B.y < H && vB.y < 0) {
        pt = point(BallDropPointType::BOUNCE_HEAD);
        step = pt.reachTime > 0 ? Step::Air : Step::Check;
    } else if (B.y < H && vB.y > 0) {
        pt = point(BallDropPointType::FIRST_HIGH);
        if (pt.reachTime <= 0)
            step = Step::Ground;
        else
            step = canReachDP(pt) ? Step::Check : Step::Air;
    }
    // 2. Point check: a point ahead towards the ball is met on the ground.
    if (step == Step::Check) {
        eng::Vec3 toP(pt.pos.x - P.x, 0, pt.pos.z - P.z);
        // With the ball 8 m ahead, a point 3 m ahead gives 24 and is a ground ball; one 2 m behind
        // him gives -16 and is an air ball.
        step = eng::Vec3::dot(toP, toB) > 0 ? Step::Ground : Step::Air;
    }
    if (step == Step::Air && ignoreAirBall) step = Step::Ground;
    eng::Vec3 T;
    bool haveT = false;
    if (step == Step::Air) {
        // 3. Air ball: a landing point, or a point on the path he can reach first.
        BallDropPoint land = point(role == RoleEnum::MIDDLE ? BallDropPointType::FIRST : BallDropPointType::FIRST_HIGH);
        // If he is too late for the first landing he goes for the second, which is not tested
        // again. At 5 m/s, a landing 7 m away in 1 s is out of reach, as 0.5 + 5 is only 5.5.
        if (eng::Vec3(land.pos.x - P.x, 0, land.pos.z - P.z).magnitude() > R + S * land.reachTime)
            land = point(BallDropPointType::SECOND);
        T = land.pos;
        if (role != RoleEnum::DEFENDER) {
            for (int i = 1; i <= 4; ++i) {
                // Samples 15, 30, 45 and 60% of the time he needs to the ball's present place: 10
                // m at 5 m/s gives 0.3, 0.6, 0.9 and 1.2 s. The earliest point he can make wins.
                float t = static_cast<float>(i) * (d / S) * 0.15f;
                if (t <= 0) continue;
                eng::Vec3 Q(B.x + vB.x * t, B.y + vB.y * t + 0.5f * gravity * t * t, B.z + vB.z * t);
                if (Q.y > H) continue;
                if (((Q - P).magnitude() - 2 * r) / t <= S) {
                    T = Q;
                    break;
                }
            }
        }
        // A landing more than 1 m past the goal line drops the air target, and the ground chase
        // sets T anew.
        if (land.pos.z > GameConfig::doorPos.z + 1)
            step = Step::Ground;
        else
            haveT = true;
    }
    if (!haveT) {
        // 4. Ground chase.
        float angle = eng::Vec3::angle(-u, vh);
        // The ball is close and rolling at him within 10 degrees, so he aims about a metre ahead
        // of himself, shifted slightly to the ball, instead of running to meet it.
        if (d <= 2 && vh.sqrMagnitude() > 0 && u.sqrMagnitude() > 0 && angle < 10) {
            eng::Vec3 from = P + me->transform().forward();
            T = eng::Vec3::lerpUnclamped(from, B, eng::Time::deltaTime());
        } else {
            bool found = false;
            for (int i = 1; i <= 4 && !found; ++i) {
                float t = static_cast<float>(i) * (d / S) * 0.15f;
                if (t <= 0) continue;
                eng::Vec3 Q = B + vh * t;
                if (((Q - P).magnitude() - 2 * r) / t <= S) {
                    T = Q;
                    found = true;
                }
            }
            if (!found) {
                // The floor of S rules out a zero divisor and limits the lead to d / S. With the
                // ball leaving at 4 m/s, S = 5 and d = 10, he aims 2 s ahead, 8 m past the ball.
                float denom = std::max((vh - me->transform().forward() * S).magnitude(), S);
                T = B + vh * (d / denom);
            }
        }
    }
    // 5. Move, never beyond half a metre in front of the goal line.
    T.z = std::min(T.z, GameConfig::doorPos.z - 0.5f);
    _lastTarget = T;
    move->moveUpdate(T, S, 0.1f, ArriveMoveEnum::PRE_DECELERATE, false);
}
