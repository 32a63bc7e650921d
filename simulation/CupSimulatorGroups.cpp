// The group tables of the cups: each entrant's group matches alone, in group order.

#include "core/career/LeagueStatusVO.h"
#include "simulation/CupSimulator.h"

#include <algorithm>
#include <tuple>

// Builds a cup group's table afresh from the entrants' match records each time it is asked for, so
// no standings are stored that could go stale. One entrant's record is first cut down to its group
// rounds, then these copies are collected for a whole group and, on request, put in group order. A
// team's place is found by scanning that ordered table. The copies are detached, so changing one
// leaves the cup as it was.
std::optional<TeamStatusVO> CupSimulator::getGroupStageTeamStatusVO(const World& world, int team,
                                                                    const CupStatusVO* cup) {
    CupVOPtr conf = cup ? cup->info(world) : nullptr;
    const TeamStatusVO* s = conf ? entrantOf(team, *cup) : nullptr;
    if (!s) return std::nullopt;
    TeamStatusVO out;
    out.id = s->id;
    out.cupID = s->cupID;
    // The players' counts are carried over whole. Only the match tallies below are limited to the
    // group rounds.
    out.aiPlayerGoals = s->aiPlayerGoals;
    out.aiPlayerAssits = s->aiPlayerAssits;
    const int g = conf->totalRoundsInGroupStage();
    for (const SimpleRoundRecords& r : s->simpleRoundRecords) {
        if (r.round > g) continue;  // knockout matches never count in a group table
        out.simpleRoundRecords.push_back(r);
        out.goals += r.myTeamGoals;
        out.beGoals += r.opponentGoals;
        if (r.myTeamGoals > r.opponentGoals)
            ++out.win;
        else if (r.myTeamGoals < r.opponentGoals)
            ++out.lose;
        else
            ++out.draw;
        ++out.playedRound;
    }
    return out;
}

std::vector<TeamStatusVO> CupSimulator::getGroupStageTeams(const World& world, int group, const CupStatusVO* cup,
                                                           bool sort, const LeagueStatusVO& career) {
    std::vector<TeamStatusVO> out;
    for (const TeamStatusVO* s : getTeamsOfGroup(world, group, cup))
        if (std::optional<TeamStatusVO> copy = getGroupStageTeamStatusVO(world, s->id, cup))
            out.push_back(std::move(*copy));
    if (sort) sortTeamsInGroupStage(out, career);
    return out;
}

void CupSimulator::sortTeamsInGroupStage(std::vector<TeamStatusVO>& list, const LeagueStatusVO& career) {
    const int myNational = career.myNationalTeam;
    // Tuples compare from left to right, so a later entry matters only when all earlier ones are
    // level. Six points with goals 5:3 gives (6, 2, 5, false), which beats (6, 2, 4, true): goals
    // scored decide before the national team does.
    auto key = [myNational](const TeamStatusVO& s) {
        return std::make_tuple(s.points(), s.goals - s.beGoals, s.goals, myNational != 0 && s.id == myNational);
    };
    // The sort must be stable, since rivals with equal keys have to keep their entry order.
    std::stable_sort(list.begin(), list.end(),
                     [&](const TeamStatusVO& a, const TeamStatusVO& b) { return key(a) > key(b); });
}

int CupSimulator::getTeamOrderInGroupStage(const World& world, int team, const CupStatusVO* cup,
                                           const LeagueStatusVO& career) {
    const int group = getTeamGroup(world, team, cup);
    if (group < 0) return 0;
    const std::vector<TeamStatusVO> table = getGroupStageTeams(world, group, cup, true, career);
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].id == team) return static_cast<int>(i) + 1;
    return 0;
}
