/*
 * Picks what the career scene opens by walking an ordered list of cases until one returns true.
 * The walk runs at scene start and again whenever a run of skipped rounds reports back. The order
 * carries meaning: the kit reset comes after the running-match check, and the round check relies
 * on the career check before it.
 */
#include "career/LeagueSceneInit.h"

#include "career/LeagueMainView.h"
#include "core/CoreScenes.h"
#include "core/BackToStartPage.h"
#include "core/DelayCall.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueStatusVO.h"
#include "engine/core/Object.h"
#include "kickscene/GameSession.h"
#include "kickscene/LeagueClothesSession.h"
#include "modes/CoinKickView.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/CupSimulator.h"
#include "simulation/MatchSimulator.h"
#include "simulation/SkipNoMeRound.h"

namespace {

bool matchRunning(LeagueSceneInit&) { return MatchSimulator::instance.get() != nullptr; }

bool backFromTraining(LeagueSceneInit&) {
    if (GameSession::mode != GameMode::ACADEMY) return false;
    CoinKickView::create();
    return true;
}

bool resetKits(LeagueSceneInit&) {
    // Reached only when no match is running, so a match in progress keeps its kits; returning
    // false lets the routing go on.
    LeagueClothesSession::myKit = 0;
    LeagueClothesSession::enemeyKit = 0;
    return false;
}

bool noCareer(LeagueSceneInit& router) {
    if (CookieForLeague::currentLeagueData()) return false;
    // The back key leads to the start page unless a view on screen takes it itself.
    router.object().addComponent<BackToStartPage>();
    return true;
}

// Uses the career data unchecked, so it must stay behind noCareer in the list.
bool roundsWithoutMe(LeagueSceneInit& router) {
    const auto& c = CookieForLeague::currentLeagueData();
    // With the league season and the cups over there is no round left to skip, and the hub opens
    // instead.
    if (c->isAllSeasonEnd() && CupSimulator::isAllCupEnd()) return false;
    const TeamStatusVO* me = c->myTeamStatus();
    if (AllEncounterUtil::getEncounterVO(c->myTeam, c->round, me ? me->leagueIndex : c->myLeagueIndex, true)) return false;
    eng::Weak<LeagueSceneInit> self(&router);
    // The callback runs the whole routing again, so the hub opens once a fixture turns up; the
    // weak handle covers a router destroyed meanwhile.
    SkipNoMeRound::create([self] {
        if (LeagueSceneInit* r = self.get()) r->init();
    });
    return true;
}

bool openHub(LeagueSceneInit&) {
    DelayCall::call([] { LeagueMainView::create(); }, LeagueSceneInit::HUB_DELAY);
    return true;
}

}  // namespace

const std::vector<LeagueSceneInit::Case>& LeagueSceneInit::cases() {
    // In order; the first case that acts ends the routing. Cases of other modes (the training run's
    // return, the replays) and of the season's end take their place in this list.
    static const std::vector<Case> list = {
        {"a running match carries on", matchRunning},
        {"back from a training run: the training entry screen", backFromTraining},
        {"the kits chosen for the last match are cleared", resetKits},
        {"no career: nothing opens", noCareer},
        {"rounds without the user's club are played on", roundsWithoutMe},
        {"the career hub", openHub},
    };
    return list;
}

void LeagueSceneInit::start() { init(); }

void LeagueSceneInit::init() {
    for (const Case& c : cases())
        if (c.act(*this)) return;
}

void LeagueSceneInit::registerScene() {
    eng::SceneManager::registerScene("LeagueScene", [] {
        core::addPersistentServices();
        eng::Object::create("LeagueSceneInit")->addComponent<LeagueSceneInit>();
    });
}
