/*
 * Picks and plays the keeper's closing reaction. After a goal excute tries the knee slide first,
 * then the run to the post, and falls back on the sad pose; KeeperHappyAI covers the failed
 * attempt. The states switch off the player's own animation through disableAni before their final
 * clips, and wait on speed, ground contact or distance so that a pose does not start in
 * mid-movement. Latches such as _arrived and _isSlideDone make the closing step happen once.
 */
#include "ai/scene/keeper/KeeperReactions.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"

#include "ai/PlayerMove.h"
#include "ai/scene/AIHelpers.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/keeper/KeeperAI.h"
#include "core/GameConfig.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/SimpleAni.h"

using eng::Vec3;

namespace {
using ai::flat;
bool onGround(const eng::Component& c) {
    auto* b = c.getComponent<APlayer>();
    // A keeper without an APlayer counts as standing on the ground.
    return !b || b->ground;
}
}  // namespace

Vec3 SetKeeperAIWhenGoalCommand::nearPost(const Vec3& keeperPos) {
    bool left = keeperPos.x < GameConfig::doorPos.x;
    eng::Object* post = eng::Object::findWithTag(left ? "leftPost" : "rightPost");
    // Without a tagged post the point is worked out as half the goal width from the centre. A
    // keeper exactly on the centre line gets the right post.
    Vec3 p = post ? post->transform().position()
                  : GameConfig::doorPos + Vec3((left ? -1.0f : 1.0f) * GameConfig::doorWidth / 2, 0, 0);
    return {p.x, 0, p.z};
}

bool SetKeeperAIWhenGoalCommand::needGoToPost(KeeperAI& ai) {
    GameSession* s = GameSession::instance.get();
    // The window is short, so a keeper who is still in the air when it closes goes to the sad pose
    // instead.
    if (!s || eng::Time::time() - s->winTime > POST_WINDOW || !onGround(ai)) return false;
    Vec3 k = ai.transform().position();
    Vec3 P = nearPost(k);
    Vec3 to = P - k;
    // He must already be within 4 m and face the post to within 60 degrees, measured on the ground
    // plane.
    return flat(to).magnitude() <= 4 && Vec3::angle(flat(ai.transform().forward()), flat(to)) < 60;
}

void SetKeeperAIWhenGoalCommand::excute(KeeperAI& ai, eng::Transform& ballTrans) {
    Vec3 h = flat(ballTrans.position() - ai.transform().position());
    auto* rb = ai.getComponent<eng::Rigidbody>();
    float speed = rb ? rb->velocity().magnitude() : 0;
    // The slide needs momentum towards the ball: with a maxRunSpd of 6 he must be faster than 3
    // m/s, with the ball under 5 m away and within 25 degrees of his facing.
    if (Vec3::angle(flat(ai.transform().forward()), h) < 25 && speed > 0.5f * ai.maxRunSpd && onGround(ai) &&
        h.magnitude() < 5) {
        ai.setAI<KeeperKneeSlideAI>();
        return;
    }
    if (needGoToPost(ai))
        ai.setAI<GoToPostAI>();
    else
        ai.setAI<KeeperSadAI>();
}

// ---- Relief or applause.

void KeeperHappyAI::update() {
    auto* rb = getComponent<eng::Rigidbody>();
    // He first lands and slows below 1.25 m/s, because showAni stops him dead.
    if (!onGround(*this) || (rb && rb->velocity().magnitude() >= 1.25f)) return;
    showAni();
    // Disabling the component ends the updates, so the reaction is chosen once.
    setEnabled(false);
}

void KeeperHappyAI::showAni() {
    if (auto* b = getComponent<APlayer>()) b->disableAni = true;
    if (auto* rb = getComponent<eng::Rigidbody>()) rb->setVelocity({});
    GameSession* s = GameSession::instance.get();
    eng::Object* p = s ? s->lastHitBallPlayer.get() : nullptr;
    // Applause is for another player who touched the ball last, in an attempt where the keeper did
    // not touch it himself.
    if (p && s && !s->hitKeeper && s->hitPlayer && p != &object()) {
        Vec3 to = p->transform().position() - transform().position();
        // The player must also be at least 45 degrees off world +z, the direction of the goal, so
        // the keeper does not turn to applaud into his own net.
        if (to.magnitude() < 5 && Vec3::angle(to, Vec3::forward()) >= 45) {
            startRoutine(applause(p));
            return;
        }
    }
    SimpleAni* a = ani();
    if (!a) return;
    if (s && s->hitKeeper) {
        // The looping happy2 needs him to face the field and then has an even chance; facing the
        // goal he gets happy every time.
        bool facingField = Vec3::dot(transform().forward(), Vec3::back()) >= 0;
        if (eng::Random::range(0.0f, 1.0f) < 0.5f && facingField)
            a->playAni("happy2", true);
        else
            a->playAni("happy", false);
    } else {
        a->playAni("end", false);
    }
}

eng::Routine KeeperHappyAI::applause(eng::Weak<eng::Object> target) {
    if (SimpleAni* a = ani()) a->playAni("applause", true);
    auto* mv = getComponent<PlayerMove>();
    for (;;) {
        eng::Object* t = target.get();
        if (!t) co_return;
        if (mv) mv->looAtTarget(t->transform().position(), 30);
        // Applause starts below 5 m and stops above 8 m, so a player hovering near the starting
        // distance does not cut it short.
        if ((t->transform().position() - transform().position()).magnitude() > 8) {
            if (SimpleAni* a = ani()) a->playAni("end", false);
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

eng::Routine KeeperHappyAI::towardsTarget() {
    auto* mv = getComponent<PlayerMove>();
    for (;;) {
        GameSession* s = GameSession::instance.get();
        eng::Object* t = s ? s->HoldingBallTeamMate() : nullptr;
        if (mv && t) mv->looAtTarget(t->transform().position(), 15);
        co_await eng::NextFrame{};
    }
}

// ---- Knee slide.

void KeeperKneeSlideAI::start() {
    if (auto* b = getComponent<APlayer>()) b->disableAni = true;
    if (SimpleAni* a = ani()) a->playAni("kneeSlide", false);
}

void KeeperKneeSlideAI::update() {
    if (_isSlideDone) return;
    auto* rb = getComponent<eng::Rigidbody>();
    // The limit is on the squared speed, so the slide ends at about 0.14 m/s.
    if (rb && rb->velocity().sqrMagnitude() < 0.02f) onSlideDone();
}

void KeeperKneeSlideAI::onSlideDone() {
    _isSlideDone = true;
    SimpleAni* a = ani();
    if (!a) return;
    if (eng::Random::range(0.0f, 1.0f) < 0.5f)
        a->playAni("disappoint4", false);
    else
        a->playAni("disappoint2", true);
}

// ---- Beat the post.

void GoToPostAI::start() {
    _playerMove = getComponent<PlayerMove>();
    // The post is fixed once here, so crossing the goal centre during the run does not change the
    // target.
    postPos = SetKeeperAIWhenGoalCommand::nearPost(transform().position());
    playAni();
}

void GoToPostAI::playAni() {
    if (SimpleAni* a = ani()) a->playAni("run", true);
}

void GoToPostAI::update() {
    if (_arrived) return;
    PlayerMove* mv = _playerMove.get();
    if (mv) mv->moveUpdate(postPos, SPEED, 0.1f, ArriveMoveEnum::IMMDIATELY_STOP);
    // This ends the run at 0.85 m, well before the 0.1 handed to the mover, which leaves him room
    // to strike the post.
    if (flat(postPos - transform().position()).magnitude() <= 0.85f) {
        _arrived = true;
        doWhatYouShouldDo();
    }
}

void GoToPostAI::doWhatYouShouldDo() {
    Vec3 to = flat(postPos - transform().position());
    if (to.sqrMagnitude() > 0) transform().setLocalRotation(eng::Quat::lookRotation(to.normalized()));
    if (auto* b = getComponent<APlayer>()) b->disableAni = true;
    if (SimpleAni* a = ani()) a->playAni("beatPost", true);
    // The delayed call needs just the animation, so it holds that weakly and not this state. After
    // 2 s the looping clip is allowed to run out.
    eng::Weak<SimpleAni> wa(_ani);
    delayTo(
        [wa] {
            if (SimpleAni* a = wa.get()) a->setLoop(false);
        },
        2.0f);
    if (PlayerMove* mv = _playerMove.get()) mv->stopMoveNow();
}

// ---- Disappointment.

void KeeperSadAI::start() {
    _startTime = eng::Time::time();
    // Strong angular drag calms any spin left over while isReady waits.
    if (auto* rb = getComponent<eng::Rigidbody>()) rb->setAngularDrag(10);
    startRoutine(isReady());
}

eng::Routine KeeperSadAI::isReady() {
    for (;;) {
        auto* rb = getComponent<eng::Rigidbody>();
        // At least 0.25 s must pass and the speed must fall below about 0.32 m/s. Without a rigid
        // body the time alone decides.
        if (eng::Time::time() - _startTime >= 0.25f && (!rb || rb->velocity().sqrMagnitude() < 0.1f)) {
            sad();
            co_return;
        }
        co_await eng::NextFrame{};
    }
}

void KeeperSadAI::sad() {
    if (auto* b = getComponent<APlayer>()) b->disableAni = true;
    if (auto* rb = getComponent<eng::Rigidbody>()) {
        // He may come from a state with other locks, so the standing ones are set again before the
        // pose.
        rb->setConstraints(eng::FreezeRotationX | eng::FreezeRotationZ);
        rb->setAngularVelocity({});
        rb->setVelocity({});
    }
    _done = true;
    int k = eng::Random::range(1, 5);
    SimpleAni* a = ani();
    if (!a) return;
    // A keeper turned less than 95 degrees from world +z has a one in four chance of this pose;
    // otherwise the number drawn above picks the clip.
    if (Vec3::angle(transform().forward(), Vec3::forward()) < 95 && eng::Random::range(0.0f, 1.0f) <= 0.25f) {
        a->playAni("disappoint5", false);
        return;
    }
    switch (k) {
        case 1:
            a->playAni("sad", false);
            break;
        case 2:
            a->playAni("disappoint1", false);
            break;
        case 3:
            a->playAni("disappoint2", true);
            break;
        default:
            a->playAni("disappoint3", true);
            break;
    }
}

void KeeperSadAI::towardPos(const Vec3& target) {
    Vec3 away = flat(transform().position() - target);
    if (away.sqrMagnitude() > 0) transform().setRotation(eng::Quat::lookRotation(away.normalized()));
}
