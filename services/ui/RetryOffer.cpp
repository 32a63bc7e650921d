/*
 * Carries out the answer to a retry offer: play on by reloading the kick scene, or end the
 * attempt.
 */
#include "services/ui/RetryOffer.h"

#include "engine/core/Engine.h"

#include "core/DelayCall.h"
#include "core/ui/ScreenLinks.h"
#include "core/ui/StageLoading.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"

void RetryOffer::replayLeagueChance() {
    StageLoading::create("");
    DelayCall::call([] { eng::Engine::get().scenes().loadScene("KickScene"); }, LEAGUE_RELOAD_DELAY);
}

void RetryOffer::replayTraining() {
    // The lives are refilled before the scene loads, through the live game session if there is
    // one, else directly on the attempt.
    if (GameSession* s = GameSession::instance.get())
        s->setLife(AttemptSession::MAX_LIFE);
    else
        AttemptSession::current().resetLife();
    eng::Engine::get().scenes().loadScene("KickScene");
}

void RetryOffer::endAttempt() {
    // Every mode other than LEAGUE falls through to the arcade result.
    if (AttemptSession::current().mode == GameMode::LEAGUE) {
        screenLinks().endLeagueAttempt();
        return;
    }
    screenLinks().arcadeResult();
}
