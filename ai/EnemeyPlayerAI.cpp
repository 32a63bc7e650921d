/*
 * Runs an opponent between waiting and open play. EnemeyPlayerInitAI leads to the waiting state,
 * whose resetAI() starts EnemeyPlayerAI. There, update() first looks for a reason to leave, then
 * sits out the reaction time, and only then moves. GameStatus decides the role: the opponent
 * ranked first chases the ball, and the others mark the player assigned to them.
 */
#include "ai/EnemeyPlayerAI.h"

#include "ai/AIHelpers.h"
#include "ai/AfterAttemptStates.h"
#include "ai/BasePlayer.h"
#include "ai/GameStatus.h"
#include "ai/PlayerMove.h"
#include "ai/SetAIWhenGoalCommands.h"
#include "core/GameConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "kickscene/Ball.h"
#include "kickscene/GameSession.h"
#include "kickscene/LevelData.h"
#include "kickscene/SimpleAni.h"

using eng::Vec3;

void EnemeyPlayerAI::start() {
    BasePlayer* body = getComponent<BasePlayer>();
    reactTime = DEFAULT_REACT_TIME;
    // Gives each opponent a top speed between 3.6 and 4 m/s. It must be set before _chase.init()
    // below, which receives it.
    maxSpd = DEFAULT_MAX_SPD * eng::Random::range(0.9f, 1.0f);
    if (body) {
        body->disableAni = false;
        body->canRotate = true;
    }
    if (SimpleAni* a = ani()) a->paused = false;
    if (eng::Rigidbody* rb = ai::rigOf(object())) rb->setKinematic(false);
    _startTime = eng::Time::time();
    eng::Object* b = ball();
    _chase.init(body, b ? b->getComponent<Ball>() : nullptr, maxSpd, RoleEnum::DEFENDER);
}

void EnemeyPlayerAI::update() {
    GameSession* s = GameSession::instance.get();
    // Once a switch has been asked for, _switched stops any further update of this state from
    // asking again.
    if (!s || _switched) return;
    if (!s->shooted) {
        _switched = true;
        setAI<EnemeyPlayerWaitAI>();
        return;
    }
    LevelData* d = ai::level();
    if (s->isWin()) {
        _switched = true;
        SetEnemeyAIWhenGoalCommand::excute(this, d, &object(), ball());
        return;
    }
    if (s->isLose() || s->holded) {
        _switched = true;
        if (d && d->isPass())
            setAI<PlayerRestAI>();
        else
            setAI<EnemeyPlayerHappyAI>();
        return;
    }
    // Placed after the end-of-attempt checks, so the delay holds back only movement, never the
    // reaction to a result.
    if (eng::Time::time() - _startTime < reactTime * reactTimeMultiper) return;
    eng::Object* b = ball();
    APlayer* body = getComponent<APlayer>();
    PlayerMove* move = getComponent<PlayerMove>();
    if (!b || !move || (body && !body->ground)) return;
    GameStatus* gs = GameStatus::instance.get();
    // Without a GameStatus everyone ranks 0 and chases. An opponent missing from its list gets -1
    // and chases only when the ball is within taclePassReactDis.
    const int rank = gs ? gs->getNearBallEnemeyOrder(&object()) : 0;
    const Vec3 bp = b->transform().position();
    if (rank == 0 || Vec3::distance(bp, transform().position()) < taclePassReactDis) {
        _chase.Update(false);
        return;
    }
    eng::Object* target = gs ? gs->getFollowTarget(&object()) : nullptr;
    // The ball can itself be the assigned target, when there is a single opponent; it is not a man
    // to stand goal-side of.
    if (target && target != b) {
        const Vec3 t = target->transform().position();
        // The spot lies 1.5 m from the marked player on his line to the goal, approached at four
        // fifths of top speed.
        const Vec3 spot = t + ai::flatDir(t, GameConfig::doorPos) * MARK_GAP;
        if (!move->moveUpdate(spot, maxSpd * 0.8f, 0, ArriveMoveEnum::PRE_DECELERATE, true)) {
            move->looAtTarget(bp, 8);
            return;
        }
    }
    move->looAtTarget(bp, 8);
}

void EnemeyPlayerWaitAI::resetAI() {
    canUpdate = false;
    setAI<EnemeyPlayerAI>();
}

void EnemeyPlayerInitAI::start() {
    if (BasePlayer* body = getComponent<BasePlayer>()) body->stand();
    if (eng::Object* b = ball()) ai::faceFlat(transform(), b->transform().position());
    setAI<EnemeyPlayerWaitAI>();
}
