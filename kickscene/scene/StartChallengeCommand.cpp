/*
 * Turns a page number into a launched attempt, then loads the kick scene directly or, on the first
 * launch, behind a delayed overlay.
 */
#include "kickscene/scene/StartChallengeCommand.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include "core/DelayCall.h"
#include "core/ui/StageLoading.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/LevelManager.h"

void StartChallengeCommand::excute(int pageID) {
    const auto& levels = LevelManager::instance().getDataByPage(pageID);
    // A null first entry is refused too, since its level is read below.
    if (levels.empty() || !levels.front()) {
        eng::Log::warn(eng::cat("challenge page ", pageID, " has no levels; not started"));
        return;
    }
    AttemptSession next = AttemptSession::challenge(AttemptSession::current(), levels.front()->level);
    // Read before the flag is set and the session moved away; it decides below whether the overlay
    // is needed.
    const bool loadedBefore = next.kickSceneLoadedBefore;
    next.kickSceneLoadedBefore = true;
    AttemptSession::launch(std::move(next));
    if (loadedBefore) {
        eng::Engine::get().scenes().loadScene("KickScene");
        return;
    }
    StageLoading::create("");
    DelayCall::call([] { eng::Engine::get().scenes().loadScene("KickScene"); }, FIRST_LOAD_DELAY);
}
