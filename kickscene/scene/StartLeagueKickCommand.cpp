#include "kickscene/scene/StartLeagueKickCommand.h"

#include "engine/core/Engine.h"

#include "core/DelayCall.h"
#include "core/ui/StageLoading.h"
#include "kickscene/scene/GameSession.h"
#include "modes/ui/AcademyLevelManager.h"

void StartLeagueKickCommand::excute(bool now) {
    GameSession::mode = GameMode::LEAGUE;
    GameSession::setLevel(1);
    GameSession::resetLife();
    GameSession::challengeResult.clear();
    GameSession::canUseForceLevel = false;
    GameSession::isReplay = false;
    GameSession::goalNum = 0;
    GameSession::retryTime = 0;
    GameSession::shownArcadeNewRecord = true;
    GameSession::showBezier = false;
    GameSession::hitBullEyeNum = 0;
    AcademyLevelManager::reset();
    GameSession::kickSceneLoadedBefore = true;
    if (now) {
        eng::Engine::get().scenes().loadScene("KickScene");
        return;
    }
    StageLoading::create("");
    DelayCall::call([] { eng::Engine::get().scenes().loadScene("KickScene"); }, LOAD_DELAY);
}
