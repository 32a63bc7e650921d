/*
 * Switches the ball's particle effect on and off by comparing, each frame, whether it should show
 * with whether it does. In live play the answer comes from the session and the ball's speed, and
 * each change is logged as a replay event; in a replay it comes from a flag, and nothing is
 * logged.
 */
#include "kickscene/scene/BallSuperPowerEffect.h"

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

#include "core/career/CookieForLeague.h"
#include "core/career/ShoesBuff.h"
#include "core/data/World.h"
#include "core/ui/ScreenLinks.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/scene/Ball.h"
#include "replay/ui/ReplayManager.h"

void BallSuperPowerEffect::start() {
    ball = object().getComponentInParent<Ball>();
    particle = getComponent<eng::ParticleSystem>();
    if (Ball* b = ball.get()) _rig = b->getComponent<eng::Rigidbody>();
    if (eng::ParticleSystem* p = particle.get()) {
        p->looping = false;
        p->stop();
    }
    // A replay keeps the object active whatever shoes are worn now, as the recording decides
    // there.
    bool replay = GameSession::sceneAttempt().isReplay || GameSession::sceneAttempt().mode == GameMode::REPLAY;
    if (!replay && !ShoesBuff::superPower(World::loadedItems(), CookieForLeague::currentLeagueData().get()))
        object().setActive(false);
}

bool BallSuperPowerEffect::shouldRun() {
    GameSession* s = GameSession::instance.get();
    if (!s || s->isEnd || !s->shooted || !s->superPower || s->hitSomthing()) return false;
    return true;
}

void BallSuperPowerEffect::run(bool on) {
    eng::ParticleSystem* p = particle.get();
    if (!p) return;
    if (on) {
        p->looping = true;
        p->play();
    } else {
        // Only looping is cleared, without stop(), so particles already out are not cut off here.
        p->looping = false;
    }
    _showing = on;
}

void BallSuperPowerEffect::lateUpdate() {
    if (GameSession::sceneAttempt().isReplay) {
        if (isSuperPowerOnInReplay && !_showing)
            run(true);
        else if (!isSuperPowerOnInReplay && _showing)
            run(false);
        return;
    }
    if (!GameSession::instance.get()) return;
    eng::Rigidbody* rb = _rig.get();
    // The speed is compared squared, which saves a root; a missing body counts as not wanted.
    bool want = shouldRun() && rb && rb->velocity().sqrMagnitude() > MIN_SQR_SPEED;
    if (want && !_showing) {
        run(true);
        if (ReplayManager::instance && ReplayManager::data)
            screenLinks().recordReplayEvent(
                ReplayEventData(EVENT_ON, static_cast<int>(ReplayManager::data->frames.size()) - 2, std::nullopt, 1));
    } else if (!want && _showing) {
        run(false);
        if (ReplayManager::instance && ReplayManager::data)
            screenLinks().recordReplayEvent(
                ReplayEventData(EVENT_OFF, static_cast<int>(ReplayManager::data->frames.size()) - 1, std::nullopt, 1));
    }
}
