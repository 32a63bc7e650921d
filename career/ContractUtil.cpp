/*
 * Decides which clubs may make the player an offer, and handles the offers and club answers around
 * that choice. Candidates are gathered from the career's current league tables, then narrowed by
 * league difficulty, the player's level and the offers already pending. These functions change
 * nothing in the career and hand back new lists or values.
 */
#include "career/ContractUtil.h"

#include "core/career/ExpUtil.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace {

int difficultyOf(const World& world, const std::string& leagueIndex) {
    LeagueVOPtr league = world.leagues.getLeagueVOByIndex(leagueIndex);
    // An unknown league counts as difficulty 0, so the comparisons below still work without a null
    // check.
    return league ? league->difficulty : 0;
}

}  // namespace

std::vector<TeamVOPtr> ContractUtil::getEnableTeams(const World& world, const LeagueStatusVO& vo) {
    std::vector<TeamVOPtr> out;
    std::map<int, std::string> teamLeagueDic;  // team id to the league index it was found in
    const int myDifficulty = difficultyOf(world, vo.myLeagueIndex);
    std::vector<TeamVOPtr> collected;
    for (const auto& [index, teams] : vo.teamsStatus) {
        if (!isEnableLeague(world, vo, index, false)) continue;
        for (const TeamStatusVO& t : teams) {
            teamLeagueDic[t.id] = index;
            if (TeamVOPtr team = world.teams.getTeamVOByID(t.id, &vo)) collected.push_back(team);
        }
    }
    // No league lies one step above the hardest, so the alternation below is switched off there;
    // otherwise every odd turn would be lost.
    const bool atTop = myDifficulty == world.leagues.maxDifficulty();
    int seen = 0;
    for (const TeamVOPtr& team : collected) {
        if (!isTeamEnable(world, vo, team->id)) continue;
        const int d = difficultyOf(world, teamLeagueDic[team->id]);
        if (d < myDifficulty || d > myDifficulty + 1) continue;
        // Same-level and higher clubs take turns, so the offers mix both.
        const int turn = seen++;
        // A club that misses its turn is dropped, not postponed. From difficulty 2, candidates of
        // 2, 2, 3, 3 meet the wanted values 2, 3, 2, 3, so only the first and last stay.
        if (!atTop && d != (turn % 2 == 0 ? myDifficulty : myDifficulty + 1)) continue;
        // Checked after the turn is taken, so a club with a pending offer still uses up its place
        // in the alternation.
        const bool offered = std::any_of(vo.pendingContracts.begin(), vo.pendingContracts.end(),
                                         [&](const PendingContractVO& p) { return p.team == team->id; });
        if (!offered) out.push_back(team);
    }
    return out;
}

bool ContractUtil::isEnableLeague(const World& world, const LeagueStatusVO& vo, const std::string& leagueIndex,
                                  bool allowLowerLeague) {
    // From difficulty 3, a league of 4 passes and one of 5 does not; one of 2 passes only when
    // lower leagues are allowed.
    const int gap = difficultyOf(world, leagueIndex) - difficultyOf(world, vo.myLeagueIndex);
    return gap < 2 && (allowLowerLeague || gap >= 0);
}

bool ContractUtil::isTeamEnable(const World& world, const LeagueStatusVO& vo, int teamID) {
    TeamVOPtr team = world.teams.getTeamVOByID(teamID, &vo);
    return team && teamID != vo.myTeam && ExpUtil::getLevel(vo.exp) >= team->needPlayerLevel(world);
}

std::vector<PendingContractVO> ContractUtil::getSortedPendingContracts(const LeagueStatusVO& vo) {
    std::vector<PendingContractVO> list = vo.pendingContracts;
    // Works on a copy and keeps the order within both groups: offers from 4, 9, 7 with 7 expected
    // become 7, 4, 9.
    std::stable_partition(list.begin(), list.end(), [&](const PendingContractVO& p) {
        return std::find(vo.expectTeams.begin(), vo.expectTeams.end(), p.team) != vo.expectTeams.end();
    });
    return list;
}

std::optional<int> ContractUtil::teamOfAnswer(const World& world, const std::string* answer) {
    if (!answer || answer->empty()) return std::nullopt;
    int id = 0;
    const char* end = answer->data() + answer->size();
    auto [p, ec] = std::from_chars(answer->data(), end, id);
    // The whole text must be one number that fits an int: "12a" stops before the end, " 12" fails
    // on the space, and too large a number sets the error code.
    if (ec != std::errc() || p != end) return std::nullopt;
    TeamVOPtr team = world.teams.getTeamVOByID(id, nullptr);
    if (!team || team->isNationalTeam()) return std::nullopt;
    return id;
}
