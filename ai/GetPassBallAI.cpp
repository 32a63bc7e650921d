/*
 * Keeps a team-mate watching the ball after a kick, sends him to meet it and makes him its holder
 * when he touches it. start subscribes to the body's ball triggers and onDestroy undoes that; in
 * between, update turns, chases or changes state each frame. update and the touch handler share
 * _done: whichever replaces the state first sets it, and later frames and contacts are then
 * ignored.
 */
#include "ai/GetPassBallAI.h"

#include "ai/AIHelpers.h"
#include "ai/AfterAttemptStates.h"
#include "ai/BasePlayer.h"
#include "ai/FriendPlayerWaitAI.h"
#include "ai/GameStatus.h"
#include "ai/PlayerMove.h"
#include "ai/ShootAI.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "kickscene/Ball.h"
#include "kickscene/BallTrigger.h"
#include "kickscene/CheckIsGameOver.h"
#include "kickscene/GameSession.h"
#include "kickscene/SimpleAni.h"
#include "kickscene/hints/TargetPlayerFlag.h"

using eng::Vec3;

void GetPassBallAI::start() {
    BasePlayer* body = getComponent<BasePlayer>();
    eng::Weak<GetPassBallAI> self(this);
    if (body) {
        body->disableAni = false;
        body->toogleBallTriggers(true);
        for (const auto& t : body->triggers)
            if (BallTrigger* bt = t.get()) {
                // The callback holds only a weak handle, so a trigger that fires after this state
                // is gone does nothing.
                auto fn = [self](BallTrigger& tr, TouchPoint p) {
                    if (GetPassBallAI* me = self.get()) me->onHitBallTrigger(tr, p);
                };
                // Both events lead to the same handler, so a contact refused at first can still
                // complete the pass while it lasts. The ids are kept because removal needs them.
                _handlers.push_back({t, {bt->onHitBallHandler.add(fn), bt->onHitBallStayHandler.add(fn)}});
            }
    }
    if (SimpleAni* a = ani()) a->paused = false;
    eng::Object* b = ball();
    _chase.init(body, b ? b->getComponent<Ball>() : nullptr, body ? body->maxSpd : 5, RoleEnum::MIDDLE);
}

void GetPassBallAI::onDestroy() {
    for (auto& [t, ids] : _handlers)
        if (BallTrigger* bt = t.get()) {
            bt->onHitBallHandler.remove(ids.first);
            bt->onHitBallStayHandler.remove(ids.second);
        }
    _handlers.clear();
}

void GetPassBallAI::update() {
    GameSession* s = GameSession::instance.get();
    if (!s || _done) return;
    if (!s->shooted) {
        _done = true;
        setAI<FriendPlayerWaitAI>();
        return;
    }
    if (s->isWin() || s->isLose()) {
        _done = true;
        setAI<PlayerRestAI>();
        return;
    }
    eng::Object* b = ball();
    // The holder does not react to his own pass.
    if (!b || s->HoldingBallTeamMate() == &object()) return;
    const Vec3 me = transform().position(), bp = b->transform().position();
    eng::Rigidbody* brb = ai::rigOf(*b);
    const Vec3 v = brb ? ai::flat(brb->velocity()) : Vec3();
    // The dot product with a unit vector is the speed of approach: a ball at 10 m/s heading 60°
    // off him closes at 5 m/s and counts, one passing at right angles does not.
    const bool coming = Vec3::dot(v, ai::flatDir(bp, me)) > 0.5f;
    GameStatus* gs = GameStatus::instance.get();
    // The nearest team-mate other than the passer goes to meet a ball coming his way.
    bool nearest = false;
    if (gs)
        for (const auto& m : gs->teamMates)
            if (eng::Object* o = m.get()) {
                // The loop stops at the first living team-mate who is not the holder, so the
                // result relies on teamMates being ordered nearest first.
                if (o == s->HoldingBallTeamMate()) continue;
                nearest = o == &object();
                break;
            }
    if (coming && nearest && Vec3::distance(me, bp) < MEET_DIS) {
        _chase.Update(false);
        return;
    }
    if (PlayerMove* m = getComponent<PlayerMove>()) m->looAtTarget(bp, 8);
}

void GetPassBallAI::onHitBallTrigger(BallTrigger& trigger, TouchPoint touchPoint) {
    (void)trigger;
    GameSession* s = GameSession::instance.get();
    if (!s || _done || !s->shooted || s->isWin() || s->isLose() || s->holded) return;
    if (s->HoldingBallTeamMate() == &object()) return;
    if (CheckIsGameOver* c = CheckIsGameOver::instance.get()) c->checkIsOutOfCam();
    // The camera check just before can end the attempt as lost, so the result is tested again
    // before the touch counts.
    if (s->isLose()) return;
    _done = true;
    // This has to precede setHoldingBallTeamMate, after which a holder would always be found and a
    // first touch without a passer would count as a pass.
    if (s->HoldingBallTeamMate()) s->passNum += 1;
    s->setHoldingBallTeamMate(&object());
    s->lastHitBallPlayer = &object();
    SoundManager::playSound(&SoundManager::getBall);
    s->getBallEffect = true;
    // Read into a local before setAI replaces this state, because it is needed again afterwards.
    const bool target = getComponent<TargetPlayerFlag>() != nullptr;
    if (target) s->setIsWin(true);
    // ShootAI picks a header only for TOP, so passing HIGH makes his next kick a normal one.
    setAI<ShootAI>()->touchPoint = touchPoint == TouchPoint::TOP ? TouchPoint::HIGH : touchPoint;
    // Only an ordinary receiver resets the session for another kick; after the target's touch the
    // win has to stand.
    if (!target) {
        s->reset();
        s->isPlayerNotShooted = false;
    }
}
