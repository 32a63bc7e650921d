/*
 * Detects a ball passing through a target's disc and turns the touch into goals, awards and
 * effects. Each physics step rebuilds the path the ball took since the last one, sweeps it against
 * the disc and passes a touch on to the hit rules. A dot counts and goes at once. Any other target
 * sets hitBullEye on the shared GameSession, and the late update pays the award once the session
 * is won, so the two halves meet through that flag.
 */
#include "modes/ui/BullEye.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"

#include "core/sound/SoundManager.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/LevelData.h"
#include "kickscene/scene/LevelManager.h"
#include "modes/ui/WorldLabel.h"
#include "replay/ui/ReplayManager.h"
#include "simulation/MatchSimulator.h"

#include <algorithm>
#include <cmath>

using eng::Vec3;

bool BullEye::sphereSweepTouchesDisc(const Vec3& a, const Vec3& b, float r, const Vec3& c, const Vec3& n, float R,
                                     float h) {
    // The distance from a point to the solid disc (a short cylinder) is convex along a straight path,
    // so its least value over the path is found by narrowing the interval.
    auto dist = [&](float t) {
        // Splits the offset from the centre into a part along the normal (s) and a part in the
        // plane (q), which needs n to have length 1. With R = 0.3 and h = 0.04, a point 0.5 off
        // the axis and 0.1 along it gives dr = 0.2 and ds = 0.06, a distance of about 0.21, so a
        // ball of radius 0.11 does not touch there.
        const Vec3 p = a + (b - a) * t - c;
        const float s = Vec3::dot(p, n);
        const Vec3 q = p - n * s;
        const float dr = std::max(q.magnitude() - R, 0.0f), ds = std::max(std::fabs(s) - h, 0.0f);
        return std::sqrt(dr * dr + ds * ds);
    };
    float lo = 0, hi = 1;
    // Each pass drops a third of the interval, so about 29 passes reach 1e-5.
    for (int i = 0; i < 40 && hi - lo > 1e-5f; ++i) {
        const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (dist(m1) <= dist(m2))
            hi = m2;
        else
            lo = m1;
    }
    // The ends are tested as well, because the narrowing only approaches t = 0 or t = 1.
    return std::min({dist(0), dist(1), dist((lo + hi) / 2)}) <= r;
}

// The larger scale is taken, so an unevenly stretched target is tested as the bigger circle.
float BullEye::worldRadius() const {
    const Vec3 s = transform().lossyScale();
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

float BullEye::worldHalfDepth() const {
    return halfDepth * std::fabs(transform().lossyScale().z);
}

// The clamp at 0 keeps the square root valid when rounding takes a component of the normal just
// past 1. For n = (0, 0, 1) the half sizes are (R, R, h).
eng::Bounds BullEye::bounds() const {
    const float R = worldRadius(), h = worldHalfDepth();
    const Vec3 n = transform().forward();
    // The disc spans R across its plane and h along its normal.
    const Vec3 e(std::sqrt(std::max(0.0f, 1 - n.x * n.x)) * R + std::fabs(n.x) * h,
                 std::sqrt(std::max(0.0f, 1 - n.y * n.y)) * R + std::fabs(n.y) * h,
                 std::sqrt(std::max(0.0f, 1 - n.z * n.z)) * R + std::fabs(n.z) * h);
    return eng::Bounds(transform().position(), e * 2.0f);
}

bool BullEye::pathTouches(const Vec3& a, const Vec3& b, float r) const {
    return sphereSweepTouchesDisc(a, b, r, transform().position(), transform().forward(), worldRadius(),
                                  worldHalfDepth());
}

void BullEye::start() {
    _ball = KickSceneObjects::ball();
    _startGoalNum = GameSession::sceneAttempt().goalNum;
}

bool BullEye::stepTouches(const Vec3& a, const Vec3& v, const Vec3& b, float r, float dt, int ballLayer,
                          Vec3& travel) const {
    // At 30 m/s and a 0.02 s step this lies 0.6 m ahead; a ball found 0.3 m short of it is far
    // over DEFLECTED_BY and is treated as turned.
    const Vec3 straight = a + v * dt;
    if ((straight - b).magnitude() > DEFLECTED_BY) {
        // Turned during the step (a post, the bar, a keeper): the ball went on along its velocity up to
        // the first solid surface, and came back from there.
        const Vec3 d = straight - a;
        const float len = d.magnitude();
        eng::LayerMask mask = eng::Physics::allLayers;
        // The ball's own layer is taken out, or the cast could meet the ball itself. A negative
        // layer cannot be shifted and leaves every layer in.
        if (ballLayer >= 0) mask = eng::Physics::collisionMask(ballLayer) & ~(eng::LayerMask(1) << ballLayer);
        eng::RaycastHit hit;
        if (len > 1e-6f && eng::Physics::sphereCast(a, r, d / len, &hit, len, mask, eng::QueryTriggers::Ignore)) {
            const Vec3 q = a + d / len * hit.distance;
            // The way in is tested before the way back, so a ball that touches the disc on both
            // legs reports its inward travel, which onHit can count.
            if (pathTouches(a, q, r)) {
                travel = q - a;
                return true;
            }
            if (pathTouches(q, b, r)) {
                travel = b - q;
                return true;
            }
            return false;
        }
    }
    // Also reached when the cast meets nothing: the path is then taken as straight.
    travel = b - a;
    return pathTouches(a, b, r);
}

void BullEye::fixedUpdate() {
    eng::Object* b = _ball.get();
    if (!b) return;
    const Vec3 p = b->transform().position();
    auto* rb = b->getComponent<eng::Rigidbody>();
    // The first step has no earlier position and only records one. A jump over MAX_STEP_PATH is
    // not tested, but its end still becomes the start of the next path.
    if (_haveLastPos && (p - _lastBallPos).magnitude() <= MAX_STEP_PATH) {
        float r = 0.11f;
        if (auto* col = b->getComponent<eng::Collider>()) r = col->bounds().extents.x;
        Vec3 travel;
        if (stepTouches(_lastBallPos, _lastBallVel, p, r, eng::Time::fixedDeltaTime(), b->layer, travel))
            onHit(*b, travel);
    }
    // Position and velocity are stored together after the test, because the next step predicts its
    // straight path from this pair.
    _lastBallPos = p;
    _lastBallVel = rb ? rb->velocity() : Vec3();
    _haveLastPos = true;
}

void BullEye::onHit(eng::Object& other, const Vec3& travel) {
    GameSession* s = GameSession::instance.get();
    if (!s || !s->shooted || other.tag != "ball" || s->isLose()) return;
    if (canbeHitWhenNotGoal) {
        ++GameSession::sceneAttempt().goalNum;
        // Counts from the goals at this dot's start and includes this hit, so the first gives 1.
        const int n = GameSession::sceneAttempt().goalNum - _startGoalNum;
        // The lines below still read this target's transform, so they rely on destroy not freeing
        // it at once.
        if (eng::Transform* parent = transform().parent()) eng::Object::destroy(&parent->object());
        showEffect();
        // The last argument falls as the count grows: about 0.993 at n = 1, 0.9 at 15 and 0.8 at
        // 30.
        SoundManager::playSound(&SoundManager::hitBullEye, 0, 1, 0.8f + 0.2f * (1 - static_cast<float>(n) / 30.0f));
        if (eng::Object* fx = eng::Templates::instantiate(lifeAddEffectPrefab)) {
            if (auto* label = fx->getComponent<WorldLabel>()) label->worldPos = transform().position();
            if (auto* t = fx->getComponentInChildren<eng::ui::Text>()) t->setText("+" + std::to_string(n));
        }
        return;
    }
    // A ball can touch the disc in several steps; the session's flag lets the goal count once.
    if (s->hitBullEye) return;
    // Towards and into the goal: the way the ball went over the step (its velocity when it did not move).
    float towardGoal = travel.z;
    if (travel.sqrMagnitude() < 1e-12f)
        if (auto* rb = other.getComponent<eng::Rigidbody>()) towardGoal = rb->velocity().z;
    if (towardGoal <= 0) return;
    s->hitBullEye = true;
    ++GameSession::sceneAttempt().goalNum;
}

void BullEye::lateUpdate() {
    GameSession* s = GameSession::instance.get();
    // shownEffect keeps the award from being paid again on later frames.
    if (!s || canbeHitWhenNotGoal || shownEffect || !s->isWin() || !s->hitBullEye) return;
    // The recording marks the hit, so its playback shows the target up to that frame and its hit there.
    auto recordHit = [] {
        ReplayManager* r = ReplayManager::instance.get();
        if (!r || !r->_recording || !ReplayManager::data) return;  // never into an earlier attempt's record
        // The index of the last recorded frame: 120 frames give 119.
        const int frame = static_cast<int>(ReplayManager::data->frames.size()) - 1;
        ReplayManager::addEvent(ReplayEventData(REPLAY_EVENT_HIT, frame, "", 1));
    };
    if (GameSession::sceneAttempt().mode == GameMode::ACADEMY) {
        ++GameSession::sceneAttempt().hitBullEyeNum;
        recordHit();
        showRateEffect(getRateEffectName());
    } else if (GameSession::sceneAttempt().mode == GameMode::LEAGUE) {
        if (MatchSimulator* sim = MatchSimulator::instance.get()) {
            if (sim->result) sim->result->hitBullEye = true;
            recordHit();
            eng::Log::info("award energy !!!");
        }
    }
    if (eng::Transform* parent = transform().parent()) eng::Object::destroy(&parent->object());
    showEffect();
    SoundManager::playSound(&SoundManager::hitBullEye);
    SoundManager::playSound(&SoundManager::perfect);
}

void BullEye::showEffect() {
    // Set before the template is looked up, so a missing effect does not make lateUpdate pay
    // again.
    shownEffect = true;
    eng::Object* fx = eng::Templates::instantiate(hitEffect);
    if (!fx) return;
    const eng::Transform* parent = transform().parent();
    fx->transform().setPositionAndRotation(transform().position(),
                                           parent ? parent->localRotation() : eng::Quat::identity());
    eng::Object::destroy(fx, HIT_EFFECT_SECONDS);
}

// Tiers are tried from the top down and the limits on ballPos.z are strict. With four players in
// the wall, ballPos.z = 0.6 and height 3, a ballComeTime of 0 gives tier 1; a positive one, with
// touchPoint.x = -0.4 and keeperDis = 2.5, gives tier 2.
int BullEye::rateTier(const LevelData& d, eng::Vec2 touchPoint, int height) {
    const bool easy = d.playerWallNum < 4 && d.enemeys.empty();
    if (d.ballPos.z > 0.5f && std::fabs(touchPoint.x) > 0.35f && d.ballComeTime > 0 && !easy && d.keeperDis <= 2.5f &&
        height == 3)
        return 2;
    if (d.ballPos.z > 0.36f && !easy && height >= 2) return 1;
    return 0;
}

std::string BullEye::getRateEffectName() const {
    int tier = 0;
    GameSession* s = GameSession::instance.get();
    if (LevelData* d = LevelManager::instance().getDataByLevel(GameSession::sceneAttempt().level))
        tier = rateTier(*d, s ? s->touchPoint : eng::Vec2(), height);
    // Which word of the tier is only a look: the cosmetic generator draws it.
    static constexpr int first[] = {0, 3, 5}, count[] = {3, 2, 2};
    // The two tables must follow the layout of effectNames. Tier 1 starts at 3 and has 2 words, so
    // it draws index 3 or 4; this needs range to leave out its upper bound.
    const int i = first[tier] + eng::Random::cosmetic().range(0, count[tier]);
    return effectNames[static_cast<size_t>(i)];
}

void BullEye::showRateEffect(const std::string& name) {
    if (eng::Object* o = eng::Templates::instantiate("prefabs/" + name)) o->transform().setPosition({});
}
