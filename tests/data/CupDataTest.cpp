// The shipped cups: formats, entry rules that always fill a cup, round plans
// that fit the seasons, and zones that hold enough national teams.
#include "engine/core/Log.h"

#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/NationConfProxy.h"
#include "core/data/TeamsConfigProxy.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>

namespace {

/** The four cup formats: teams, two legs, third-place match. */
char format(const CupVO& c) {
    if (c.maxTeams == 32 && !c.homeAwayRound && c.have3rdMatch) return 'A';
    if (c.maxTeams == 32 && c.homeAwayRound && !c.have3rdMatch) return 'B';
    if (c.maxTeams == 16 && !c.homeAwayRound && c.have3rdMatch) return 'C';
    if (c.maxTeams == 16 && !c.homeAwayRound && !c.have3rdMatch) return 'D';
    return '?';
}

TEST(Cups, LoadWithoutAWarningAndCoverEveryFormat) {
    CupConfProxy::reset();
    eng::Log::Capture cap;
    const auto& cups = CupConfProxy::instance().cupList();
    EXPECT_TRUE(cap.warnings().empty());
    std::set<char> club, national;
    std::set<int> ids;
    for (const CupVOPtr& c : cups) {
        SCOPED_TRACE(c->name);
        EXPECT_TRUE(ids.insert(c->id).second);
        EXPECT_FALSE(c->name.empty());
        EXPECT_NE(format(*c), '?');
        (c->isNationalMatch ? national : club).insert(format(*c));
        EXPECT_GT(c->awardGems, 0);
        EXPECT_TRUE(c->difficulty >= 1 && c->difficulty <= 3);
    }
    std::set<char> all(club);
    all.insert(national.begin(), national.end());
    EXPECT_EQ(all, (std::set<char>{'A', 'B', 'C', 'D'}));
    EXPECT_FALSE(club.empty());
    EXPECT_FALSE(national.empty());
    // The league table marks the places of club cups 6 and 7 with their own icons.
    for (int id : {6, 7}) {
        ASSERT_TRUE(CupConfProxy::instance().getCupVO(id)) << id;
        EXPECT_FALSE(CupConfProxy::instance().getCupVO(id)->isNationalMatch) << id;
    }
}

TEST(Cups, RoundPlansFitTheSeasonAndKeepClubAndCountryApart) {
    const int maxRounds = LeagueConfProxy::instance().maxRounds();
    std::set<int> clubRounds, nationalRounds;
    for (const CupVOPtr& c : CupConfProxy::instance().cupList()) {
        SCOPED_TRACE(c->name);
        ASSERT_EQ(static_cast<int>(c->roundsArr.size()), c->totalRounds());
        for (size_t k = 0; k < c->roundsArr.size(); ++k) {
            EXPECT_TRUE(c->roundsArr[k] >= 1 && c->roundsArr[k] <= maxRounds);
            if (k) {
                EXPECT_LT(c->roundsArr[k - 1], c->roundsArr[k]);
            }
        }
        (c->isNationalMatch ? nationalRounds : clubRounds).insert(c->roundsArr.begin(), c->roundsArr.end());
        // Every cup is first played within the first five seasons of a career that starts in 2017.
        EXPECT_TRUE(c->startYear >= 2017 && c->startYear <= 2021);
        EXPECT_GE(c->intervalYear, 1);
    }
    for (int r : clubRounds)
        EXPECT_FALSE(nationalRounds.count(r)) << "league round " << r << " has club and national cups";
}

TEST(Cups, ClubCupEntriesAlwaysFillTheCup) {
    const LeagueConfProxy& leagues = LeagueConfProxy::instance();
    std::set<std::pair<std::string, int>> taken;  // (league, place): a club plays one club cup a season
    for (const CupVOPtr& c : CupConfProxy::instance().cupList()) {
        if (c->isNationalMatch) {
            EXPECT_TRUE(c->teams.empty());
            continue;
        }
        SCOPED_TRACE(c->name);
        int places = 0, singles = 0;
        for (const CupTeamInfoVO& e : c->teams) {
            LeagueVOPtr l = leagues.getLeagueVOByIndex(e.leagueDex);
            ASSERT_TRUE(l) << e.leagueDex;
            EXPECT_TRUE(e.minOrder >= 1 && e.minOrder <= e.maxOrder && e.maxOrder <= l->teamNum);
            places += e.maxOrder - e.minOrder + 1;
            if (e.minOrder == e.maxOrder) ++singles;
            for (int p = e.minOrder; p <= e.maxOrder; ++p)
                EXPECT_TRUE(taken.insert({e.leagueDex, p}).second)
                    << e.leagueDex << " place " << p << " is in two cups";
        }
        EXPECT_GE(places, c->maxTeams);
        // A surplus is drawn out among single-place entries, never the user's club.
        if (places > c->maxTeams) {
            EXPECT_GE(singles - 1, places - c->maxTeams);
        }
    }
}

TEST(Cups, NationalCupZonesHoldEnoughNationalTeams) {
    std::map<int, int> perZone;
    int all = 0;
    for (const TeamVOPtr& t : TeamsConfigProxy::instance().nationalTeamList()) {
        NationVOPtr n = NationConfProxy::instance().getNationByID(t->nationID);
        ASSERT_TRUE(n);
        ++perZone[n->zone];
        ++all;
    }
    bool worldCup = false;
    for (const CupVOPtr& c : CupConfProxy::instance().cupList()) {
        if (!c->isNationalMatch) continue;
        SCOPED_TRACE(c->name);
        if (c->zone == 0) {
            worldCup = true;
            EXPECT_GE(all, c->maxTeams);
            EXPECT_EQ(c->maxTeams, 32);  // the 2018 edition takes its 32 fixed entrants
        } else {
            EXPECT_GE(perZone[c->zone], c->maxTeams);
        }
    }
    EXPECT_TRUE(worldCup);
}

}  // namespace
