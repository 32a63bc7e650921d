#include "career/ui/LeagueSceneInit.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include "career/ui/ChooseNationView.h"
#include "career/ui/ContractResultView.h"
#include "career/ui/LeagueMainView.h"
#include "career/ui/RoundSkipOverlay.h"
#include "core/DelayCall.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/ui/BackToStartPage.h"
#include "core/ui/CoreScenes.h"
#include "kickscene/AttemptSession.h"
#include "modes/ui/CoinKickView.h"
#include "progression/ui/AssignSkillView.h"
#include "progression/ui/TopMainView.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/CupSimulator.h"
#include "simulation/MatchSimulator.h"
#include "simulation/SkipNoMeRound.h"
#include "simulation/StatisticsUtil.h"

namespace {

bool matchRunning(LeagueSceneInit&) {
    return MatchSimulator::instance.get() != nullptr;
}

bool backFromTraining(LeagueSceneInit&) {
    if (AttemptSession::current().mode != GameMode::ACADEMY) return false;
    if (!CookieForLeague::currentLeagueData()) {
        // The training card and the hub behind it belong to a career: without one, the start page.
        eng::Engine::get().scenes().loadScene("StartScene");
        return true;
    }
    CoinKickView::create();
    return true;
}

bool resetKits(LeagueSceneInit&) {
    LeagueSession::clearKits();
    return false;
}

bool replayMode(LeagueSceneInit&) {
    return AttemptSession::current().mode == GameMode::REPLAY;
}

bool noCareer(LeagueSceneInit& router) {
    if (CookieForLeague::currentLeagueData()) return false;
    // The back key leads to the start page unless a view on screen takes it itself.
    router.object().addComponent<BackToStartPage>();
    ChooseNationView::create();  // a new wizard: its offers are drawn anew
    return true;
}

bool skillPoints(LeagueSceneInit&) {
    const auto& c = CookieForLeague::currentLeagueData();
    if (c->retired || StatisticsUtil::enableSkills(*c) <= 0) return false;
    if (StatisticsUtil::isSKillFull(*c) && c->lastLevelShowed >= ExpUtil::currentLevel(*c)) return false;
    AssignSkillView::create();
    return true;
}

bool roundsWithoutMe(LeagueSceneInit& router) {
    const auto& c = CookieForLeague::currentLeagueData();
    const World world = World::loaded();
    if (c->isAllSeasonEnd(world) && CupSimulator::isAllCupEnd(world, *c)) return false;
    const TeamStatusVO* me = c->myTeamStatus();
    if (AllEncounterUtil::getEncounterVO(world, *c, c->myTeam, c->round, me ? me->leagueIndex : c->myLeagueIndex, true))
        return false;
    eng::Weak<LeagueSceneInit> self(&router);
    if (!startRoundSkip([self] {
            if (LeagueSceneInit* r = self.get()) r->init();
        }))
        router.waitForRoundSkip();  // one already runs: route again once it has ended
    return true;
}

bool seasonEndReview(LeagueSceneInit&) {
    const auto& c = CookieForLeague::currentLeagueData();
    const World world = World::loaded();
    if (c->finalAwardGot || !c->myContract) return false;
    // Only once the season and every cup are over: the case before also lets a round with the
    // user's own fixture through.
    if (!(c->isAllSeasonEnd(world) && CupSimulator::isAllCupEnd(world, *c))) return false;
    TopMainView::create();
    if (ContractResultView::create(*c->myContract)) return true;
    // Without the review the finished season waits at the hub.
    return false;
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
        {"the kits chosen for the last match are cleared", resetKits},
        {"back from a training run: the training entry screen", backFromTraining},
        {"replays being watched: nothing opens", replayMode},
        {"no career: the new-career wizard", noCareer},
        {"free skill points: the skill screen", skillPoints},
        {"rounds without the user's club are played on", roundsWithoutMe},
        {"the season over and its award untaken: the contract review", seasonEndReview},
        {"the career hub", openHub},
    };
    return list;
}

void LeagueSceneInit::start() {
    init();
}

void LeagueSceneInit::waitForRoundSkip() {
    waitingSkip_ = true;
}

void LeagueSceneInit::update() {
    if (!waitingSkip_ || SkipNoMeRound::instance) return;
    waitingSkip_ = false;
    init();
}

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
