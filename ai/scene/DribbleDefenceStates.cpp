/*
 * Carries a dribble defender from his waiting place onto the path and into a tackle. DribblingAI
 * creates him and calls active for the segment that ends at his node; a tween then brings him in
 * and only sets _arrived, and the next unpaused lateUpdate swaps the state for a slide or a
 * standing tackle. The states read dribblingPaused, isWin and isLose from the shared GameSession.
 * A separate state follows the ball holder's facing until the attempt is decided or he nears the
 * goal line.
 */
#include "ai/scene/DribbleDefenceStates.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "ai/PlayerMove.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/AfterAttemptStates.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/EnemeyPlayerAI.h"
#include "core/GameConfig.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/SimpleAni.h"
#include "kickscene/scene/SimpleShadow.h"

using eng::Vec3;

namespace {
using ai::session;
void setShadow(eng::Object& o, bool on) {
    if (auto* sh = o.getComponentInChildren<SimpleShadow>(true)) sh->setEnabled(on);
}
}  // namespace

// ---------------------------------------------------------------- the slide

float SlideTacleAIForDribbling::getSpd() const {
    // The speed is drawn anew at each call, so the range follows the state of the attempt at that
    // moment: 5 to 6 m/s while it is open, 6 to 7 once it is lost.
    GameSession* s = session();
    return s && s->isLose() ? eng::Random::range(LOST_SPD_MIN, LOST_SPD_MAX) : eng::Random::range(SPD_MIN, SPD_MAX);
}

void SlideTacleAIForDribbling::resetAI() {
    // The rest state is set once, however often the reset is called.
    if (_rested) return;
    _rested = true;
    setAI<PlayerRestAI>();
}

// ---------------------------------------------------------------- waiting and running in

void DefendDribblingAI::start() {
    orgPos = transform().position();
    // A zero dir stays zero here, so he then waits on orgPos itself. With speed 4 and a segment of
    // 0.5 s he waits 2 m aside.
    const Vec3 d = dir.sqrMagnitude() > 1e-10f ? dir.normalized() : Vec3();
    transform().setPosition(orgPos + d * (speed * time));
    if (eng::Object* b = ball()) ai::faceFlat(transform(), b->transform().position());
}

// start must have run before this, because the run ends at the orgPos recorded there. Later calls
// do nothing, so a run under way is not restarted.
void DefendDribblingAI::active(float t) {
    if (_actived) return;
    _actived = true;
    eng::Weak<DefendDribblingAI> self(this);
    _run = eng::Tweens::move(transform(), orgPos, t);
    // The callback only raises a flag. The state change is left to lateUpdate, which holds it back
    // while the duel is paused.
    _run.setEase(eng::Ease::Linear).onComplete([self] {
        if (DefendDribblingAI* me = self.get()) me->_arrived = true;
    });
    if (BasePlayer* body = getComponent<BasePlayer>()) {
        body->disableAni = true;
        body->run();
    }
    ai::faceFlat(transform(), orgPos);
}

void DefendDribblingAI::lateUpdate() {
    if (_handedOver) return;
    GameSession* s = session();
    SimpleAni* a = ani();
    // Returning here also delays the hand-over, so a defender who arrives during the slider starts
    // his tackle only after it has closed.
    if (s && s->dribblingPaused) {
        if (a) a->paused = true;
        return;
    }
    if (a) a->paused = false;
    // The body is placed, not pushed: it keeps no speed of its own meanwhile.
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setVelocity({0, rb->velocity().y, 0});
    if (!_actived)
        if (eng::Object* b = ball()) ai::faceFlat(transform(), b->transform().position());
    if (!_arrived) return;
    // Set before setAI so that a further lateUpdate of this state cannot start a second tackle.
    _handedOver = true;
    if (useSlideTacke)
        setAI<SlideTacleAIForDribbling>();
    else
        setAI<DefendDribblingEndAI>();
}

// ---------------------------------------------------------------- the standing tackle

void DefendDribblingEndAI::start() {
    setShadow(object(), false);
    // Drawn once and kept, because the same number picks the tackle clip now and the matching
    // recovery clip later.
    aniDex = eng::Random::range(1, 3);
    const std::string clip = getAniName();
    if (eng::Object* c = object().find("body/" + clip)) {
        // The clip is mirrored when the ball lies at a larger x than he does; with no ball it
        // keeps its plain side.
        const bool left = ball() && transform().position().x < ball()->transform().position().x;
        c->transform().setLocalScale({left ? -1.0f : 1.0f, 1, 1});
    }
    if (SimpleAni* a = ani()) a->playAni(clip);
    eng::Weak<DefendDribblingEndAI> self(this);
    delayTo(
        [self] {
            if (DefendDribblingEndAI* me = self.get()) me->recover();
        },
        getResumeTime());
}

void DefendDribblingEndAI::recover() {
    eng::Weak<DefendDribblingEndAI> self(this);
    ai::playOnce(*this, ani(), getResumeAniName(), [self] {
        DefendDribblingEndAI* me = self.get();
        if (!me) return;
        // From here update turns him after the ball; during the tackle and the recovery his facing
        // is left alone.
        me->_watchBall = true;
        if (BasePlayer* body = me->getComponent<BasePlayer>()) body->stand();
        setShadow(me->object(), true);
    });
}

void DefendDribblingEndAI::update() {
    GameSession* s = session();
    if (!_watchBall || (s && s->dribblingPaused)) return;
    if (PlayerMove* m = getComponent<PlayerMove>())
        if (eng::Object* b = ball()) m->looAtTarget(b->transform().position(), WATCH_TURN);
}

// ---------------------------------------------------------------- the shadowing defender

void DefenceDribblePlayerAI::start() {
    if (PlayerMove* m = getComponent<PlayerMove>()) m->rotateSpd = ROTATE_SPD;
    if (auto* col = getComponent<eng::CapsuleCollider>()) _playerTall = col->bounds().size().y;
    if (APlayer* body = getComponent<APlayer>()) {
        maxSpd = body->maxSpd;
        body->disableAni = false;
    }
}

void DefenceDribblePlayerAI::update() {
    GameSession* s = session();
    if (_handedOver || !s) return;
    // The argument is evaluated first, so setAI has already run when the flag is set. The flag
    // then stops any further update.
    auto hand = [this](auto* next) {
        (void)next;
        _handedOver = true;
    };
    // The order decides which state wins: an attempt not yet running comes first, then a win, then
    // a loss or a held ball, and last the distance to the goal line.
    if (!s->shooted) return hand(setAI<EnemeyPlayerWaitAI>());
    if (s->isWin()) return hand(setAI<EnemeyPlayerSadAI>());
    if (s->isLose() || s->holded) return hand(setAI<EnemeyPlayerHappyAI>());
    if (transform().position().z > GameConfig::doorPos.z - GOAL_MARGIN) return hand(setAI<EnemeyPlayerAI>());
    eng::Object* holder = s->HoldingBallTeamMate();
    if (!holder) return;
    const Vec3 f = transform().forward(), hf = holder->transform().forward().normalized();
    Vec3 d = Vec3::lerp(f, hf, eng::Time::deltaTime() * FOLLOW_RATE);
    // Opposite facings can cancel out in the blend, which leaves no direction to steer by, so he
    // skips that frame.
    if (d.sqrMagnitude() < 1e-10f) return;
    if (PlayerMove* m = getComponent<PlayerMove>())
        m->moveUpdate(transform().position() + d.normalized() * LEAD, maxSpd, 0, ArriveMoveEnum::IMMDIATELY_STOP);
}
