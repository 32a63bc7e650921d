#include "core/career/LeagueStatusVO.h"

int LeagueStatusVO::playerGoals() const {
    int n = 0;
    for (const auto& r : records) n += r.playerGoals;
    return n;
}

int LeagueStatusVO::playerAssists() const {
    int n = 0;
    for (const auto& r : records) n += r.assist;
    return n;
}

TeamStatusVO* LeagueStatusVO::myTeamStatus() {
    return const_cast<TeamStatusVO*>(static_cast<const LeagueStatusVO*>(this)->myTeamStatus());
}

const TeamStatusVO* LeagueStatusVO::myTeamStatus() const {
    const auto* teams = teamsStatus.find(myLeagueIndex);
    if (!teams) return nullptr;
    for (const auto& t : *teams)
        if (t.id == myTeam) return &t;
    return nullptr;
}

std::vector<BoughtItemVO*> LeagueStatusVO::usingItems() {
    std::vector<BoughtItemVO*> out;
    for (int id : _usingItemIDs)
        for (auto& b : boughtItems)
            if (b.itemID == id) {
                out.push_back(&b);
                break;
            }
    return out;
}
