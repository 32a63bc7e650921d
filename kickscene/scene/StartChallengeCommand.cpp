#include "kickscene/scene/StartChallengeCommand.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include "core/DelayCall.h"
#include "core/ui/StageLoading.h"
#include "kickscene/scene/DribbleTutoView.h"
#include "kickscene/scene/GameSession.h"
#include "kickscene/scene/LevelManager.h"

void StartChallengeCommand::excute(int pageID) {
    const auto& levels = LevelManager::instance().getDataByPage(pageID);
    if (levels.empty() || !levels.front()) {
        eng::Log::warn(eng::cat("challenge page ", pageID, " has no levels; not started"));
        return;
    }
    GameSession::mode = GameMode::CHALLANGE;
    GameSession::setLevel(levels.front()->level);
    GameSession::resetLife();
    GameSession::challengeResult.clear();
    GameSession::canUseForceLevel = false;
    GameSession::isReplay = false;
    DribbleTutoView::retryTime = 0;
    if (GameSession::kickSceneLoadedBefore) {
        eng::Engine::get().scenes().loadScene("KickScene");
        return;
    }
    StageLoading::create("");
    DelayCall::call([] { eng::Engine::get().scenes().loadScene("KickScene"); }, FIRST_LOAD_DELAY);
    GameSession::kickSceneLoadedBefore = true;
}
