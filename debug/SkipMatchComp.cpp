#include "debug/SkipMatchComp.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include "career/ui/RoundSkipOverlay.h"
#include "core/career/CookieForLeague.h"
#include "core/career/CupStatusVO.h"
#include "core/career/LeagueStatusVO.h"
#include "core/career/MatchResult.h"
#include "core/ui/StageLoading.h"
#include "matchday/ui/RoundFollowUps.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/CupEncounterUtil.h"
#include "simulation/CupRoundRunner.h"
#include "simulation/CupSimulator.h"
#include "simulation/LeagueRoundRunner.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/SkipNoMeRound.h"

#include <string>

namespace {

/** Inclusive integer range of the engine generator. */
int drawInRange(int lo, int hi) {
    return eng::Random::range(lo, hi + 1);
}

std::string clubLeague(const LeagueStatusVO& c) {
    const TeamStatusVO* me = c.myTeamStatus();
    return me ? me->leagueIndex : c.myLeagueIndex;
}

}  // namespace

bool SkipMatchComp::busy() {
    return LeagueRoundRunner::instance || CupRoundRunner::instance || StageLoading::instance || SkipNoMeRound::instance;
}

bool SkipMatchComp::simNextMatch(std::function<void()> callBack) {
    if (busy()) return false;
    _callBack = std::move(callBack);
    startRoutine(skip());
    return true;
}

void SkipMatchComp::finish() {
    std::function<void()> cb = _callBack;
    if (cb) cb();
}

void SkipMatchComp::makeLeagueWin(MatchResult& r, int myTeam) {
    r.team1Goals = drawInRange(0, 1);
    r.team2Goals = drawInRange(0, 1);
    if (r.team1 == myTeam)
        r.team1Goals += 3;
    else
        r.team2Goals += 3;
    r.playerAssist = drawInRange(0, 1);
    r.playerGoals = drawInRange(0, 1);
}

void SkipMatchComp::makeCupWin(MatchResult& r, int side) {
    r.team1Goals = drawInRange(0, 3);
    r.team2Goals = drawInRange(0, 3);
    if (side == r.team1) {
        r.team1Goals = drawInRange(2, 3);
        r.team2Goals = drawInRange(0, 1);
    } else {
        r.team2Goals = drawInRange(2, 3);
        r.team1Goals = drawInRange(0, 1);
    }
    r.playerAssist = drawInRange(0, 1);
    r.playerGoals = drawInRange(0, 1);
}

eng::Routine SkipMatchComp::skip() {
    co_await eng::NextFrame{};
    const auto& c = CookieForLeague::currentLeagueData();
    if (!c) {
        eng::Log::warn("no career to skip in");
        finish();
        co_return;
    }
    if (c->isAllSeasonEnd(World::loaded()) && CupSimulator::isAllCupEnd(World::loaded(), *c)) {
        eng::Log::info("All season done");
        finish();
        co_return;
    }
    const int round = c->round;
    std::shared_ptr<EncounterVO> evo =
        AllEncounterUtil::getEncounterVO(World::loaded(), *c, c->myTeam, round, clubLeague(*c), true);
    if (!evo) {
        eng::Log::info("Skiping no me round " + std::to_string(round));
        eng::Weak<SkipMatchComp> self(this);
        startRoundSkip([self] {
            SkipMatchComp* s = self.get();
            if (!s) return;
            if (const auto& cur = CookieForLeague::currentLeagueData())
                eng::Log::info("skiped to round " + std::to_string(cur->round));
            s->finish();
        });
        co_return;
    }
    CupStatusVO* nextCup = CupEncounterUtil::getNextCup(World::loaded(), *c, round);
    bool mineNext = !nextCup || evo->cupID == nextCup->cupID;
    if (!mineNext) {
        const int side = CupSimulator::getMyTeamByCup(World::loaded(), *nextCup, *c);
        mineNext = CupEncounterUtil::getEncounterVO(World::loaded(), side, nextCup->round, *nextCup) != nullptr;
    }
    if (!mineNext) {
        eng::Log::info("!!!!!!!!!!!!!!!!!!!!!!!+++++++++++++++++++++skip no user cup " +
                       std::to_string(nextCup->cupID) + "    round:" + std::to_string(nextCup->round));
        CupSimulator::handleRestTeamsResults(World::loaded(), nextCup->round, nextCup->cupID, *c);
        RoundOutcome closed = CupSimulator::handleEndOfRound(World::loaded(), *nextCup, *c);
        closed.saveNow = true;
        runRoundFollowUps(closed);
        finish();
        co_return;
    }
    if (evo->isLeague()) {
        simMyNextLeague(*evo);
        co_return;
    }
    CupStatusVO* cup = CupSimulator::getCupStatusVO(evo->cupID, *c);
    if (!cup) {
        eng::Log::warn("the fixture's cup " + std::to_string(evo->cupID) + " does not run");
        finish();
        co_return;
    }
    eng::Log::info("+++++++++++++++++++++++cup " + std::to_string(evo->cupID) + " " + std::to_string(evo->team1) +
                   " v " + std::to_string(evo->team2) + "      round:" + std::to_string(cup->round) + "    " +
                   CupSimulator::getRoundName(World::loaded(), cup, cup->round, false));
    simMyNextCupRound();
    const int side = CupSimulator::getMyTeamByCup(World::loaded(), *cup, *c);
    if (CupSimulator::isCupEndForTeam(World::loaded(), *c, side, evo->cupID)) {
        CupVOPtr info = cup->info(World::loaded());
        eng::Log::info("****** my cup " + (info ? info->name : std::to_string(evo->cupID)) + " is end");
    }
    finish();
}

void SkipMatchComp::simMyNextLeague(const EncounterVO& evo) {
    const auto& c = CookieForLeague::currentLeagueData();
    MatchResult r = QuickSimulateMatchUtil::getResult(World::loaded(), evo.team1, evo.team2, true, false);
    makeLeagueWin(r, c->myTeam);
    eng::Weak<SkipMatchComp> self(this);
    LeagueRoundRunner::run(
        World::loaded(), c, r, c->round, runRoundFollowUps,
        [self] {
            SkipMatchComp* s = self.get();
            if (!s) return;
            if (const auto& cur = CookieForLeague::currentLeagueData())
                eng::Log::info("Round end " + std::to_string(cur->round - 1) + "  " + std::string(40, '<'));
            s->finish();
        },
        true);
}

void SkipMatchComp::simMyNextCupRound() {
    const auto& c = CookieForLeague::currentLeagueData();
    std::shared_ptr<EncounterVO> evo =
        AllEncounterUtil::getEncounterVO(World::loaded(), *c, c->myTeam, c->round, clubLeague(*c), true);
    if (!evo || !evo->isCup()) return;
    CupStatusVO* cup = CupSimulator::getCupStatusVO(evo->cupID, *c);
    if (!cup) return;
    const int side = CupSimulator::getMyTeamByCup(World::loaded(), *cup, *c);
    MatchResult r;
    r.team1 = evo->team1;
    r.team2 = evo->team2;
    makeCupWin(r, side);
    CupSimulator::handleMyResult(World::loaded(), &r, *cup, *c);
    CupSimulator::handleRestTeamsResults(World::loaded(), cup->round, cup->cupID, *c);
    RoundOutcome closed = CupSimulator::handleEndOfRound(World::loaded(), *cup, *c);
    closed.userMatch = closed.played;  // the kits he chose for the match he just played
    runRoundFollowUps(closed);
}
