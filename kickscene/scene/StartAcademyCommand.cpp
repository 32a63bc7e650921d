#include "kickscene/scene/StartAcademyCommand.h"

#include "engine/core/Engine.h"

#include "core/DelayCall.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/ui/StageLoading.h"
#include "kickscene/AttemptSession.h"
#include "modes/AcademyLevelManager.h"
#include "services/GMTTimer.h"

void StartAcademyCommand::excute() {
    start(AttemptSession::trainingAgain(AttemptSession::current()));
}

void StartAcademyCommand::excute(bool fromStartPage) {
    start(AttemptSession::training(AttemptSession::current(), fromStartPage));
}

void StartAcademyCommand::start(AttemptSession run) {
    run.kickSceneLoadedBefore = true;
    AttemptSession::launch(std::move(run));
    AcademyLevelManager::reset(AttemptSession::current().trainingLevels);
    // A rewarded run starts the career's cool-down (a practice run, or one without a career, does not).
    if (!LeagueSession::isPracticeTraining(CookieForLeague::currentLeagueData().get())) {
        CookieForLeague::currentLeagueData()->lastTrainTime = GMTTimer::nowServerSeconds();
        CookieForLeague::saveCurrentLeague();
    }
    StageLoading::create("");
    DelayCall::call([] { eng::Engine::get().scenes().loadScene("KickScene"); }, LOAD_DELAY);
}

void StartAcademyCommand::leave() {
    // From the start page with a saved career: that career, loaded, and its hub (Continue's career).
    if (AttemptSession::current().trainingFromStartPage && !CookieForLeague::currentLeagueData())
        if (const std::string last = CookieForLeague::lastUsedLeagueName(); !last.empty())
            CookieForLeague::setCurrentLeauge(last);
    if (!CookieForLeague::currentLeagueData()) {
        // No career to show: the start page the run came from (a hub without a career is empty).
        eng::Engine::get().scenes().loadScene("StartScene");
        return;
    }
    // A run from the start page did not come from the training card: the career's own first screen.
    if (AttemptSession::current().trainingFromStartPage) AttemptSession::current().mode = GameMode::LEAGUE;
    eng::Engine::get().scenes().loadScene("LeagueScene");
}
