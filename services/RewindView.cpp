/*
 * Takes a failed attempt straight to its declined outcome, which depends on the game mode.
 */
#include "services/RewindView.h"

#include "engine/core/Log.h"
#include "kickscene/CheckIsGameOver.h"
#include "kickscene/GameSession.h"
#include "modes/ArcadeResultView.h"

void RewindView::create(std::function<void(bool)> callBack) {
    eng::Log::info("no retry offer in this build; the attempt goes on as declined");
    // The callback hears false before decline runs, so it acts before the chance ends or the
    // result view is made.
    if (callBack) callBack(false);
    decline();
}

void RewindView::createByAds() { create({}); }

void RewindView::decline() {
    if (GameSession::mode == GameMode::LEAGUE) {
        // With no game-over checker there is nothing to end, and league mode still returns without
        // opening the arcade result.
        if (CheckIsGameOver* c = CheckIsGameOver::instance.get()) c->quickEnd();
        return;
    }
    ArcadeResultView::create();
}
