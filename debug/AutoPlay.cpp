/*
 * Plays a whole career without a user: it creates a test career, simulates match after match, and
 * at the end of a season picks a contract and rolls on into the next one. onRoundEnd() is the hub,
 * since the simulator's callback, the award and skill steps and the transfer step lead back to it,
 * and it reads the career to choose what comes next. The career is shared through CookieForLeague
 * and fetched again at each step. Work that has to wait goes through DelayCall with a weak handle,
 * so a pending call does nothing once the component is gone.
 */
#include "debug/AutoPlay.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

#include "career/AddTeamInvitationCommand.h"
#include "career/CareerSeason.h"
#include "career/FinalAward.h"
#include "core/DelayCall.h"
#include "core/GameConfig.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "core/career/CupStatusVO.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/CupVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "debug/SkipMatchComp.h"
#include "debug/WorldChecker.h"
#include "matchday/ui/RoundFollowUps.h"
#include "progression/ui/AssignSkillView.h"
#include "simulation/CupSimulator.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/StatisticsUtil.h"

namespace {

std::string leagueName(const std::string& index) {
    LeagueVOPtr l = LeagueConfProxy::instance().getLeagueVOByIndex(index);
    return l ? l->name : index;
}

std::string teamName(int id, const LeagueStatusVO& career) {
    TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID(id, &career);
    return t ? t->name : std::to_string(id);
}

/** The club's cups, then the national team's. */
std::vector<CupStatusVO*> joinedCups(LeagueStatusVO& c) {
    // The pointers refer to elements of c.cupStatus, so use them before that list gains or loses
    // entries. A team id of 0 counts as no team and is skipped.
    std::vector<CupStatusVO*> out;
    for (int team : {c.myTeam, c.myNationalTeam}) {
        if (team == 0) continue;
        for (CupStatusVO& cup : c.cupStatus)
            if (CupSimulator::isTeamJoinedCup(team, &cup)) out.push_back(&cup);
    }
    return out;
}

}  // namespace

void AutoPlay::log(const std::string& s) {
    eng::Log::info(LOG_PREFIX + s);
}

void AutoPlay::problem(const std::string& s) {
    // The log line carries the prefix, while the callback receives the bare text.
    eng::Log::error(LOG_PREFIX + s);
    if (onProblem) onProblem(s);
}

void AutoPlay::start() {
    GameConfig::IS_DEBUG = true;
    GameConfig::setAUTO_PLAY(true);
    _skiper = getComponent<SkipMatchComp>();
    if (!_skiper) _skiper = object().addComponent<SkipMatchComp>();
    // The order matters from here: the career must be written and its slot made current before
    // currentLeagueData() is read for the cups, and the cups must be set up before the first
    // round. If writing fails, no round is started.
    if (!CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), SLOT, TEAM, NATION, PLAYER_NAME))) {
        eng::Log::error("auto-play: the test career could not be created");
        return;
    }
    CookieForLeague::setCurrentLeauge(SLOT);
    if (const auto& career = CookieForLeague::currentLeagueData()) CupSimulator::initCup(World::loaded(), *career);
    QuickSimulateMatchUtil::initRandom();
    playNextRound();
}

void AutoPlay::onDestroy() {
    _destroyed = true;
}

void AutoPlay::playNextRound() {
    if (_destroyed || !_skiper) return;
    eng::Weak<AutoPlay> self(this);
    // A true result means the callback will carry the run on, so nothing more is scheduled here.
    // On false the same round is tried again after RETRY_DELAY, through a delayed call and not
    // direct recursion.
    if (_skiper->simNextMatch([self] {
            if (AutoPlay* a = self.get()) a->onRoundEnd();
        }))
        return;
    log("skiper ignored");
    DelayCall::call(
        [self] {
            if (AutoPlay* a = self.get()) a->playNextRound();
        },
        RETRY_DELAY);
}

// Goes on with rounds until both the league season and the cups are over. After that it can be
// entered several times for one season. In a bounded run without a next contract, the first entry
// starts the award and skill steps, the second calls transter(), and the third, once a contract is
// set, reaches onSeasonEnd().
void AutoPlay::onRoundEnd() {
    if (_destroyed) return;
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    if (!(c->isAllSeasonEnd(World::loaded()) && CupSimulator::isAllCupEnd(World::loaded(), *c))) {
        playNextRound();
        return;
    }
    if (bounded && !buttonsDone_) {
        // Set before the award step because that chain ends in onRoundEnd() again; otherwise the
        // award would be started over and over. onSeasonEnd() clears it for the next season.
        buttonsDone_ = true;
        getFinalAward();
        return;
    }
    if (c->nextContract)
        onSeasonEnd();
    else
        transter();
}

// Chooses the next contract and national team, and returns a line for the log. The draws come in
// as functions, so the caller controls the randomness; drawIndex(n) must return a value from 0 to
// n - 1.
std::string AutoPlay::arrangeTransfer(LeagueStatusVO& c, int& leagueOrder, const std::function<float()>& drawValue,
                                      const std::function<int(int)>& drawIndex) {
    const auto& leagues = LeagueConfProxy::instance().getLeagueIndexList();
    if (leagues.empty()) return "no leagues";
    // Leagues are taken in turn across calls: with 3 leagues and leagueOrder 2, the third is used
    // and leagueOrder wraps to 0.
    const std::string leagueIndex = leagues[static_cast<size_t>(leagueOrder) % leagues.size()];
    leagueOrder = (leagueOrder + 1) % static_cast<int>(leagues.size());
    if (AddTeamInvitationCommand().exucte(World::loaded(), c)) CookieForLeague::saveCurrentLeague(true);
    const std::vector<TeamStatusVO>* teams = c.teamsStatus.find(leagueIndex);
    if (teams && !teams->empty()) {
        const int pick = drawIndex(static_cast<int>(teams->size()));
        if (TeamVOPtr t = TeamsConfigProxy::instance().getTeamVOByID((*teams)[static_cast<size_t>(pick)].id, &c))
            AddTeamInvitationCommand::addContract(World::loaded(), c, *t);
    }
    // The last pending contract is the default. When the draw is at most STAY_CHANCE, the first
    // offer from the current club replaces it, if there is one.
    if (!c.pendingContracts.empty()) c.nextContract = c.pendingContracts.back();
    if (drawValue() <= STAY_CHANCE)
        for (const auto& p : c.pendingContracts)
            if (p.team == c.myTeam) {
                c.nextContract = p;
                break;
            }
    const auto& nationals = TeamsConfigProxy::instance().nationalTeamList();
    if (nationals.empty()) return "no national teams";
    const TeamVOPtr& n = nationals[static_cast<size_t>(drawIndex(static_cast<int>(nationals.size())))];
    c.myNationalTeam = n->id;
    // Without a next contract the player's present club is reported.
    const int club = c.nextContract ? c.nextContract->team : c.myTeam;
    return eng::cat("joined club ", club, "(", teamName(club, c), ") in ", leagueName(leagueIndex),
                    "    national team ", n->id, "(", n->name, ")");
}

void AutoPlay::transter() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    tryData();
    log(arrangeTransfer(*c, leagueOrder, drawValue, drawIndex));
    onRoundEnd();
}

void AutoPlay::onSeasonEnd() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return;
    log(eng::cat("<color=green>", "season end ", c->season, "</color>"));
    runRoundFollowUps(CareerSeason::handleEndOfSeason(World::loaded(), *c));
    buttonsDone_ = false;
    eng::Weak<AutoPlay> self(this);
    DelayCall::call(
        [self] {
            if (AutoPlay* a = self.get()) a->startNewSeason();
        },
        NEW_SEASON_DELAY);
}

void AutoPlay::startNewSeason() {
    if (_destroyed) return;
    if (const auto& c = CookieForLeague::currentLeagueData())
        for (CupStatusVO* cup : joinedCups(*c)) {
            CupVOPtr info = cup->info(World::loaded());
            log("Joined cup " + (info ? info->name : std::to_string(cup->cupID)));
        }
    playNextRound();
}

// Logs the season's standings and returns false when the number of fixtures differs from the
// league's round count. An unknown league counts as 0 rounds, so even one fixture is then a
// mismatch.
bool AutoPlay::tryData() {
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) return false;
    const TeamStatusVO* me = c->myTeamStatus();
    const std::string index = me ? me->leagueIndex : c->myLeagueIndex;
    LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(index);
    const int total = league ? league->totalRounds : 0;
    const std::vector<ScheduleVO> schedule = StatisticsUtil::getLeagueTeamSchedule(World::loaded(), *c, c->myTeam);
    bool ok = true;
    if (static_cast<int>(schedule.size()) != total) {
        eng::Log::error("error");
        ok = false;
        int played = 0;
        for (const ScheduleVO& s : schedule) played += s.isDone ? 1 : 0;
        if (played != total) eng::Log::error("error");
    }
    log(eng::cat("League:", leagueName(index), "   teamOrder:", StatisticsUtil::teamOrder(*c),
                 "  scorerOrder:", StatisticsUtil::scorerOrder(World::loaded(), *c),
                 "   assitOrder:", StatisticsUtil::assistOrder(World::loaded(), *c), "   goals:", c->playerGoals(),
                 "  assits:", c->playerAssists()));
    for (CupStatusVO* cup : joinedCups(*c)) {
        const int side = CupSimulator::getMyTeamByCup(World::loaded(), *cup, *c);
        CupVOPtr info = cup->info(World::loaded());
        log(eng::cat("Cup:", info ? info->name : std::to_string(cup->cupID),
                     "  teamOrder:", CupSimulator::getOrderName(CupSimulator::getOrder(World::loaded(), side, cup)),
                     "  scorerOrder:", CupSimulator::scorerOrder(World::loaded(), *c, cup->cupID, side),
                     "   assitOrder:", CupSimulator::assistOrder(World::loaded(), *c, cup->cupID, side),
                     "   goals:", cup->playerGoals(), "  assits:", cup->playerAssists()));
    }
    return ok;
}

void AutoPlay::getFinalAward() {
    // The contract review's rule, without its screen: judged over the season, paid and saved once.
    if (const auto& c = CookieForLeague::currentLeagueData()) {
        // A full copy, because take() works on the career itself and the check below compares the
        // state before and after payment.
        const LeagueStatusVO before = *c;
        const FinalAward::Taken t = FinalAward::take(World::loaded(), *c, c->myContract.value_or(ContractVO{}));
        CookieForLeague::saveCurrentLeague();
        log(t.paid ? eng::cat("final award: ", t.coins, " coins", t.allDone ? ", every target met" : "")
                   : std::string("final award: taken before"));
        if (t.paid)
            for (const std::string& p : WorldChecker::checkFinalAward(before, *c)) problem("final award: " + p);
    }
    if (bounded)
        showAssignSkillView();
    else
        onRoundEnd();
}

void AutoPlay::showAssignSkillView() {
    AssignSkillView::create();
    assignSkill(SKILL_FIRST_DELAY);
}

void AutoPlay::assignSkill(float delay) {
    eng::Weak<AutoPlay> self(this);
    DelayCall::call(
        [self] {
            AutoPlay* a = self.get();
            if (!a) return;
            // The points go to the skills the screen offers (else the first below the top); then it goes.
            const auto& c = CookieForLeague::currentLeagueData();
            if (AssignSkillView* v = AssignSkillView::instance.get()) {
                // Each pass spends on one skill, and the points left are read again every time.
                // The limit of 200 passes ends the loop even if the count never drops to 0.
                for (int guard = 0; guard < 200 && !v->locked() && c && StatisticsUtil::enableSkills(*c) > 0; ++guard) {
                    int dex = -1;
                    // The lowest index wins: if needShow() holds for 2 and 4, dex becomes 2 and
                    // the fallback loop is not entered. If neither loop finds a skill, dex stays
                    // -1 and spending stops.
                    for (int i = 0; i < 5 && dex < 0; ++i)
                        if (AssignSkillView::needShow(i)) dex = i;
                    for (int i = 0; i < 5 && dex < 0; ++i)
                        if (AssignSkillView::skillValue(i) < AssignSkillView::TOP) dex = i;
                    if (dex < 0) break;
                    v->addSkill(dex);
                }
                eng::Object::destroy(&v->object());
            }
            log(">>> skillAdded end");
            // Reached even when there was no view or it was locked, so the season still moves on.
            a->onRoundEnd();
        },
        delay);
}
