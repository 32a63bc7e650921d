/*
 * Plays one defensive clearance from choice of direction to return to the opponent's main state.
 * start fixes the kick direction, the clip and whether he will miss, in that order, since each
 * step reads the one before. A delayed call then applies the result to the ball, while the end of
 * the clip separately leads back to EnemeyPlayerAI, directly or through a get-up clip. A miss
 * therefore changes only what happens to the ball, not the course of the animation.
 */
#include "ai/scene/KickBallOutAI.h"

#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include "ai/GameStatus.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/EnemeyPlayerAI.h"
#include "ai/scene/OpponentBody.h"
#include "ai/scene/ShootAI.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "core/sound/SoundManager.h"
#include "kickscene/scene/SimpleAni.h"
#include "kickscene/scene/TouchBallPanel.h"
#include "kickscene/scene/hints/BuffEffectHint.h"
#include "simulation/MatchSession.h"

#include <cmath>

using eng::Vec3;

namespace {

/** Shoe-buff hint number of the defender's rescue miss. */
constexpr int RESCUE_HINT = 13;

eng::Rigidbody* ballRig(const BaseAI& ai) {
    eng::Object* b = ai.ball();
    return b ? ai::rigOf(*b) : nullptr;
}

}  // namespace

// Tries evenly spaced headings, keeps those less than MAX_OFF_BACK away from −z, and returns the
// one closest to the ball's direction, preferring headings with nobody from mates within
// FREE_ANGLE. On equal angles the earlier candidate stays.
Vec3 KickBallOutAI::findBestKickDir(const Vec3& me, const Vec3& ballPos, const std::vector<Vec3>& mates) {
    const Vec3 toBall = ai::flat(ballPos - me);
    std::vector<Vec3> all, free;
    for (int i = 0; i < CANDIDATES; ++i) {
        const Vec3 c = ai::yaw(CANDIDATE_STEP * static_cast<float>(i)) * Vec3::forward();
        if (Vec3::angle(c, Vec3(0, 0, -1)) >= MAX_OFF_BACK) continue;
        all.push_back(c);
        bool open = true;
        for (const Vec3& p : mates) {
            const Vec3 to = ai::flat(p - me);
            if (to.sqrMagnitude() < 1e-8f) continue;  // a player on the very spot has no direction
            if (Vec3::angle(c, to) < FREE_ANGLE) {
                open = false;
                break;
            }
        }
        if (open) free.push_back(c);
    }
    // When every heading is blocked, the full list is used, so a direction still comes out.
    // front() needs at least one candidate, so the step, count and MAX_OFF_BACK must leave one
    // within the cone.
    const std::vector<Vec3>& pick = free.empty() ? all : free;
    Vec3 best = pick.front();
    float bestAngle = 1e9f;
    for (const Vec3& c : pick) {
        const float a = Vec3::angle(c, toBall);
        if (a < bestAngle) {
            bestAngle = a;
            best = c;
        }
    }
    return best.normalized();
}

// Without a ball his own position stands in for it, giving a zero direction to the ball; without a
// GameStatus no heading counts as blocked.
Vec3 KickBallOutAI::findBestKickDir() const {
    std::vector<Vec3> mates;
    if (GameStatus* gs = GameStatus::instance.get())
        for (const auto& m : gs->teamMates)
            if (eng::Object* o = m.get()) mates.push_back(o->transform().position());
    eng::Object* b = ball();
    const Vec3 me = transform().position();
    return findBestKickDir(me, b ? b->transform().position() : me, mates);
}

// True when the kick points more than 120° away from the ball (dot below −0.5) and within about
// 49° of −z (dot at least 0.65). kickDir is normalised with its lift included, so more lift lowers
// both products in size.
bool KickBallOutAI::isBackToBall() const {
    eng::Object* b = ball();
    if (!b) return false;
    const Vec3 k = kickDir.normalized();
    return Vec3::dot(k, ai::flatDir(transform().position(), b->transform().position())) < -0.5f &&
           Vec3::dot(k, Vec3(0, 0, -1)) >= 0.65f;
}

bool KickBallOutAI::isBallInDangerTrigger(const Vec3& dir) const {
    eng::Object* b = ball();
    const int layer = eng::Physics::nameToLayer(EnemeyPlayerAI::dangerTrigger);
    // A negative layer has to be refused here because it would be an invalid shift count in the
    // mask below.
    if (!b || layer < 0) return false;
    return eng::Physics::raycast(b->transform().position(), dir, nullptr, 30, eng::LayerMask(1u << layer));
}

// Depends on kickDir and on the facing before the kick, so it must run before the body is turned.
// A low ball to be kicked 90° or more off his facing gets the turning clip; a missing APlayer
// counts as grounded.
std::string KickBallOutAI::getShootAniName() const {
    switch (touchPoint) {
        case TouchPoint::TOP: {
            const APlayer* p = getComponent<APlayer>();
            return isBackToBall() && (!p || p->ground) ? "shoot_daogua" : "shoot_top";
        }
        case TouchPoint::HIGH:
            return "shoot_tall";
        case TouchPoint::LOW:
            return Vec3::angle(kickDir, transform().forward()) >= 90 ? "turnBackKick" : "kickout";
        default:
            return "shoot_middle";
    }
}

float KickBallOutAI::getShootAniScaleX() const {
    eng::Object* b = ball();
    return b && transform().position().x > b->transform().position().x ? -1.0f : 1.0f;
}

void KickBallOutAI::start() {
    eng::Rigidbody* rb = ai::rigOf(object());
    if (rb) rb->setVelocity({0, rb->velocity().y, 0});
    kickDir = findBestKickDir();
    // Measured while kickDir is still flat; the lift added next would change the angle.
    _detalAngle = Vec3::angle(kickDir, transform().forward());
    kickDir.y = eng::Random::range(MIN_LIFT, MAX_LIFT);
    showShootAni();
    if (BasePlayer* body = getComponent<BasePlayer>()) body->toogleBallTriggers(true);

    eng::Rigidbody* brb = ballRig(*this);
    const Vec3 bv = brb ? brb->velocity() : Vec3();
    const float m = ai::flat(bv).magnitude();
    // showShootAni has already turned him to the kick direction, except for turnBackKick, so this
    // compares the ball's travel with the new facing.
    const bool offFacing = Vec3::angle(transform().forward(), ai::flat(bv)) >= MISS_ANGLE;
    const float chance = _aniName == "shoot_top" ? HEADER_MISS : KICK_MISS;
    const float r = eng::Random::range(0.0f, 1.0f);
    _isMiss = m >= MISS_MIN_SPEED && chance >= r && offFacing;
    // The shoe buff can turn a would-be hit into a miss once per MatchSession; it is not spent
    // when the ordinary roll has already missed.
    if (MatchSession* ms = MatchSession::instance.get(); ms && !_isMiss) {
        if (m >= RESCUE_MIN_SPEED && !ms->defenderLoseBuffWorked &&
            ShoesBuff::defenderRescueMiss(World::loadedItems(), CookieForLeague::currentLeagueData().get()) &&
            offFacing) {
            _isMiss = true;
            ms->defenderLoseBuffWorked = true;
            BuffEffectHint::create(&object(), RESCUE_HINT);
        }
    }
    // A header with the ball horizontally beyond HEADER_REACH misses whatever the rolls above
    // gave.
    if (_aniName == "shoot_top")
        if (eng::Object* b = ball())
            if (ai::flat(b->transform().position() - transform().position()).magnitude() > HEADER_REACH) _isMiss = true;
    eng::Weak<KickBallOutAI> self(this);
    eng::Tweens::delayedCall(this, TOUCH_DELAY, [self] {
        if (KickBallOutAI* me = self.get()) me->onHitBall();
    });
}

void KickBallOutAI::showShootAni() {
    _aniName = getShootAniName();
    const float sx = getShootAniScaleX();
    if (_aniName != "turnBackKick") {
        ai::faceDir(transform(), kickDir);
        if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setRotation(transform().rotation());
        if (eng::Object* c = object().find("body/" + _aniName)) c->transform().setLocalScale({sx, 1, 1});
    } else {
        // The turning clip starts from the old facing, so the body is not turned at once; the
        // helper receives the direction instead, and the mirror sign is the opposite of the other
        // clips'.
        object().addComponent<TurnBackKickHelper>()->targetDir = kickDir;
        if (eng::Object* c = object().find("body/" + _aniName)) c->transform().setLocalScale({-sx, 1, 1});
    }
    if (_aniName == "shoot_daogua") object().addComponent<DaoGuaHelper>();
    eng::Weak<KickBallOutAI> self(this);
    ai::playOnce(*this, ani(), _aniName, [self] {
        if (KickBallOutAI* me = self.get()) me->onClipEnd();
    });
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
}

// Applies the outcome chosen in start, TOUCH_DELAY later, so the session and the ball are looked
// up afresh.
void KickBallOutAI::onHitBall() {
    GameSession* s = opp::session();
    eng::Object* b = ball();
    eng::Rigidbody* brb = ballRig(*this);
    if (!s || !b || !brb) return;
    const bool bicycleSlip = _aniName == "shoot_daogua" && ai::flat(brb->velocity()).magnitude() > BICYCLE_MISS_SPEED &&
                             eng::Random::range(0.0f, 1.0f) < 0.5f;
    // The session flag lets one miss through: once it is set, a later miss is ignored and the ball
    // is played after all. The bicycle kick adds an even chance of slipping on a fast ball.
    if (!s->defenderRescueMiss && (_isMiss || bicycleSlip)) {
        s->defenderRescueMiss = true;
        return;
    }
    const auto* col = b->getComponent<eng::SphereCollider>();
    // A kinematic ball, or one whose collider is off, is left alone.
    if (brb->isKinematic() || (col && !col->enabled())) return;
    float spd = eng::Random::range(MIN_KICK, MAX_KICK);
    if (touchPoint == TouchPoint::TOP) spd *= HEADER_KICK;
    // kickDir is not normalised after the lift: with y 0.5, a spd of 10 gives 10 m/s along the
    // ground and 5 m/s upwards, about 11.2 in all.
    brb->setVelocity(kickDir * spd);
    // The clearance loses the attempt only while a shot is under way that is neither won nor a
    // dribble; otherwise the ball just flies off.
    if (s->shooted && !s->isWin() && !s->isDribble) {
        s->setIsLose(true);
        const int layer = eng::Physics::nameToLayer("onlyCollideGround");
        if (layer >= 0) b->layer = layer;
        SoundManager::playSound(&SoundManager::kickBallSound, 0, 0.7f);
    }
}

// The two clips tested here need a get-up clip before play goes on, and disableAni stays set until
// that ends. The others return to standing at once and resume after RESUME_DELAY.
void KickBallOutAI::onClipEnd() {
    eng::Weak<KickBallOutAI> self(this);
    if (_aniName == "shoot_daogua" || _aniName == "turnBackKick") {
        eng::Tweens::delayedCall(this, GETUP_DELAY, [self] {
            if (KickBallOutAI* me = self.get()) me->getup();
        });
        return;
    }
    if (BasePlayer* body = getComponent<BasePlayer>()) {
        body->disableAni = false;
        body->stand();
    }
    delayTo([this] { resumeState(); }, RESUME_DELAY);
}

void KickBallOutAI::getup() {
    SimpleAni* a = ani();
    // The clip name must be read before "getup" replaces it; only the bicycle kick needs the half
    // turn.
    if (a && a->currentAniName() == "shoot_daogua") transform().setRotation(transform().rotation() * ai::yaw(180));
    eng::Weak<KickBallOutAI> self(this);
    ai::playOnce(*this, a, "getup", [self] {
        KickBallOutAI* me = self.get();
        if (!me) return;
        opp::setShadow(me->object(), true);
        if (APlayer* body = me->getComponent<APlayer>()) body->disableAni = false;
        me->resumeState();
    });
}

void KickBallOutAI::resumeState() {
    if (_resumed) return;
    _resumed = true;
    setAI<EnemeyPlayerAI>();
}
