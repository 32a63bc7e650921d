#include "ai/scene/DribbleKickAI.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"
#include "core/GameConfig.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/ChanceSeed.h"
#include "kickscene/scene/FakeDribblingBall.h"
#include "kickscene/scene/SimpleAni.h"

#include <algorithm>
#include <cmath>

using eng::Vec3;

namespace {
using ai::session;
}  // namespace

void DribbleKickAI::start() {
    ShootAI::start();
    isRunning = true;
    eng::Object* b = ball();
    const Vec3 bp = b ? b->transform().position() : Vec3();
    // The seed joins the ball's position to the chance seed. It must be set before initPlayerPos
    // and initFakeBall, which both draw from it.
    randomer.emplace(std::fabs(bp.z) + std::fabs(bp.x) + std::fabs(bp.y), ChanceSeed::current());
    if (GameSession* s = session()) {
        s->lastHitBallPlayer = &object();
        s->setHoldingBallTeamMate(&object());
        s->isDribble = true;
        s->lastAction = 3;
    }
    // This fills _startPos and _targetPos, between which runIn moves the body, and places him
    // where initFakeBall then starts the carried ball.
    initPlayerPos();
    if (GameSession* s = session()) s->isFirstBallReady = false;
    startRoutine(runIn());
    initFakeBall();
    if (SimpleAni* a = ani()) {
        a->paused = false;
        a->playAni("slow_run", true);
    }
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
}

void DribbleKickAI::initPlayerPos() {
    eng::Object* b = ball();
    if (!b) return;
    const Vec3 bp = b->transform().position();
    const float goalX = door() ? door()->transform().position().x : GameConfig::doorPos.x;
    const bool leftOfGoal = bp.x < goalX;
    const float a = randomer->Range(-TURN_SPREAD, TURN_SPREAD);
    // v points from the ball back to where he comes from. The turn lies between 7 and 83 degrees
    // off straight back (45 - 38 and 45 + 38), its sign set by the ball's side of the goal.
    Vec3 v = ai::yaw(leftOfGoal ? a + SIDE_TURN : a - SIDE_TURN) * Vec3(0, 0, -1);
    if (eng::Object* clip = object().find("body/dribble"))
        clip->transform().setLocalScale({leftOfGoal ? -1.0f : 1.0f, 1, 1});
    auto place = [&] {
        _targetPos = ai::flat(bp + v * TARGET_BEHIND);
        _startPos = ai::flat(bp + v * START_BEHIND);
    };
    place();
    const float half = GameConfig::pitchWidth / 2;
    // A start outside the pitch or within the margin of a touch line drops the slanted run. Both
    // points are then worked out again, so the run stays in line with the ball.
    if (_startPos.x >= GameConfig::doorPos.x + half - TOUCH_LINE_MARGIN ||
        _startPos.x <= GameConfig::doorPos.x - half + TOUCH_LINE_MARGIN) {
        v = Vec3(0, 0, -1);
        place();
    }
    transform().setPosition(_startPos);
    ai::faceDir(transform(), -v);
}

void DribbleKickAI::initFakeBall() {
    eng::Object* b = ball();
    eng::Object* fb = eng::Templates::instantiate("prefabs/FakeDribblingBall");
    if (!fb || !b) return;
    fakeBall = fb;
    if (auto* f = fb->getComponent<FakeDribblingBall>()) {
        f->targetPos = b->transform().position();
        f->time = duration;
        f->updateRealBallPos = true;
    }
    const Vec3 me = transform().position();
    // It starts above his own spot at a random height of up to 0.7 m, not at the real ball.
    fb->transform().setPosition({me.x, randomer->Range(0.0f, BALL_START_HEIGHT), me.z});
}

eng::Routine DribbleKickAI::runIn() {
    const float t0 = eng::Time::time();
    for (;;) {
        // The progress is capped at 1, so the last step puts him exactly on _targetPos even after
        // a long frame. The lower bound on the duration avoids a division by zero.
        const float progress = std::min(1.0f, (eng::Time::time() - t0) / std::max(duration, 1e-4f));
        transform().setPosition(Vec3::lerp(_startPos, _targetPos, progress));
        if (progress >= 1) break;
        co_await eng::NextFrame{};
    }
    if (SimpleAni* a = ani()) a->playAni("dribble");
    if (GameSession* s = session()) {
        s->isFirstBallReady = true;
        s->isDribble = false;
    }
}

// A heel kick needs a middle or low touch, a ball that is low enough, and a shot at least
// HEEL_MIN_ANGLE away from his facing. A shot without a direction never counts.
bool DribbleKickAI::needHeelShoot() const {
    GameSession* s = session();
    eng::Object* b = ball();
    if (!s || !b || (touchPoint != TouchPoint::MIDDLE && touchPoint != TouchPoint::LOW)) return false;
    if (b->transform().position().y > HEEL_MAX_HEIGHT) return false;
    if (s->shootDir.sqrMagnitude() < 1e-10f) return false;
    return Vec3::angle(transform().forward(), s->shootDir.normalized()) >= HEEL_MIN_ANGLE;
}

bool DribbleKickAI::isCurveShoot() const {
    GameSession* s = session();
    if (!s) return false;
    const float x = s->touchPoint.x;
    // The product is negative when the contact side and the shot's side differ: touch x 0.5 with a
    // shot leaning -0.2 along his right gives -0.1, a curl.
    return std::fabs(x) >= CURVE_TOUCH_X && s->powerPercent > CURVE_POWER &&
           x * Vec3::dot(s->shootDir, transform().right()) < 0;
}

std::string DribbleKickAI::getShootAniName() const {
    // The heel is tested first, so a kick that meets both rules uses the heel clip.
    if (needHeelShoot()) return "shoot_heel";
    if (isCurveShoot()) return "shoot_free";
    return "shoot_low";
}

void DribbleKickAI::shoot() {
    if (_kicked) return;
    _kicked = true;
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setKinematic(false);
    if (GameSession* s = session()) s->lastHitBallPlayer = &object();
    _shooting = true;
    ShootAI::shoot();
    GameSession* s = session();
    // A heel kick sends the ball away from his facing, so he gets no run after it; without a shot
    // direction there is nothing to follow.
    if (_shootAniName == "shoot_heel" || !s || s->shootDir.sqrMagnitude() < 1e-10f) return;
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setVelocity(s->shootDir.normalized() * FOLLOW_SPEED);
}
