// Who enters a cup (club cups by table places, national cups by a noisy ranking with the user's national
// team forced in) and how the draw deals the groups.

#include "engine/core/Random.h"

#include "CupFixture.h"
#include "career/CareerSeason.h"
#include "career/ContractGenerator.h"
#include "debug/WorldChecker.h"
#include "matchday/ui/RoundFollowUps.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace cupfixture;

namespace {

// The ids come out in entry order, which the draw and the replacement checks depend on, so the
// result must not be sorted before it is compared.
std::vector<int> entrants(const CupStatusVO& cup) {
    std::vector<int> out;
    for (const TeamStatusVO& t : cup.teamsStatus) out.push_back(t.id);
    return out;
}

/** A new cup of that id in the season, filled by the rule under test. */
CupStatusVO& newCup(LeagueStatusVO& vo, int cupID) {
    // Clearing first leaves this cup as the one entry in the career. It has an id but no teams
    // yet; the setTeamsFor functions fill it, and a later call here ends the life of the entry
    // returned before.
    vo.cupStatus.clear();
    vo.cupStatus.push_back(CupStatusVO{});
    vo.cupStatus.back().cupID = cupID;
    return vo.cupStatus.back();
}

/** Zone 1: nations 10000..10019, zone 2: 10020..10039; abilities fall with the id within a zone from 80,
 *  except 10019, which is far weaker than all. */
std::string twoZones(std::string& nations) {
    // Returns the teams and appends the nations to the argument, so the call must come before the
    // nations are handed to a world. Abilities run from 80 to 62 for 10000 to 10018, with 10019 at
    // 30, and from 80 to 61 in zone 2.
    std::string teams;
    for (int i = 0; i < 40; ++i) {
        const int id = 10000 + i;
        nations += nation(id, i < 20 ? 1 : 2);
        teams += nationalTeam(id, id == 10019 ? 30.0f : 80.0f - static_cast<float>(i % 20));
    }
    return teams;
}

}  // namespace

TEST(CupEntrants, AClubCupTakesTheStrongestInTheFirstSeasonAndTheTableLater) {
    // Abilities are not in id order: club i has 50 + (7 i mod 20).
    std::string teams;
    // Since 7 and 20 share no factor, the twenty clubs get twenty different abilities from 50 to
    // 69. There are no ties, so the expected order is unambiguous.
    for (int id = 1; id <= 20; ++id) teams += team(id, "1_1", 50.0f + static_cast<float>(id * 7 % 20), id);
    CupLayout d = format('D');
    // Each rule names a league and a range of places: places 1 to 4 and then 5 to 16 add up to the
    // cup's 16 entrants, so nobody has to be drawn out.
    d.teams = "1_1#1_4|1_1#5_16";
    CupWorld w(teams, league("1_1", 20, 38), cup(d), 1);
    std::vector<int> byAbility = ids(1, 20);
    std::sort(byAbility.begin(), byAbility.end(), [](int a, int b) { return a * 7 % 20 > b * 7 % 20; });
    CupSimulator::initCup(World::loaded(), w.vo());
    ASSERT_EQ(w.vo().cupStatus.size(), 1u);
    std::vector<int> first = entrants(w.vo().cupStatus[0]);
    // In the first season strength decides. The first four are clubs 17, 14, 11 and 8, whose
    // remainders are 19, 18, 17 and 16.
    EXPECT_EQ(std::vector<int>(first.begin(), first.begin() + 4),
              std::vector<int>(byAbility.begin(), byAbility.begin() + 4));

    // A later season: the table puts the clubs in id order, the weakest by ability first among them.
    w.vo().season = 2;
    // Club 1 gets 20 wins and club 20 gets 1, so the table follows the ids. This order differs
    // from the one by ability, which shows which of the two the later season used.
    for (TeamStatusVO& t : *w.vo().teamsStatus.find("1_1")) t.win = 21 - t.id;
    CupSimulator::initCup(World::loaded(), w.vo());
    first = entrants(w.vo().cupStatus[0]);
    EXPECT_EQ(std::vector<int>(first.begin(), first.begin() + 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(first.size(), 16u);
}

TEST(CupEntrants, ASurplusIsDrawnOutAmongSinglePlacesButNeverTheUsersClub) {
    struct Case {
        const char* name;
        const char* rules;
        size_t entrants;
        std::set<int> removable;  ///< the clubs (places) that may go; every other place stays
        bool error;
    };
    // In the first case 14 + 4 = 18 places meet 16 slots. Two must go, and with the user's club 15
    // spared they come from 16, 17 and 18. In the second case just place 18 stands alone in its
    // rule, so one entrant too many remains and a warning is logged.
    const Case cases[] = {
        {"a surplus of two, the user's club 15 on a single place",
         "1_1#1_14|1_1#15_15|1_1#16_16|1_1#17_17|1_1#18_18",
         16,
         {16, 17, 18},
         false},
        {"a surplus larger than the single places", "1_1#1_17|1_1#18_18", 17, {18}, true},
        {"no surplus", "1_1#1_16", 16, {}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CupLayout d = format('D');
        d.teams = k.rules;
        CupWorld w(clubs(1, 20, "1_1"), league("1_1", 20, 38), cup(d), 15);
        std::map<int, int> kept;
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            eng::Random::seed(seed);
            // A new capture for each seed ties the warning to this one draw, so a warning from an
            // earlier seed can't satisfy the check.
            eng::Log::Capture log;
            CupStatusVO& c = newCup(w.vo(), 1);
            InitTeamsForCup::setTeamsForLeague(World::loaded(), w.vo(), 1);
            EXPECT_EQ(c.teamsStatus.size(), k.entrants);
            EXPECT_EQ(log.hasWarning("cup error"), k.error);
            for (int club : entrants(c)) ++kept[club];
        }
        for (int club = 1; club <= 18; ++club) {
            // Skips clubs that the case's rules don't name, such as 17 and 18 when there is no
            // surplus. Club 16 in the first case fits both conditions, which is why the check for
            // removable clubs comes first below.
            const bool rule = k.removable.count(club) || club <= static_cast<int>(k.entrants);
            if (!rule) continue;
            // A removable club must be missing from at least one of the 20 draws, while the others
            // must be in all 20. The single place 18 of the second case goes each time, which also
            // meets the first condition.
            if (k.removable.count(club))
                EXPECT_LT(kept[club], 20) << "club " << club << " is drawn out sometimes";
            else
                EXPECT_EQ(kept[club], 20) << "club " << club << " always plays";
        }
    }
}

TEST(CupEntrants, TheUsersNationalTeamIsForcedIntoHisZonesCupAndTheWorldCup) {
    std::string nations;
    const std::string teams = clubs(1, 10, "1_1") + twoZones(nations);
    CupLayout world = format('A', 1), zone2 = format('D', 2), zone1 = format('D', 3);
    world.national = zone2.national = zone1.national = true;
    zone2.zone = 2;
    zone1.zone = 1;
    struct Case {
        const char* name;
        int cupID, myNation, myNational;
        bool in;
        std::optional<int> replacedZone;  ///< the zone of the team he replaced; none: any zone
        bool replaces;
    };
    // At ability 30 the user's team 10019 can't earn a place by ranking, so its presence shows
    // that it was forced in. Team 10000, at 80, gets in by itself and must not push anyone out.
    const Case cases[] = {
        {"a continental cup outside his zone", 2, 10019, 10019, false, 1, false},
        {"his zone's cup", 3, 10019, 10019, true, 1, true},
        {"the world cup", 1, 10019, 10019, true, 1, true},
        {"already ranked", 1, 10000, 10000, true, 1, false},
        {"a nation without a zone: not a zone's cup", 3, 99999, 10019, false, 1, false},
        {"a nation without a zone: the world cup, in place of the weakest of all", 1, 99999, 10019, true, std::nullopt,
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CupWorld w(teams, league("1_1", 10, 18), cup(world) + cup(zone2) + cup(zone1), 1, nations);
        w.vo().myNation = k.myNation;
        w.vo().myNationalTeam = k.myNational;
        newCup(w.vo(), k.cupID);
        // The same seed is set before both calls, so both rank the teams with the same random
        // bonus. The two lists can then differ just by what the last argument changes, the forced
        // entry.
        eng::Random::seed(7);
        const std::vector<int> ranked =
            entrants(*InitTeamsForCup::setTeamsForNational(World::loaded(), w.vo(), k.cupID, false));
        eng::Random::seed(7);
        // This call refills the same cup entry. The earlier ranking survives because entrants
        // copied the ids out before.
        CupStatusVO& c = *InitTeamsForCup::setTeamsForNational(World::loaded(), w.vo(), k.cupID, true);
        const std::vector<int> after = entrants(c);
        EXPECT_EQ(std::count(after.begin(), after.end(), k.myNational), k.in ? 1 : 0);
        ASSERT_EQ(after.size(), ranked.size());
        if (!k.replaces) {
            EXPECT_EQ(c.replacedNationalTeam, 0);
            EXPECT_EQ(after, ranked);
            continue;
        }
        // He takes the replaced team's place in the entry order; it was the weakest of its pool.
        const auto at = std::find(ranked.begin(), ranked.end(), c.replacedNationalTeam);
        ASSERT_NE(at, ranked.end());
        EXPECT_EQ(after[static_cast<size_t>(at - ranked.begin())], k.myNational);
        const int replacedZone = c.replacedNationalTeam < 10020 ? 1 : 2;
        for (int t : ranked) {
            const int zone = t < 10020 ? 1 : 2;
            // With a zone given, the replaced team is compared with the entrants of that zone;
            // without one, with all of them. No entrant in that pool may be weaker than the team
            // that had to leave.
            if (!k.replacedZone || zone == *k.replacedZone) {
                EXPECT_GE(TeamsConfigProxy::instance().getTeamVOByID(t, nullptr)->ability,
                          TeamsConfigProxy::instance().getTeamVOByID(c.replacedNationalTeam, nullptr)->ability)
                    << t;
            }
        }
        if (k.replacedZone) {
            EXPECT_EQ(replacedZone, *k.replacedZone);
        }
    }
}

TEST(CupEntrants, TheNationalRankingNeverPutsATeamAboveOneMoreThanNinePointsStronger) {
    std::string nations, teams;
    std::map<int, float> ability;
    for (int i = 0; i < 24; ++i) {
        nations += nation(10000 + i, 1);
        // Neighbours are 2 points apart, from 50 to 96, so the random bonus can reorder near teams
        // but not distant ones. A team may stand above one that is 8 points stronger, but not
        // above one that is 10 points stronger.
        ability[10000 + i] = 50.0f + 2.0f * static_cast<float>(i);
        teams += nationalTeam(10000 + i, ability[10000 + i]);
    }
    CupLayout c = format('D');
    c.national = true;
    c.zone = 1;
    CupWorld w(clubs(1, 10, "1_1") + teams, league("1_1", 10, 18), cup(c), 1, nations);
    std::set<std::vector<int>> orders;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        eng::Random::seed(seed);
        newCup(w.vo(), 1);
        const std::vector<int> in = entrants(*InitTeamsForCup::setTeamsForNational(World::loaded(), w.vo(), 1, true));
        ASSERT_EQ(in.size(), 16u);
        orders.insert(in);
        for (size_t i = 0; i < in.size(); ++i)
            for (size_t j = i + 1; j < in.size(); ++j)
                EXPECT_LE(ability[in[j]] - ability[in[i]], 9.0f) << in[i] << " ranked above " << in[j];
        // The same limit holds at the cut. A team among the eight left out may not be more than 9
        // points stronger than any entrant, or the bonus would have counted for too much.
        for (const auto& [team, a] : ability)
            if (std::find(in.begin(), in.end(), team) == in.end()) {
                for (int e : in) EXPECT_LE(a - ability[e], 9.0f) << team << " left out for " << e;
            }
    }
    // Without this check a ranking that ignored the seed would pass the limits above. The set
    // holds each distinct order once, so more than 10 of the 60 draws must differ.
    EXPECT_GT(orders.size(), 10u) << "the bonus reshuffles the ranking from seed to seed";
}

TEST(CupEntrants, TheDrawDealsSeedsFirstInNationalCupsAndEveryoneInTurnInClubCups) {
    std::string nations, teams;
    for (int i = 0; i < 32; ++i) {
        nations += nation(10000 + i, 1);
        // The three strong teams stand at entry positions 1, 3 and 4, with weak ones between them.
        // Dealing by plain entry order would therefore give different groups from dealing the
        // seeds first.
        teams += nationalTeam(10000 + i, i == 1 ? 95.0f : i == 3 ? 92.0f : i == 4 ? 90.0f : 50.0f);
    }
    CupLayout n = format('A', 1);
    n.national = true;
    CupWorld w(clubs(1, 16, "1_1") + teams, league("1_1", 16, 30), cup(n) + cup(format('D', 2)), 1, nations);
    CupStatusVO& national = w.enter(1, ids(10000, 32));
    InitTeamsForCup::setTeamGroupForGroupStage(World::loaded(), national, w.vo(), true);
    EXPECT_EQ(CupSimulator::getTeamGroupName(World::loaded(), 10001, &national), "A");
    EXPECT_EQ(CupSimulator::getTeamGroupName(World::loaded(), 10003, &national), "B");
    EXPECT_EQ(CupSimulator::getTeamGroupName(World::loaded(), 10004, &national), "C");
    // The seeds take A, B and C, and the deal carries on from there instead of starting again at
    // A. The remaining teams follow in entry order, so 10000 lands in D and 10002 in E.
    EXPECT_EQ(CupSimulator::getTeamGroupName(World::loaded(), 10000, &national), "D")
        << "the first team that is no seed";
    EXPECT_EQ(CupSimulator::getTeamGroupName(World::loaded(), 10002, &national), "E");
    for (int g = 0; g < 8; ++g) EXPECT_EQ(CupSimulator::getTeamsOfGroup(World::loaded(), g, &national).size(), 4u) << g;

    // Club 1 is as strong as a seed, but a club cup deals the entry order in turn.
    CupStatusVO& club = w.enter(2, ids(1, 16));
    // With four groups, entrant k goes to group k % 4, so clubs 1, 5, 9 and 13 share group 0.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(CupSimulator::getTeamGroup(World::loaded(), k + 1, &club), k % 4) << "entrant " << k;
    // A club outside the cup gets -1 as its group number and an empty group name. The number must
    // be checked before it is used as an index, because 0 is the real first group.
    EXPECT_EQ(CupSimulator::getTeamGroup(World::loaded(), 99, &club), -1);
    EXPECT_EQ(CupSimulator::getTeamGroupName(World::loaded(), 99, &club), "");
}

TEST(CupEntrants, The2018WorldCupPlaysItsFixedGroups) {
    std::string nations, teams;
    for (int i = 0; i < 32; ++i) {
        nations += nation(10000 + i, 1 + i % 2);
        // The last argument sets the fixed group, four teams to each: 10000 to 10003 get group 1
        // and 10028 to 10031 get group 8. The user's team 10032 is made without one and can enter
        // just by replacing another.
        teams += nationalTeam(10000 + i, 60.0f + static_cast<float>(i), 1 + i / 4);
    }
    nations += nation(10032, 1);
    teams += nationalTeam(10032, 20.0f);  // the user's, in no fixed group
    CupLayout wc = format('A', 4);
    wc.national = true;
    wc.startYear = 2018;
    wc.interval = 4;
    CupWorld w(clubs(1, 10, "1_1") + teams, league("1_1", 10, 18), cup(wc), 1, nations);
    w.vo().season = 2;  // 2018
    w.vo().myNation = 10032;
    w.vo().myNationalTeam = 10032;
    CupSimulator::initCup(World::loaded(), w.vo());
    ASSERT_EQ(w.vo().cupStatus.size(), 1u);
    const CupStatusVO& c = w.vo().cupStatus[0];
    EXPECT_EQ(c.replacedNationalTeam, 10000) << "the weakest of his zone";
    ASSERT_EQ(c.teamsStatus.size(), 32u);
    // The replaced team, 10000, is the weakest of the 32 with a fixed group, yet its place is the
    // first. The entry order of this cup therefore isn't a ranking by strength.
    EXPECT_EQ(c.teamsStatus[0].id, 10032) << "in the replaced team's place";
    for (const TeamStatusVO& t : c.teamsStatus) {
        // The user's team takes over group 1 from the team it replaced. The config counts groups
        // from 1 and getTeamGroup from 0, hence the subtraction.
        const int fixed = t.id == 10032 ? 1 : TeamsConfigProxy::instance().getTeamVOByID(t.id, nullptr)->group2018;
        EXPECT_EQ(CupSimulator::getTeamGroup(World::loaded(), t.id, &c), fixed - 1) << t.id;
    }
}

TEST(CupEntrants, TheSeasonChangeDrawsTheNewCupsFromTheFinishedTables) {
    CupLayout d = format('D');
    // Two places from the top league and fourteen from the other make 16 entrants. Places 7 and 8
    // are the ones that lead down, so these clubs qualify by a table they are about to leave.
    d.teams = "1_1#7_8|2_1#1_14";
    CupWorld w(
        clubs(1, 8, "1_1") + clubs(11, 10, "1_2") + clubs(21, 14, "2_1"),
        league("1_1", 8, 14, 2, "", "1_2", 0, 2) + league("1_2", 10, 18, 2, "1_1", "", 2, 0) + league("2_1", 14, 26),
        cup(d), 1);
    // Clubs 7 and 8 finish at the foot of the top league and go down; they enter by their places there.
    for (TeamStatusVO& t : *w.vo().teamsStatus.find("1_1")) t.win = 10 - t.id;
    // The league has 14 rounds, so round 15 means that the season is over. The old cup stands at
    // round 7, past its six rounds, and has the same id as the new one, so the round tells the two
    // apart later.
    w.vo().round = 15;
    w.vo().saveSlotID = 1;
    w.vo().cupStatus.push_back(CupStatusVO{});
    w.vo().cupStatus.back().cupID = 1;
    w.vo().cupStatus.back().round = 7;
    PendingContractVO next;
    next.team = 1;
    next.contract = ContractGenerator(World::loaded(), &w.vo()).generate(1, "1_1");
    w.vo().nextContract = next;
    // A full copy is needed because the season change works on the career in place. The checker at
    // the end compares the finished tables in this copy with the cups drawn afterwards.
    const LeagueStatusVO before = w.vo();
    // The season change returns its follow-ups, and they are run before anything is checked.
    runRoundFollowUps(CareerSeason::handleEndOfSeason(World::loaded(), w.vo()));
    ASSERT_EQ(w.vo().season, 2);
    ASSERT_EQ(w.vo().cupStatus.size(), 1u) << "last season's cup is gone";
    const CupStatusVO& c = w.vo().cupStatus[0];
    EXPECT_EQ(c.round, 1);
    // Both clubs now belong to 1_2 but are in the cup through places 7 and 8 of 1_1. That holds
    // just if the draw reads the finished tables; with the new league lists other clubs would fill
    // those places.
    for (int club : {7, 8}) {
        EXPECT_TRUE(CupSimulator::isTeamJoinedCup(club, &c)) << club;
        EXPECT_EQ(WorldSimulator::getTeamLeagueIndex(World::loaded(), club, *CookieForLeague::currentLeagueData()),
                  "1_2")
            << club;
    }
    // An empty list means that the checker has no complaint about the draw. Comparing with an
    // empty vector, rather than testing for emptiness, prints the messages when it fails.
    EXPECT_EQ(WorldChecker::checkCupDraw(before, w.vo()), std::vector<std::string>{});
}
