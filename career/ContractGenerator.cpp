/*
 * Prices a contract by placing the club on a scale from strongest to weakest in its initial league
 * and interpolating each term between two bounds chosen by the level of the league it plays in.
 * Pricing first stores the club's rank, levels and share in the generator's fields, then sets the
 * season targets and the money from them. The cup target also depends on whether the club
 * qualifies for a club cup, which is answered from the live table or from initial strengths,
 * depending on how far the career's season has run.
 */
#include "career/ContractGenerator.h"

#include "engine/core/Log.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/StatisticsUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

/** The division after "_" of a league index (1 = top); 0 when there is none. */
int levelOf(const std::string& leagueIndex) {
    const size_t u = leagueIndex.find('_');
    // An index without an underscore gives 0, which the pricing below treats like the top division
    // because it tests for level <= 1.
    return u == std::string::npos ? 0 : std::atoi(leagueIndex.c_str() + u + 1);
}

float lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

/** Rounds to the nearest integer, halves to the even one. */
int roundEven(float v) {
    // Relies on the default floating-point rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

ContractVO ContractGenerator::generate(int teamID, const std::string& nowLeagueIndex) {
    // Starts from blank terms, because setTeamOrder leaves the cup target untouched on several
    // paths and an earlier result would show through.
    vo = ContractVO{};
    teamVO = world_.teams.getTeamVOByID(teamID, career_);
    if (!teamVO) {
        eng::Log::warn(eng::cat("no club ", teamID, " to price a contract for"));
        return vo;
    }
    const LeagueConfProxy& leagues = world_.leagues;
    LeagueVOPtr org = leagues.getLeagueVOByIndex(teamVO->initLeagueIndex);
    LeagueVOPtr now = leagues.getLeagueVOByIndex(nowLeagueIndex);
    nowLeagueLV = levelOf(nowLeagueIndex);
    orgLeagueLV = levelOf(teamVO->initLeagueIndex);
    myOrder = teamVO->abilityOrder;
    totalTeamNum = org ? org->teamNum : 0;
    totalRounds = now ? now->totalRounds : 0;
    if (myOrder < 0) eng::Log::error("error in ContractGenerator !");
    // Rank 6 of 21 gives 5 / 20 = 0.25. An unknown initial league has 0 teams, so the guard also
    // prevents a bad division and prices the club as the strongest.
    myOrderPercent =
        totalTeamNum > 1
            ? std::clamp(static_cast<float>(myOrder - 1) / static_cast<float>(totalTeamNum - 1), 0.0f, 1.0f)
            : 0.0f;
    myOrderPercentNow = isUpTeam() ? UP_TEAM_PERCENT : isDownTeam() ? 0.0f : myOrderPercent;
    const float t = myOrderPercentNow;
    const int level = nowLeagueLV;

    // Reads the rank, levels and team count, so it must run after they are filled in.
    setTeamOrder();
    // Bounds run from strongest to weakest, so a larger share means lower terms. At level 2 with
    // share 0.25 the fee is 1200 - 137.5 = 1062.5, rounded to the even 1062.
    vo.transterFee = roundEven(level <= 1 ? lerp(2000, 1200, t) : level == 2 ? lerp(1200, 650, t) : lerp(600, 400, t));
    vo.salary = roundEven(level <= 1 ? lerp(45, 35, t) : level == 2 ? lerp(35, 25, t) : lerp(25, 15, t));
    vo.goalRatio = lerp(0.65f, 0.45f, t);
    // Targets scale with the rounds of the league played in; an unknown league has 0 rounds and so
    // yields targets of 0.
    vo.goalNum = roundEven(lerp(1.65f, 1.0f, t) * static_cast<float>(totalRounds));
    vo.assistNum = roundEven(lerp(0.3f, 0.15f, t) * static_cast<float>(totalRounds));
    vo.passRatio = lerp(0.7f, 0.4f, t);
    vo.assitAward = roundEven(level <= 1 ? lerp(15, 10, t) : level == 2 ? lerp(10, 6, t) : lerp(6, 4, t));
    vo.goalAward = 2 * vo.assitAward;
    const int fin = roundEven(level <= 1 ? lerp(2800, 1900, t) : level == 2 ? lerp(1800, 1100, t) : lerp(1000, 800, t));
    // Rounded twice, before and after the cut to 80 percent: level 2 at share 0.25 gives 1625,
    // then 1300.
    vo.finalAward = roundEven(0.8f * static_cast<float>(fin));
    return vo;
}

void ContractGenerator::setTeamOrder() {
    if (isUpTeam()) {
        vo.teamOrder = -1;
        return;
    }
    if (isDownTeam()) {
        vo.teamOrder = 3;
        return;
    }
    // Ranks 1 to 3 must win the league, ranks 4 to 6 must reach third, and others must match their
    // rank. A target among the last five places is dropped to -1: in a league of 20, rank 15 keeps
    // 15 but rank 16 gets -1.
    int order = myOrder < 4 ? 1 : myOrder <= 6 ? 3 : myOrder;
    if (order > totalTeamNum - 5) order = -1;
    vo.teamOrder = order;
    if (!isTeamWillJoinCupInNextSeason(world_, career_, teamVO->id)) return;
    // The checks use the place target, not the raw rank: a club of ability 88 ranked fifth has
    // target 3 and so gets cup target 4.
    const float ability = teamVO->ability;
    if (ability >= 90 && order <= 3)
        vo.cupOrder = 1;
    else if (ability >= 87 && order <= 3)
        vo.cupOrder = 4;
    else if (ability >= 85 && order <= 4)
        vo.cupOrder = 8;
    else if (ability >= 83 && order <= 5)
        vo.cupOrder = 16;
}

bool ContractGenerator::isTeamWillJoinCupInNextSeason(const World& world, const LeagueStatusVO* career, int team) {
    TeamVOPtr t = world.teams.getTeamVOByID(team, career);
    if (!t) return false;
    const std::string& league = t->initLeagueIndex;
    const LeagueStatusVO* record = career;
    LeagueVOPtr mine = record ? world.leagues.getLeagueVOByIndex(record->myLeagueIndex) : nullptr;
    // The round counter must have passed the last round: with 38 rounds the season is over from
    // round 39 on.
    const bool seasonOver = record && mine && record->round > mine->totalRounds;
    int position = 1;
    std::vector<CupVOPtr> cups;
    if (seasonOver) {
        position = StatisticsUtil::getTeamOrder(world, *record, team);
        for (const CupStatusVO& c : record->cupStatus)
            if (CupVOPtr cup = world.cups.getCupVO(c.cupID)) cups.push_back(cup);
    } else {
        std::vector<TeamVOPtr> initial = world.teams.getInitTeamsInLeague(league);
        // The sort is stable, so clubs of equal ability keep their configured order and the
        // position is repeatable.
        std::stable_sort(initial.begin(), initial.end(),
                         [](const TeamVOPtr& a, const TeamVOPtr& b) { return a->ability > b->ability; });
        for (size_t i = 0; i < initial.size(); ++i)
            if (initial[i]->id == team) position = static_cast<int>(i) + 1;
        cups = world.cups.cupList();
    }
    for (const CupVOPtr& cup : cups) {
        if (cup->isNationalMatch) continue;
        // Both ends of the range count: a rule for places 1 to 4 admits fourth place but not
        // fifth.
        for (const CupTeamInfoVO& rule : cup->teams)
            if (rule.leagueDex == league && rule.minOrder <= position && position <= rule.maxOrder) return true;
    }
    return false;
}
