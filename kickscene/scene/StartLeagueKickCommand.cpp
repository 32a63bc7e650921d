/*
 * Turns the current session into a league chance, launches it and loads the kick scene, at once or
 * after a short delay.
 */
#include "kickscene/scene/StartLeagueKickCommand.h"

#include "engine/core/Engine.h"

#include "core/DelayCall.h"
#include "core/ui/StageLoading.h"
#include "kickscene/AttemptSession.h"
#include "modes/AcademyLevelManager.h"

void StartLeagueKickCommand::excute(bool now) {
    AttemptSession chance = AttemptSession::leagueChance(AttemptSession::current());
    chance.kickSceneLoadedBefore = true;
    AttemptSession::launch(std::move(chance));
    // Must follow launch, since it reads the training levels of the session just launched.
    AcademyLevelManager::reset(AttemptSession::current().trainingLevels);
    if (now) {
        eng::Engine::get().scenes().loadScene("KickScene");
        return;
    }
    StageLoading::create("");
    DelayCall::call([] { eng::Engine::get().scenes().loadScene("KickScene"); }, LOAD_DELAY);
}
