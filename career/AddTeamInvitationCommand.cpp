/*
 * Fills the career record's pendingContracts once the league season has ended. The entry point
 * checks that offers are due, adds the own club's, then runs the draws. All ways of making an
 * offer end in addContract, which works out the club's next league, prices the offer and appends
 * it. That list is also the memory of what was done: a club found in it gets no second offer, and
 * a list that isn't empty stops another run.
 */
#include "career/AddTeamInvitationCommand.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include "career/ContractGenerator.h"
#include "career/ContractUtil.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/StatisticsUtil.h"
#include "simulation/WorldSimulator.h"

#include <algorithm>
#include <cmath>

namespace {

bool hasOffer(const LeagueStatusVO& vo, int team) {
    return std::any_of(vo.pendingContracts.begin(), vo.pendingContracts.end(),
                       [team](const PendingContractVO& p) { return p.team == team; });
}

}  // namespace

bool AddTeamInvitationCommand::exucte(const World& world, LeagueStatusVO& vo) {
    if (vo.nextContract) return false;
    LeagueVOPtr league = world.leagues.getLeagueVOByIndex(vo.myLeagueIndex);
    // The round must have passed the last one: with 38 rounds, 38 is still refused and 39 goes on.
    // An unknown league ends here too.
    if (!league || vo.round <= league->totalRounds) {
        eng::Log::warn("season is not end ,cant add team invitations");
        return false;
    }
    if (!vo.pendingContracts.empty()) {
        eng::Log::warn("the teams have been inited");
        return false;
    }
    addOwnTeamContract(world, vo);
    const int draws = drawCount(StatisticsUtil::scorerOrder(world, vo));
    // The number of draws is an upper limit, since a draw may add nothing.
    for (int i = 0; i < draws; ++i) addRandomTeamContract(world, vo);
    return true;
}

int AddTeamInvitationCommand::drawCount(int scorerOrder) {
    // Place 1 gives 9 draws, 3 gives 7, 8 gives 5. Unlisted is caught first, as 10 - (-1) would
    // give 11.
    return scorerOrder <= 0 ? MIN_DRAWS : std::max(MIN_DRAWS, 10 - scorerOrder);
}

void AddTeamInvitationCommand::addOwnTeamContract(const World& world, LeagueStatusVO& statusVO) {
    if (TeamVOPtr own = world.teams.getTeamVOByID(statusVO.myTeam, &statusVO)) addContract(world, statusVO, *own);
}

void AddTeamInvitationCommand::addRandomTeamContract(const World& world, LeagueStatusVO& statusVO) {
    std::vector<TeamVOPtr> teams = ContractUtil::getEnableTeams(world, statusVO);
    if (teams.empty()) {
        eng::Log::warn("NO TEAM CAN INVITE YOU");
        return;
    }
    std::stable_sort(teams.begin(), teams.end(), [&world](const TeamVOPtr& a, const TeamVOPtr& b) {
        return a->needPlayerLevel(world) > b->needPlayerLevel(world);
    });
    const int among = std::min(PICK_AMONG, static_cast<int>(teams.size()));
    const TeamVOPtr& pick = teams[static_cast<size_t>(eng::Random::range(0, among))];
    // The draw is used up here; no other club is picked instead.
    if (StatisticsUtil::isInDegrade(world, statusVO, pick->id)) return;
    addContract(world, statusVO, *pick);
}

void AddTeamInvitationCommand::addContract(const World& world, LeagueStatusVO& statusVO, const TeamVO& t) {
    if (hasOffer(statusVO, t.id)) return;
    std::string next = WorldSimulator::getTeamLeagueIndex(world, t.id, statusVO);
    if (LeagueVOPtr league = world.leagues.getLeagueVOByIndex(next)) {
        if (StatisticsUtil::isInUpgrade(world, statusVO, t.id))
            next = league->upLeagueIndex;
        else if (StatisticsUtil::isInDegrade(world, statusVO, t.id))
            next = league->downLeagueIndex;
    }
    PendingContractVO offer;
    offer.team = t.id;
    offer.contract = ContractGenerator(world, &statusVO).generate(t.id, next);
    // The bonuses go in before the org values are copied, so the ceilings below grow from the
    // raised amounts.
    offer.contract.salary += getExtraSalary(statusVO);
    offer.contract.transterFee += getExtraTransferFee(statusVO);
    offer.orgSalary = offer.contract.salary;
    offer.orgTransferFee = offer.contract.transterFee;
    const float r = eng::Random::range(1.0f, MAX_SALARY_RAISE);
    // With r = 1.125, a salary of 40 gives max(45, 42) = 45, while 8 gives max(9, 10) = 10. The
    // fee has no such minimum room.
    offer.maxSalary = std::max(static_cast<int>(std::ceil(r * static_cast<float>(offer.orgSalary))),
                               offer.orgSalary + MIN_SALARY_ROOM);
    const float rf = eng::Random::range(1.0f, MAX_FEE_RAISE);
    offer.maxTransferFee = static_cast<int>(std::ceil(rf * static_cast<float>(offer.orgTransferFee)));
    statusVO.pendingContracts.push_back(offer);
}

void AddTeamInvitationCommand::addExpectTeam(const World& world, LeagueStatusVO& statusVO, int teamID) {
    // The wish is recorded even when no offer follows.
    statusVO.expectTeams.push_back(teamID);
    if (hasOffer(statusVO, teamID))
        eng::Log::warn("expect team have been in pendingList");
    else if (TeamVOPtr t = world.teams.getTeamVOByID(teamID, &statusVO))
        addContract(world, statusVO, *t);
}

int AddTeamInvitationCommand::getExtraSalary(const LeagueStatusVO& statusVO) {
    // Integer division: level 19 adds 1 here and 9 to the fee.
    return ExpUtil::getLevel(statusVO.exp) / 10;
}

int AddTeamInvitationCommand::getExtraTransferFee(const LeagueStatusVO& statusVO) {
    return ExpUtil::getLevel(statusVO.exp) / 2;
}
