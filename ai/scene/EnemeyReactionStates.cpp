/*
 * Plays the opponents' behaviour once an attempt is decided. The relief state waits in a routine
 * until the body has settled, picks one reaction, and leaves its update to damp, turn and keep a
 * walk going. The dismay state does its waiting in update and also picks once. The kick-back state
 * runs to the ball, kicks it through a chain of timed callbacks and hands over to the dismay state
 * through end. They share GameSession: lastHitBallPlayer decides who shows the last toucher's
 * reaction, and applause lets one opponent claim the clapping.
 */
#include "ai/scene/EnemeyReactionStates.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "ai/PlayerMove.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/ReactionHelpers.h"
#include "core/GameConfig.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/SimpleAni.h"
#include "kickscene/scene/SimpleShadow.h"
#include "kickscene/scene/TouchBallPanel.h"
#include "services/ui/AchievementUtil.h"

#include <string>

using eng::Vec3;

namespace {

/** A bump turns the walk a quarter turn away from where it went, to either side. */
Vec3 quarterTurnAway(const Vec3& dir) {
    // Both results lie at right angles to the old direction, one on each side, and the length is
    // kept, so the walking speed does not change.
    const float a = eng::Random::range(0.0f, 1.0f) > 0.5f ? 90.0f : -90.0f;
    return ai::yaw(a) * (-dir);
}

bool isLastToucher(const eng::Object& o) {
    GameSession* s = GameSession::instance.get();
    // Compares addresses, so it means this very body; without a session nobody is the last
    // toucher.
    return s && s->lastHitBallPlayer.get() == &o;
}

/** Turns the body to look at a point horizontally by at most maxDegrees. */
void turnTowards(eng::Object& o, const Vec3& target, float maxDegrees) {
    const Vec3 d = ai::flat(target - o.transform().position());
    // A target straight above or below gives no heading, so the rotation is left alone.
    if (d.sqrMagnitude() < 1e-8f) return;
    eng::Transform& t = o.transform();
    t.setRotation(eng::Quat::rotateTowards(t.rotation(), eng::Quat::lookRotation(d.normalized()), maxDegrees));
}

}  // namespace

// ---- relief after the user's failure ----

bool EnemeyPlayerHappyAI::tooCloseToKeeper() const {
    eng::Object* k = KickSceneObjects::keeper();
    return k && Vec3::distance(k->transform().position(), transform().position()) < APPLAUSE_MIN_DIS;
}

bool EnemeyPlayerHappyAI::needApplause() const {
    GameSession* s = GameSession::instance.get();
    eng::Object* k = KickSceneObjects::keeper();
    // The applause flag is tested here and set in onReady, so once one opponent claps the others
    // fail this test.
    if (!s || s->applause || !k || !s->hitKeeper) return false;
    const float d = Vec3::distance(k->transform().position(), transform().position());
    // Both limits are exclusive: at exactly 1.5 m he neither applauds nor counts as too close.
    return d > APPLAUSE_MIN_DIS && d < APPLAUSE_MAX_DIS;
}

void EnemeyPlayerHappyAI::start() {
    startRoutine(waitReady());
}

eng::Routine EnemeyPlayerHappyAI::waitReady() {
    // A squared speed of 0.3 is about 0.55 m/s. The damping in update helps him get there: 0.98
    // per frame halves the speed in about 34 frames.
    while (!(react::grounded(object()) && react::velocity(object()).sqrMagnitude() <= READY_SQR_SPEED))
        co_await eng::NextFrame{};
    onReady();
}

// The rules are tried in order and the first match wins, with a new random draw at each chance.
// Past the first two rules, in front of the goal line and clear of the keeper, that gives 20%
// walk, 24% celebrate (0.3 of the remaining 0.8) and 56% stand.
int EnemeyPlayerHappyAI::onReady() {
    SimpleAni* a = ani();
    BasePlayer* body = getComponent<BasePlayer>();
    int rule = 6;
    if (isLastToucher(object())) {
        rule = 1;
        eng::Weak<EnemeyPlayerHappyAI> self(this);
        // The closing pose is drawn now and carried in the callback, which plays it after
        // "askBall" if the state still exists.
        const int n = eng::Random::range(1, 5);
        ai::playOnce(*this, a, "askBall", [self, n] {
            if (EnemeyPlayerHappyAI* me = self.get())
                if (SimpleAni* an = me->ani()) an->playAni("stand" + std::to_string(n), false);
        });
    } else if (needApplause()) {
        rule = 2;
        _applauding = true;
        if (a) a->playAni("applause", true);
        // Claimed at once, so an opponent who becomes ready later sees it in needApplause.
        if (GameSession* s = GameSession::instance.get()) s->applause = true;
    } else if (eng::Random::range(0.0f, 1.0f) < WALK_CHANCE) {
        rule = 3;
        // The walk leads towards smaller z, which takes him back from the goal line and is why
        // rule 4 uses it as well.
        startWalk();
    } else if (transform().position().z >= GameConfig::doorPos.z || tooCloseToKeeper()) {
        rule = 4;
        startWalk();
    } else if (eng::Random::range(0.0f, 1.0f) < CELEBRATE_CHANCE) {
        rule = 5;
        if (a) a->playAni("celebrate", false);
        eng::Weak<EnemeyPlayerHappyAI> self(this);
        eng::Tweens::delayedCall(this, CELEBRATE_SECONDS, [self] {
            if (EnemeyPlayerHappyAI* me = self.get())
                if (BasePlayer* b = me->getComponent<BasePlayer>()) b->stand();
        });
    } else if (a) {
        a->playAni(eng::Random::range(0.0f, 1.0f) < RELAXY_CHANCE ? std::string("stand_relaxy")
                                                                  : "stand" + std::to_string(eng::Random::range(1, 5)),
                   false);
    }
    // Set whichever rule was chosen, after the pose has been started; this state does not clear it
    // again.
    if (body) body->disableAni = true;
    return rule;
}

void EnemeyPlayerHappyAI::startWalk() {
    _walking = true;
    // The backward part is fixed at 1 and the sideways part goes up to 5, so the walk can lean as
    // far as about 79 degrees from straight back.
    _walkDir = react::flatUnit(eng::Random::range(-WALK_SPREAD, WALK_SPREAD), -1);
    if (BasePlayer* body = getComponent<BasePlayer>()) body->walk();
}

void EnemeyPlayerHappyAI::update() {
    // Below about 0.32 m/s the velocity is too small to give a steady heading, so he keeps his
    // facing.
    if (react::velocity(object()).sqrMagnitude() > TURN_SQR_SPEED)
        react::turnWithVelocity(object(), -1, TURN_DEG_PER_S * eng::Time::deltaTime());
    react::scaleFlatVelocity(object(), DAMP);
    // The walk keeps its speed: it is set after the damping.
    if (_walking) {
        if (eng::Rigidbody* rb = ai::rigOf(object())) {
            // The body must be dynamic for the velocity to carry it.
            if (rb->isKinematic()) rb->setKinematic(false);
            rb->setVelocity(_walkDir * WALK_SPEED);
        }
        if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    }
    // At 60 frames per second the limit is about 33 degrees a frame, so a half turn to the keeper
    // takes six frames.
    if (_applauding)
        if (eng::Object* k = KickSceneObjects::keeper())
            turnTowards(object(), k->transform().position(), APPLAUSE_TURN_DEG_PER_S * eng::Time::deltaTime());
}

void EnemeyPlayerHappyAI::onCollisionEnter(const eng::Collision& c) {
    // Only the direction changes here; update applies it in its next call. A bump before the walk
    // has no effect, as startWalk sets a new direction.
    if (react::isBump(object(), c)) _walkDir = quarterTurnAway(_walkDir);
}

// ---- dismay after the user's goal ----

bool EnemeyPlayerSadAI::isReady() {
    if (!react::grounded(object())) return false;
    // Readiness sticks once reached. The walk's 1.5 m/s has a squared speed of 2.25, above the
    // limit of 0.8, so without this a walking body would be braked again. Ground contact is still
    // tested on each call.
    if (_isReady || react::velocity(object()).sqrMagnitude() <= READY_SQR_SPEED) _isReady = true;
    return _isReady;
}

void EnemeyPlayerSadAI::start() {
    // Decided at the start, so later touches of the ball do not change who takes the blame.
    _isBadGuy = isLastToucher(object());
    // A draw above 0.6 means a 40% chance of walking, used only if he was not the last toucher.
    _needWalk = eng::Random::range(0.0f, 1.0f) > WALK_ABOVE;
    _dcc = eng::Random::range(DCC_MIN, DCC_MAX);
    react::setLayer(object(), "onlyCollideGround");
}

void EnemeyPlayerSadAI::update() {
    if (react::grounded(object())) react::turnWithVelocity(object(), TURN_RATE * eng::Time::deltaTime());
    if (!isReady()) {
        // Bodies glide: he slows as the ground would have it until he is ready.
        react::brake(object());
        return;
    }
    if (!_needUpdate) {
        // The walk sets its own velocity every frame, and braking would work against it; the other
        // reactions are held until he stands.
        if (_reaction != 2) react::brake(object());
        return;
    }
    react::scaleFlatVelocity(object(), _dcc);
    // Cleared before the choice, so the reaction, its routine and the achievement start once.
    _needUpdate = false;
    if (_isBadGuy) {
        _reaction = 1;
        startRoutine(faceBallThenSelfGoal());
        AchievementUtil::unlock(AchievementIDS::achievement_own_goal);
    } else if (_needWalk) {
        _reaction = 2;
        _walkDir = react::flatUnit(eng::Random::range(-WALK_SPREAD, WALK_SPREAD), -1);
        if (BasePlayer* body = getComponent<BasePlayer>()) body->walk();
        startRoutine(walk());
    } else {
        _reaction = 3;
        if (BasePlayer* body = getComponent<BasePlayer>()) body->disapoint();
    }
}

eng::Routine EnemeyPlayerSadAI::faceBallThenSelfGoal() {
    for (;;) {
        eng::Object* b = ball();
        // A missing ball ends the turning but not the reaction: selfGoal is still called below.
        if (!b) break;
        const Vec3 to = ai::flat(b->transform().position() - transform().position());
        // A ball right under him counts as faced.
        if (to.sqrMagnitude() < 1e-8f || Vec3::angle(ai::flat(transform().forward()), to) <= BALL_FACED_ANGLE) break;
        // With turnTowards, a ball straight behind him takes six turns: 180, 148, 116, 84, 52 and
        // 20 degrees, the last of which is closed completely.
        if (PlayerMove* m = getComponent<PlayerMove>())
            m->looAtTarget(b->transform().position(), BALL_TURN);
        else
            turnTowards(object(), b->transform().position(), BALL_TURN);
        co_await eng::NextFrame{};
    }
    if (BasePlayer* body = getComponent<BasePlayer>()) body->selfGoal();
}

eng::Routine EnemeyPlayerSadAI::walk() {
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    // Reads _walkDir afresh each frame, so a bump redirects him on the next pass.
    for (;;) {
        if (eng::Rigidbody* rb = ai::rigOf(object())) {
            if (rb->isKinematic()) rb->setKinematic(false);
            rb->setVelocity(_walkDir * WALK_SPEED);
        }
        co_await eng::NextFrame{};
    }
}

void EnemeyPlayerSadAI::onCollisionEnter(const eng::Collision& c) {
    if (react::isBump(object(), c)) _walkDir = quarterTurnAway(_walkDir);
}

// ---- the kick back out of the net ----

float EnemeykickBallAfterGoalAI::getShootAniScaleX() {
    eng::Object* b = ball();
    return b && transform().position().x > b->transform().position().x ? -1.0f : 1.0f;
}

void EnemeykickBallAfterGoalAI::start() {
    _playerMove = getComponent<PlayerMove>();
    // Must be remembered before he reaches the ball, because end puts it back.
    if (GameSession* s = GameSession::instance.get()) _lastToucher = s->lastHitBallPlayer;
}

void EnemeykickBallAfterGoalAI::end() {
    // Reached from the give-up tests, from a refused kick and from the end of the get-up clip; the
    // flag lets the switch happen once.
    if (_ended) return;
    _ended = true;
    _arrived = true;
    // Fetching the ball out of the net touches it: the attempt's last toucher stays who he was, so
    // that this defender is not taken for the scorer of an own goal.
    if (GameSession* s = GameSession::instance.get()) s->lastHitBallPlayer = _lastToucher.get();
    setAI<EnemeyPlayerSadAI>();
}

void EnemeykickBallAfterGoalAI::update() {
    if (_arrived || !react::grounded(object())) return;
    GameSession* s = GameSession::instance.get();
    eng::Object* b = ball();
    if (!b || !s) {
        end();
        return;
    }
    const Vec3 me = transform().position(), bp = b->transform().position(), door = GameConfig::doorPos;
    // From 0.8 m before the line onwards he must be between the posts: 4 m to the side of the
    // goal's centre and 0.5 m before the line, he gives up.
    if (me.z >= door.z - LINE_MARGIN && (me.x < door.x - POST_X || me.x > door.x + POST_X)) {
        end();
        return;
    }
    if (bp.z > door.z + BALL_LINE_MARGIN || bp.z < door.z - BALL_LINE_MARGIN) {
        end();
        return;
    }
    // The second test gives up when he is already past the ball, since the approach has to come
    // from the field side.
    if (eng::Time::time() - s->winTime > GIVE_UP_AFTER || bp.z < me.z) {
        end();
        return;
    }
    // Steering aims for 0.1 m while the kick is allowed from 0.5 m, so the kick comes before the
    // steering counts him as arrived. Without a PlayerMove nothing here moves him, and the time
    // limit ends the state.
    if (PlayerMove* m = _playerMove.get())
        m->moveUpdate(bp, RUN_SPEED, KEEP_DIS, ArriveMoveEnum::PRE_DECELERATE, false);
    if (ai::flat(bp - me).magnitude() <= ARRIVE_DIS) {
        // Set before the kick so that update stops, and its give-up tests cannot cut the clips
        // short.
        _arrived = true;
        kick();
    }
}

void EnemeykickBallAfterGoalAI::kick() {
    eng::Object* b = ball();
    if (!b || b->transform().position().y > MAX_BALL_HEIGHT) {
        end();
        return;
    }
    _kicking = true;
    if (PlayerMove* m = _playerMove.get()) m->stopMoveNow();
    if (APlayer* body = getComponent<APlayer>()) body->disableAni = true;
    Vec3 fwd = ai::flat(transform().forward());
    // Keeps the sideways part of his facing and reverses the depth: facing (0.6, 0, 0.8) kicks
    // along (0.6, 0, -0.8), about 37 degrees from straight out. If he already faces out of the
    // goal, the result points inwards, fails the angle test and becomes straight out.
    Vec3 k(fwd.x, 0, -fwd.z);
    // A body facing straight sideways (or with no horizontal facing) kicks straight out.
    if (k.sqrMagnitude() < 1e-8f || Vec3::angle(k, Vec3(0, 0, -1)) > MAX_KICK_ANGLE) k = {0, 0, -1};
    k = k.normalized();
    // The rise is added after normalizing, so the vector is longer than 1. With a rise of 1 and a
    // factor of 10 the ball leaves at 45 degrees and about 14 m/s.
    k.y = eng::Random::range(RISE_MIN, RISE_MAX);
    kickDir = k;
    ai::faceDir(transform(), {k.x, 0, k.z});
    if (eng::Rigidbody* rb = ai::rigOf(object()))
        if (!rb->isKinematic()) rb->setVelocity({});
    if (eng::Object* pose = object().find("body/turnBackKick"))
        pose->transform().setLocalScale({-getShootAniScaleX(), 1, 1});
    if (TurnBackKickHelper* t = object().addComponent<TurnBackKickHelper>()) t->targetDir = k;
    eng::Weak<EnemeykickBallAfterGoalAI> self(this);
    delayTo(
        [self] {
            EnemeykickBallAfterGoalAI* me = self.get();
            eng::Object* bo = me ? me->ball() : nullptr;
            if (!bo) return;
            // The layer is changed before the ball is put at his own x and z, where the two would
            // overlap. The ball keeps its height, so the shot starts from his position without a
            // vertical jump.
            react::setLayer(*bo, "onlyCollideGround");
            const Vec3 at = me->transform().position(), bpos = bo->transform().position();
            const Vec3 p(at.x, bpos.y, at.z);
            bo->transform().setPosition(p);
            if (eng::Rigidbody* brb = bo->getComponent<eng::Rigidbody>()) {
                brb->setPosition(p);
                brb->setVelocity(me->kickDir * eng::Random::range(SPEED_MIN, SPEED_MAX));
            }
        },
        KICK_DELAY);
    // The clips run one after another: the kick, a 0.3 s pause, getting up, then end. The weak
    // pointer is checked at every step because the state may be gone by the time a callback runs.
    ai::playOnce(*this, ani(), "turnBackKick", [self] {
        EnemeykickBallAfterGoalAI* me = self.get();
        if (!me) return;
        eng::Tweens::delayedCall(me, GETUP_DELAY, [self] {
            EnemeykickBallAfterGoalAI* me2 = self.get();
            if (!me2) return;
            ai::playOnce(*me2, me2->ani(), "getup", [self] {
                EnemeykickBallAfterGoalAI* me3 = self.get();
                if (!me3) return;
                if (SimpleShadow* sh = me3->getComponent<SimpleShadow>()) sh->setEnabled(true);
                if (APlayer* body = me3->getComponent<APlayer>()) body->disableAni = false;
                me3->end();
            });
        });
    });
}
