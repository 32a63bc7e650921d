/*
 * Stages a ball coming in while the figure runs up to it, then chooses between a shot and a
 * dribble. start seeds the random source, sends a fake ball towards the real one and calls
 * initPlayer, which sets the figure back and tweens him to the ball; the end of the tween calls
 * onArrive. During the run-up the body is kinematic with its capsule off, and onArrive restores
 * both before it hands over. All draws come from randomer in sequence, so adding or moving one
 * changes those after it.
 */
#include "ai/scene/RunToShootAI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "ai/GameStatus.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/DribbleAI.h"
#include "ai/scene/ShootAI.h"
#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/sound/SoundManager.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/ChanceSeed.h"
#include "kickscene/scene/FakeMovingBall.h"

#include <cmath>

using eng::Vec3;

namespace {

float capsuleHeight(const eng::Object& o) {
    if (auto* c = o.getComponent<eng::CapsuleCollider>()) return c->bounds().size().y;
    return 1.8f;
}

void showGetBall() {
    // The ball is looked up when the delayed call runs, not when it is queued, so the effect
    // appears where the ball is then. The sound plays even without a ball or effect.
    DelayCall::call(
        [] {
            SoundManager::playSound(&SoundManager::getBall);
            eng::Object* b = KickSceneObjects::ball();
            if (!b || !eng::Templates::has("prefabs/GetBallEffect")) return;
            if (eng::Object* fx = eng::Templates::instantiate("prefabs/GetBallEffect")) {
                fx->transform().setPosition(b->transform().position());
                eng::Object::destroy(fx, 1.2f);
            }
        },
        0.05f);
}

}  // namespace

// Turns the goal direction g by a random angle, between -130 and 30 degrees for a positive ratioX
// and mirrored otherwise, and goes a random distance along it from the ball.
Vec3 RunToShootAI::fakeBallStart(Randomor& r, const Vec3& from, const Vec3& g, float ratioX, float goalX, float goalZ) {
    const float a = ratioX > 0 ? r.Range(-130.0f, 30.0f) : r.Range(-30.0f, 130.0f);
    Vec3 d = ai::yaw(a) * g;
    Vec3 s = from + d * r.Range(MIN_FROM, MAX_FROM);
    // A start less than 5 m short of goalZ, or beyond it, is replaced by one straight to the side:
    // with goalZ at 50, any z above 45. right() serves when no sideways part is left.
    if (s.z > goalZ - 5) {
        d.z = 0;
        Vec3 n = d.sqrMagnitude() > 1e-8f ? d.normalized() : Vec3::right();
        s = from + n * r.Range(MIN_MOVED, MAX_MOVED);
    }
    // Tests the point the first check may have replaced. If that check already cleared d.z,
    // clearing d.x leaves nothing to normalize and back() gives the direction.
    if (s.x >= goalX + 34 || s.x <= goalX - 34) {
        eng::Log::warn("get you");
        d.x = 0;
        Vec3 n = d.sqrMagnitude() > 1e-8f ? d.normalized() : Vec3::back();
        s = from + n * r.Range(MIN_MOVED, MAX_MOVED);
    }
    return s;
}

void RunToShootAI::start() {
    eng::Object* b = ball();
    eng::Object* goal = door();
    GameSession* s = GameSession::instance.get();
    LevelData* d = ai::level();
    if (!b || !goal || !d) return;
    const Vec3 bp = b->transform().position();
    // The seed combines the ball's position with the current chance seed, and must be in place
    // before fakeBallStart and initPlayer draw from it.
    randomer.emplace(std::fabs(bp.z) + std::fabs(bp.x) + std::fabs(bp.y), ChanceSeed::current());
    if (s) s->isPlayingAni = true;
    transform().setPosition(bp);
    const Vec3 g = ai::flatDir(bp, goal->transform().position());
    Vec3 from = transform().position();
    Vec3 start = fakeBallStart(*randomer, from, g, d->ballPos.x, goal->transform().position().x, GameConfig::doorPos.z);
    if (eng::Object* fake = eng::Templates::instantiate("prefabs/FakeMovingBall")) {
        if (auto* f = fake->getComponent<FakeMovingBall>()) f->targetPos = bp;
        fake->transform().setPosition({start.x, randomer->Range(MIN_HEIGHT, MAX_HEIGHT), start.z});
        playerDir = ai::flat(fake->transform().position() - from);
    }
    _startTime = eng::Time::time();
    ballComeTime = d->ballComeTime;
    if (s) {
        s->isFirstBallReady = false;
        s->lastAction = 2;
    }
    initPlayer();
}

void RunToShootAI::initPlayer() {
    BasePlayer* body = getComponent<BasePlayer>();
    if (body) {
        body->disableAni = true;
        body->run();
    }
    eng::Object* b = ball();
    LevelData* d = ai::level();
    if (!b || !d) return;
    const float r = randomer->Range(0.0f, 1.5f);
    // For any r above zero the side follows the sign of ballPos.x: at 3 u is about (0.71, 0,
    // -0.71), at -3 about (-0.71, 0, -0.71). Either way he starts on the negative z side of the
    // ball.
    const Vec3 u = Vec3(r * d->ballPos.x > 0 ? 1.0f : -1.0f, 0, -1).normalized();
    const Vec3 spot(b->transform().position().x, 0, b->transform().position().z);
    // The distance grows with ballComeTime, so a longer wait sets him further back instead of
    // making him run much slower.
    transform().setPosition(spot + u * (ballComeTime * RUN_UP_PER_SECOND));
    ai::faceFlat(transform(), spot);
    if (eng::Rigidbody* rb = ai::rigOf(object())) {
        rb->setVelocity({});
        rb->setKinematic(true);
    }
    if (auto* c = getComponent<eng::CapsuleCollider>()) c->setEnabled(false);
    eng::Weak<RunToShootAI> self(this);
    // Linear easing keeps the run even. The tween moves the transform directly, which is why the
    // body was made kinematic first.
    eng::Tweens::move(transform(), spot + u * RUN_END, ballComeTime).setEase(eng::Ease::Linear).onComplete([self] {
        if (RunToShootAI* me = self.get()) me->onArrive();
    });
}

void RunToShootAI::onArrive() {
    if (_arrived) return;
    _arrived = true;
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setKinematic(false);
    if (auto* c = getComponent<eng::CapsuleCollider>()) c->setEnabled(true);
    GameSession* s = GameSession::instance.get();
    if (s) {
        s->lastHitBallPlayer = &object();
        s->setHoldingBallTeamMate(&object());
        s->reset();
    }
    const TouchPoint p = getTouchPoint();
    // The touch point is taken before either switch, while this state still holds the body. The
    // shot branch marks the ball ready and does not set shooted here; the dribble branch sets
    // shooted before DribbleAI is added.
    if (!checkCanDribble(p)) {
        setAI<ShootAI>()->touchPoint = p;
        if (s) {
            s->isFirstBallReady = true;
            s->getBallEffect = true;
        }
        showGetBall();
        return;
    }
    if (s) s->shooted = true;
    DribbleAI* next = setAI<DribbleAI>();
    next->maxDribbleNum = 1;
    next->fromRunToShootAI = true;
}

TouchPoint RunToShootAI::getTouchPoint() const {
    eng::Object* b = ball();
    if (!b) return TouchPoint::LOW;
    // The ball's height above the feet as a share of the capsule: for 1.8 m, below 0.81 m is LOW,
    // below 1.17 m MIDDLE and anything higher HIGH.
    const float r = (b->transform().position().y - transform().position().y) / capsuleHeight(object());
    if (r < 0.45f) return TouchPoint::LOW;
    if (r < 0.65f) return TouchPoint::MIDDLE;
    return TouchPoint::HIGH;
}

bool RunToShootAI::checkCanDribble(TouchPoint p) const {
    (void)p;
    GameSession* s = GameSession::instance.get();
    eng::Object* b = ball();
    if (!s || !b || s->teamMates.size() > 1) return false;
    const Vec3 me = transform().position(), bp = b->transform().position();
    // His feet must be near the ground and the ball no higher than 2.2 m; it may lie up to 0.6 m
    // behind him in z.
    if (me.y > 0.22f || bp.y > 2.2f || bp.z + 0.6f < me.z) return false;
    // He must face less than 75 degrees away from positive z.
    if (eng::Quat::angle(transform().rotation(), eng::Quat::lookRotation(Vec3::forward())) >= 75) return false;
    if (GameSession::sceneAttempt().mode == GameMode::ACADEMY) return false;
    eng::Object* self = &const_cast<RunToShootAI*>(this)->object();
    if (DribbleAI::isCloseToDoorOrKeeper(self, transform().forward()) || DribbleAI::mustShot(self)) return false;
    if (GameStatus* gs = GameStatus::instance.get())
        for (const auto& e : gs->enemeys)
            if (eng::Object* o = e.get()) {
                const Vec3 to = o->transform().position() - me;
                // An opponent blocks only when he is both near and within BLOCK_ANGLE of the
                // facing direction; one outside that angle does not, however close.
                if (to.magnitude() < BLOCK_DIS &&
                    Vec3::angle(ai::flat(to), ai::flat(transform().forward())) < BLOCK_ANGLE)
                    return false;
            }
    return true;
}
