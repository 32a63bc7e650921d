/*
 * Rebuilds a cup round's matches from the cup's entrants and lists whenever they are asked for.
 * One function builds the whole round, choosing between the fixed group pairings and the knockout
 * ties, and the single-team lookups search its result. Nothing in the cup is changed, so the
 * fixtures are only as complete as the lists filled so far, and the order of those lists decides
 * who plays at home.
 */
#include "simulation/CupEncounterUtil.h"

#include "core/career/LeagueStatusVO.h"
#include "simulation/CupSimulator.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

/** The group rounds' pairings of members t0..t3, home first: two per round, rounds 1 to 6. */
constexpr std::array<std::array<std::pair<int, int>, 2>, 6> kGroupPairs{{
    {{{0, 3}, {1, 2}}},
    {{{1, 0}, {3, 2}}},
    {{{2, 0}, {3, 1}}},
    {{{3, 0}, {2, 1}}},
    {{{0, 1}, {2, 3}}},
    {{{0, 2}, {1, 3}}},
}};

EncounterVO fixture(int home, int away, int cupID, int group) {
    EncounterVO e;
    e.team1 = home;
    e.team2 = away;
    e.cupID = cupID;
    e.group = group;
    return e;
}

}  // namespace

// The round is checked before it indexes the table. In round 1, members 10, 11, 12 and 13 give 10
// at home to 13 and 11 at home to 12.
std::vector<EncounterVO> CupEncounterUtil::getEncounterVOInGroup(const World& world, int round, const CupStatusVO& cup,
                                                                 int group) {
    std::vector<EncounterVO> out;
    if (round < 1 || round > static_cast<int>(kGroupPairs.size())) return out;
    const std::vector<const TeamStatusVO*> members = CupSimulator::getTeamsOfGroup(world, group, &cup);
    for (const auto& [home, away] : kGroupPairs[static_cast<size_t>(round - 1)]) {
        // A group short of members (a damaged draw) plays the pairings it can.
        if (home >= static_cast<int>(members.size()) || away >= static_cast<int>(members.size())) continue;
        out.push_back(
            fixture(members[static_cast<size_t>(home)]->id, members[static_cast<size_t>(away)]->id, cup.cupID, group));
    }
    return out;
}

std::vector<EncounterVO> CupEncounterUtil::getEncounterList(const World& world, int cupRound, const CupStatusVO& cup) {
    std::vector<EncounterVO> out;
    CupVOPtr conf = cup.info(world);
    if (!conf || conf->isCupEnd(cupRound)) return out;
    // Group rounds come first in a cup's numbering; later rounds read the knockout list of that
    // round.
    if (cupRound <= conf->totalRoundsInGroupStage()) {
        for (int g = 0; g < conf->groupNumInGroupStage(); ++g) {
            std::vector<EncounterVO> group = getEncounterVOInGroup(world, cupRound, cup, g);
            out.insert(out.end(), group.begin(), group.end());
        }
        return out;
    }
    const std::vector<KnokoutTeam>& list = CupSimulator::getTeamsInRound(world, cupRound, &cup);
    // Entries 5 and 9 of one tie play 5 at home in the first leg and 9 at home in the second. The
    // list keeps its order; only the fixture is turned round.
    const bool swap = !CupSimulator::isFirstRoundInKnouts(world, cupRound, &cup);
    for (size_t i = 0; i < list.size(); ++i) {
        const KnokoutTeam& a = list[i];
        auto playing = [&](int team) {
            return std::any_of(out.begin(), out.end(),
                               [&](const EncounterVO& e) { return e.team1 == team || e.team2 == team; });
        };
        // A team already paired must not be matched again with a later entry of the same tie
        // number. An entry without a partner yields no fixture.
        if (playing(a.team)) continue;
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[j].group == a.group) {
                out.push_back(swap ? fixture(list[j].team, a.team, cup.cupID, a.group)
                                   : fixture(a.team, list[j].team, cup.cupID, a.group));
                break;
            }
    }
    return out;
}

std::shared_ptr<EncounterVO> CupEncounterUtil::getEncounterVO(const World& world, int team, int cupRound,
                                                              const CupStatusVO& cup) {
    // 0 stands for no team, as in a career without a national team.
    if (team == 0) return nullptr;
    for (EncounterVO& e : getEncounterList(world, cupRound, cup))
        if (e.team1 == team || e.team2 == team) return std::make_shared<EncounterVO>(std::move(e));
    return nullptr;
}

int CupEncounterUtil::getOpponentTeam(const World& world, int team, int round, const CupStatusVO& cup) {
    std::shared_ptr<EncounterVO> e = getEncounterVO(world, team, round, cup);
    return e ? (e->team1 == team ? e->team2 : e->team1) : 0;
}

// A finalist has no match in the third-place round, so the round after it is tried as well. Only
// that one further round is looked at; a team that is out gets none once neither list holds it.
std::shared_ptr<EncounterVO> CupEncounterUtil::getNextEncounter(const World& world, int team, const CupStatusVO& cup) {
    if (auto e = getEncounterVO(world, team, cup.round, cup)) return e;
    CupVOPtr conf = cup.info(world);
    if (conf && conf->have3rdMatch) return getEncounterVO(world, team, cup.round + 1, cup);
    return nullptr;
}

// A due round whose lists are still empty does not count. The result points into the career's cup
// list, so it must not be kept across changes to that list.
CupStatusVO* CupEncounterUtil::getNextCup(const World& world, LeagueStatusVO& career, int leagueRound) {
    for (CupStatusVO& cup : career.cupStatus)
        if (CupSimulator::isRoundDue(world, cup, leagueRound) && !getEncounterList(world, cup.round, cup).empty())
            return &cup;
    return nullptr;
}
