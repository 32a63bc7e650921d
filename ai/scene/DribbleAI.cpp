#include "ai/scene/DribbleAI.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "ai/GameStatus.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/DribbleDirFinder.h"
#include "ai/scene/ShootAI.h"
#include "core/GameConfig.h"
#include "core/sound/SoundManager.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/CheckIsGameOver.h"
#include "kickscene/scene/FakeDribblingBall.h"
#include "kickscene/scene/SimpleAni.h"

#include <algorithm>
#include <cmath>

using eng::Vec3;

namespace {
using ai::session;
/** Horizontal unit vector, or fallback when v has no horizontal length. */
Vec3 flatUnit(const Vec3& v, const Vec3& fallback) {
    const Vec3 f = ai::flat(v);
    return f.sqrMagnitude() > 1e-10f ? f.normalized() : fallback;
}
}  // namespace

// ---------------------------------------------------------------- the checks

bool DribbleAI::isCloseToDoorOrKeeper(eng::Object* player, const Vec3& dir) {
    // A missing player answers true, as in mustShot() and blockShoot(), so callers get the
    // cautious result instead of a null access.
    if (!player) return true;
    const Vec3 p = player->transform().position(), goal = GameConfig::doorPos;
    if (Vec3::distance(ai::flat(p), ai::flat(goal)) < 15 || goal.z - p.z < 15) return true;
    const Vec3 d = flatUnit(dir, Vec3::forward());
    // The position is also tested one normal hop further on, plus half a metre, so a dribble that
    // would leave the camera's view or run at the keeper is refused before it begins.
    const Vec3 ahead = p + d * (ORG_DRIBBLE_DIS + 0.5f);
    if (CheckIsGameOver::isBallOutOfCamera(ahead)) return true;
    if (eng::Object* k = KickSceneObjects::keeper()) {
        const Vec3 kp = k->transform().position();
        if (Vec3::distance(kp, p) < 10 || Vec3::distance(kp, ahead) < 8 || Vec3::distance(kp, p) < 6) return true;
    }
    if (Vec3::distance(p, goal) < 15 && Vec3::angle(d, Vec3::forward()) > 50) return true;
    return false;
}

bool DribbleAI::mustShot(eng::Object* player) {
    GameSession* s = session();
    if (!player) return true;
    // Any one of the limits is enough: time in control, distance to the goal, depth to its line,
    // or distance to the keeper.
    if (s && s->playerControlTime > MUST_KICKS) return true;
    const Vec3 p = player->transform().position(), goal = GameConfig::doorPos;
    if (Vec3::distance(p, goal) < MUST_GOAL_DIS || goal.z - p.z < MUST_LINE_DIS) return true;
    if (eng::Object* k = KickSceneObjects::keeper())
        if (Vec3::distance(k->transform().position(), p) < MUST_KEEPER_DIS) return true;
    return false;
}

// True means that he should not shoot yet. Depth to the goal line decides first: too far is
// blocked and close enough is clear, whatever the opponents do. Heading and opponents count only
// in the band between.
bool DribbleAI::blockShoot(eng::Object* player) {
    if (!player) return true;
    const Vec3 p = player->transform().position(), goal = GameConfig::doorPos;
    const float dz = std::fabs(p.z - goal.z);
    if (dz >= TOO_FAR_Z) return true;
    if (dz <= CLOSE_ENOUGH_Z) return false;
    // The goal lies towards positive z, so an angle of 90 degrees or less to negative z means he
    // faces sideways or away from it.
    if (Vec3::angle(player->transform().forward(), Vec3(0, 0, -1)) <= 90) return true;
    GameSession* s = session();
    if (!s) return false;
    const Vec3 toGoal = ai::flat(goal - p);
    for (const auto& e : s->enemeys) {
        const eng::Object* o = e.get();
        if (!o) continue;
        const Vec3 r = ai::flat(o->transform().position() - p);
        const float m = r.magnitude();
        // An opponent this near blocks from any side; between BLOCK_NEAR and BLOCK_FAR he blocks
        // only inside the cone around the line to the goal.
        if (m < BLOCK_NEAR) return true;
        if (m <= BLOCK_FAR && Vec3::angle(r, toGoal) < BLOCK_ANGLE) return true;
    }
    return false;
}

bool DribbleAI::tooCloseToOtherPlayer() const {
    GameStatus* gs = GameStatus::instance.get();
    if (!gs) return false;
    const Vec3 me = transform().position();
    for (const auto& e : gs->enemeys)
        if (const eng::Object* o = e.get()) {
            const Vec3 p = o->transform().position();
            // Opponents must be ahead by more than a set margin to count, while for team mates any
            // lead in z is enough.
            if (Vec3::distance(p, me) < CROWD_DIS && p.z - me.z > CROWD_OPPONENT_AHEAD) return true;
        }
    for (const auto& t : gs->teamMates)
        if (const eng::Object* o = t.get(); o && o != &object()) {
            const Vec3 p = o->transform().position();
            if (Vec3::distance(p, me) < CROWD_DIS && p.z > me.z) return true;
        }
    return false;
}

// ---------------------------------------------------------------- the hops

void DribbleAI::awake() {
    // The flag is raised here so that it already holds when start() runs; both ways out of the
    // dribble lower it again.
    BaseAI::awake();
    if (GameSession* s = session()) s->isDribble = true;
}

void DribbleAI::start() {
    _keeper = KickSceneObjects::keeper();
    if (auto* col = getComponent<eng::CapsuleCollider>()) _playerTall = col->bounds().size().y;
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    if (SimpleAni* a = ani()) {
        a->paused = false;
        a->playAni("slow_run", true);
    }
    _isRunning = true;
    // The hidden ball must not fall through the ground while the stand-in carries it.
    if (eng::Object* b = ball())
        if (auto* rb = b->getComponent<eng::Rigidbody>()) {
            rb->setVelocity({});
            rb->setAngularVelocity({});
            rb->setKinematic(true);
        }
    const bool blocked = blockShoot(&object());
    setDribbleDirForShoot();
    // Must follow setDribbleDirForShoot(), which writes SEARCH_SCALE on its search path and would
    // overwrite this value.
    if (!blocked) dribbleDisScale = FREE_SCALE;
    nextDribble();
    SoundManager::playSound(&SoundManager::dribble, 0, DRIBBLE_VOLUME);
    if (GameSession* s = session()) s->lastAction = 3;
}

void DribbleAI::setDribbleDirForShoot() {
    if (fromRunToShootAI) {
        // Coming from a run he keeps his present heading, and the search among the other players
        // is skipped.
        dribbleDir = flatUnit(transform().forward(), Vec3::forward());
        return;
    }
    dribbleDisScale = SEARCH_SCALE;
    std::vector<eng::Weak<eng::Object>> targets;
    if (GameSession* s = session()) {
        // Expired handles are dropped, and he is left out himself, since he would otherwise stand
        // as an obstacle at his own position.
        for (const auto& e : s->enemeys)
            if (e.get() && e.get() != &object()) targets.push_back(e);
        for (const auto& t : s->teamMates)
            if (t.get() && t.get() != &object()) targets.push_back(t);
    }
    if (eng::Object* k = KickSceneObjects::keeper()) targets.emplace_back(k);
    DribbleDirFinder finder;
    const auto dirs = finder.find(transform(), GameConfig::doorPos, targets, dribbleDis(), SEARCH_HALF_DEGREE);
    dribbleDir = flatUnit(dirs.front(), Vec3::forward());
}

void DribbleAI::setDribbleDir() {
    Vec3 aim = door() ? door()->transform().position() : GameConfig::doorPos;
    const float x = transform().position().x, half = GameConfig::doorWidth / 2;
    // From outside the posts he aims at the nearer post, not the centre. With a goal 8 m wide
    // centred on x 0, a player at x 6 aims at x 4.
    if (x < GameConfig::doorPos.x - half)
        aim.x -= half;
    else if (x > GameConfig::doorPos.x + half)
        aim.x += half;
    const Vec3 f = flatUnit(transform().forward(), Vec3::forward());
    // Standing on the aim point leaves no direction to turn to: keep going straight on.
    const Vec3 d = flatUnit(aim - transform().position(), f);
    const float a = Vec3::angle(d, f);
    // Small turns are made whole and larger ones in part, but with at least half the weight. If
    // WHOLE_TURN were 30, an angle of 40 would give 0.75 and one of 90 would give 0.5. Opposite
    // directions blended equally cancel out, and flatUnit then returns the old heading.
    const float t = a > 0 ? std::clamp(WHOLE_TURN / a, 0.5f, 1.0f) : 1.0f;
    dribbleDir = flatUnit(Vec3::lerp(f, d, t), f);
}

void DribbleAI::nextDribble() {
    dribbleNum += 1;
    _startPos = transform().position();
    if (eng::Object* old = fakeBall.get()) eng::Object::destroy(old);
    fakeBall = nullptr;
    const Vec3 g = ai::flat(transform().position());
    _targetPos = g + dribbleDir * dribbleDis();
    // The body stops BODY_SHORT before the ball's target, so the ball ends the hop in front of his
    // feet.
    _playerTargetPos = g + dribbleDir * (dribbleDis() - BODY_SHORT);
    if (eng::Object* fb = eng::Templates::instantiate(fakeBallPrefab)) {
        if (eng::Object* b = ball()) fb->transform().setPosition(b->transform().position());
        if (auto* f = fb->getComponent<FakeDribblingBall>()) {
            f->targetPos = _targetPos;
            // dribbleDisScale is also the hop's duration in seconds in hop(), which lets ball and
            // body arrive together.
            f->time = dribbleDisScale;
        }
        fakeBall = fb;
    }
    // The earlier routine is stopped first so that two hops never move the body at once.
    stopRoutine(_cor);
    _cor = startRoutine(hop());
}

eng::Routine DribbleAI::hop() {
    const float t0 = eng::Time::time();
    for (;;) {
        // Progress comes from elapsed time, not from summed steps, so the frame rate does not
        // change the path: 0.2 s into a 0.5 s hop is 0.4. The floor guards against a zero
        // duration.
        const float progress = std::min(1.0f, (eng::Time::time() - t0) / std::max(dribbleDisScale, 1e-4f));
        dribbleProgress = progress;
        const Vec3 p = Vec3::lerp(_startPos, _playerTargetPos, progress);
        transform().setPosition({p.x, transform().position().y, p.z});
        // Horizontal speed is cleared because the position is set directly and physics would
        // otherwise add its own movement; the vertical speed is kept so that he can still fall.
        if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setVelocity({0, rb->velocity().y, 0});
        if (progress >= 1) {
            // The decision waits for the end of the frame, after the final position has been set.
            co_await eng::EndOfFrame{};
            OnReachBall();
            co_return;
        }
        rotateToBall();
        switchAni();
        co_await eng::NextFrame{};
    }
}

void DribbleAI::rotateToBall() {
    const Vec3 d(dribbleDir.x, 0, dribbleDir.z);
    if (d.sqrMagnitude() < 1e-10f) return;
    const eng::Quat q = eng::Quat::lerp(transform().rotation(), eng::Quat::lookRotation(d.normalized()),
                                        TURN_RATE * eng::Time::deltaTime());
    ai::faceDir(transform(), q * Vec3::forward());
}

void DribbleAI::switchAni() {
    SimpleAni* a = ani();
    APlayer* body = getComponent<APlayer>();
    if (!a || !body) return;
    // _isRunning remembers which clip is on, so a clip starts only when ground contact changes and
    // is not restarted each frame.
    if (body->ground) {
        if (!_isRunning) a->playAni("slow_run", true);
        _isRunning = true;
    } else {
        if (_isRunning) a->playAni("stopBall_tall");
        _isRunning = false;
    }
}

void DribbleAI::OnReachBall() {
    // Once another state has been chosen, a late call must not replace it a second time.
    if (_handedOver) return;
    GameSession* s = session();
    if (s && s->isLose()) {
        _handedOver = true;
        if (APlayer* body = getComponent<APlayer>()) body->disableAni = false;
        s->isDribble = false;
        setAI<FriendPlayerSadAI>();
        return;
    }
    // Comes before the choice below, because nextDribble() builds its targets from dribbleDir.
    setDribbleDir();
    eng::Object* me = &object();
    // Another hop needs all of these: no forced shot, hops left, a blocked shot and a player close
    // ahead. If one fails, he shoots.
    if (fromRunToShootAI || mustShot(me) || dribbleNum >= MAX_HOPS || !blockShoot(me) || !tooCloseToOtherPlayer())
        goShootState();
    else
        nextDribble();
}

void DribbleAI::goShootState() {
    _handedOver = true;
    ShootAI* next = setAI<ShootAI>();
    next->needSetBallPos = false;
    next->touchPoint = TouchPoint::LOW;
    if (GameSession* s = session()) {
        // The reset comes first so that the values written after it survive for ShootAI.
        s->reset();
        s->usingHead = false;
        s->lastBallVel = transform().forward() * SHOT_BALL_SPEED;
        s->isFirstBallReady = true;
        s->isDribble = false;
    }
}
