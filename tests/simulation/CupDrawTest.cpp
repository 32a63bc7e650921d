// Which cups a season holds, the group and knockout fixtures with their legs, the bracket after the
// groups, and the calendar between league and cup rounds.

#include "CupFixture.h"
#include "core/career/CookieForLeague.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/CupEncounterUtil.h"

#include <gtest/gtest.h>

using namespace cupfixture;

namespace {

// Keeps the list order and the order within each pair, so a comparison with the result checks the
// sequence of the fixtures and who is named first, not just who meets whom.
std::vector<std::pair<int, int>> pairs(const std::vector<EncounterVO>& list) {
    std::vector<std::pair<int, int>> out;
    for (const EncounterVO& e : list) out.emplace_back(e.team1, e.team2);
    return out;
}

// Turns a calendar year into a season number, so with a start year of 2017 the year 2018 is season
// 2. It changes the career it is given, and initCup has to replace the cups of the year before, or
// old ids would pile up in the result.
std::vector<int> heldCups(LeagueStatusVO& vo, int year) {
    vo.season = year - vo.startYear + 1;
    CupSimulator::initCup(World::loaded(), vo);
    std::vector<int> out;
    for (const CupStatusVO& c : vo.cupStatus) out.push_back(c.cupID);
    return out;
}

}  // namespace

TEST(CupDraw, ACupIsHeldFromItsStartYearEveryIntervalYears) {
    // The second argument is the cup id, which the expected lists below refer to. Cup 1 keeps the
    // default years and is held in each year of the loop, while cup 3 starts in 2030, after the
    // loop ends, and so must not appear.
    CupLayout every = format('D', 1), fourYears = format('D', 2), future = format('D', 3), once = format('D', 4);
    fourYears.startYear = 2018;
    fourYears.interval = 4;
    future.startYear = 2030;
    once.startYear = 2019;
    once.interval = 0;  // held in its start year alone
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(every) + cup(fourYears) + cup(future) + cup(once), 1);
    for (int year = 2017; year <= 2027; ++year) {
        std::vector<int> expected = {1};
        // From 2018 in steps of four, the years inside the loop are 2018, 2022 and 2026. The year
        // 2017 comes before the start and must not count, although it falls in the loop.
        if (year == 2018 || year == 2022 || year == 2026) expected.push_back(2);
        if (year == 2019) expected.push_back(4);
        EXPECT_EQ(heldCups(w.vo(), year), expected) << year;
        for (const CupStatusVO& c : w.vo().cupStatus) {
            EXPECT_EQ(c.round, 1);
            EXPECT_EQ(c.teamsStatus.size(), 16u);
        }
    }
}

TEST(CupDraw, GroupRoundsPairTheMembersInEntryOrder) {
    CupWorld w(clubs(1, 32, "1_1"), league("1_1", 32, 62), cup(format('B')), 1);
    CupStatusVO& c = w.enter(1, ids(1, 32));
    // Group A holds entrants 0, 8, 16 and 24: t0..t3 = clubs 1, 9, 17, 25.
    const int t0 = 1, t1 = 9, t2 = 17, t3 = 25;
    struct Case {
        int round;
        std::vector<std::pair<int, int>> fixtures;
    };
    // Rounds 4 to 6 repeat rounds 1 to 3 with the sides swapped: t0 v t3 in round 1 returns as t3
    // v t0 in round 4. Each member thus meets the other three once in each role, and round 7 is
    // past the group stage and gives no fixtures.
    const Case cases[] = {
        {1, {{t0, t3}, {t1, t2}}},
        {2, {{t1, t0}, {t3, t2}}},
        {3, {{t2, t0}, {t3, t1}}},
        {4, {{t3, t0}, {t2, t1}}},
        {5, {{t0, t1}, {t2, t3}}},
        {6, {{t0, t2}, {t1, t3}}},
        {7, {}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(pairs(CupEncounterUtil::getEncounterVOInGroup(World::loaded(), k.round, c, 0)), k.fixtures)
            << "round " << k.round;
    const std::vector<EncounterVO> round1 = CupEncounterUtil::getEncounterList(World::loaded(), 1, c);
    ASSERT_EQ(round1.size(), 16u);
    for (size_t i = 0; i < round1.size(); ++i) {
        // Eight groups with two matches each give the 16 fixtures, so the integer division maps
        // entries 0 and 1 to group 0, and 14 and 15 to group 7.
        EXPECT_EQ(round1[i].group, static_cast<int>(i / 2)) << "group by group";
        EXPECT_EQ(round1[i].cupID, 1);
        EXPECT_EQ(CupSimulator::getTeamGroup(World::loaded(), round1[i].team2, &c), round1[i].group);
    }
    // Round 5 pairs t2 with t3 in the table above. A club that isn't in the cup, such as 99, gets
    // 0 and not a real opponent.
    EXPECT_EQ(CupEncounterUtil::getOpponentTeam(World::loaded(), t2, 5, c), t3);
    EXPECT_EQ(CupEncounterUtil::getOpponentTeam(World::loaded(), 99, 5, c), 0);
}

TEST(CupDraw, TheBracketPairsEachGroupsFirstWithTheSecondOfTheGroupHalfTheGroupsOn) {
    struct Case {
        char format;
        int teams;
        std::vector<std::pair<const char*, const char*>> ties;  ///< the first knockout round, in list order
    };
    // With eight groups the partner is four groups on, A with E; with four groups it is two on, A
    // with C. The teams of the first half of the groups are named first in each tie, the
    // runners-up included.
    const Case cases[] = {
        {'A',
         32,
         {{"A1", "E2"},
          {"A2", "E1"},
          {"B1", "F2"},
          {"B2", "F1"},
          {"C1", "G2"},
          {"C2", "G1"},
          {"D1", "H2"},
          {"D2", "H1"}}},
        {'C', 16, {{"A1", "C2"}, {"A2", "C1"}, {"B1", "D2"}, {"B2", "D1"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "format " << k.format);
        CupWorld w(clubs(1, k.teams, "1_1"), league("1_1", k.teams, 2 * k.teams - 2), cup(format(k.format)), 1);
        CupStatusVO& c = w.enter(1, ids(1, k.teams));
        const int groups = k.teams / 4;
        // In every group match the side earlier in the entry order wins, so a group's first is its first
        // entrant (club g + 1) and its second the next (club g + 1 + groups).
        for (int r = 1; r <= 3; ++r) {
            // The lower club id wins each match 1-0. Ids follow the entry order, so the finishing
            // order in a group is known in advance and does not rest on a simulated score.
            for (const EncounterVO& e : CupEncounterUtil::getEncounterList(World::loaded(), r, c))
                play(c, e.team1, e.team2, e.team1 < e.team2 ? 1 : 0, e.team1 < e.team2 ? 0 : 1);
            // Each round is closed after its matches are played and before the next is read.
            // Closing the third round fills the bracket that round 4 is then checked against.
            CupSimulator::handleEndOfRound(World::loaded(), c, w.vo());
        }
        // Translates a group place into a club id. With eight groups "E2" is 4 + 1 + 8 = 13, and
        // with four groups "C2" is 2 + 1 + 4 = 7.
        auto club = [groups](const char* name) { return name[0] - 'A' + 1 + (name[1] == '2' ? groups : 0); };
        std::vector<std::pair<int, int>> expected;
        for (auto [home, away] : k.ties) expected.emplace_back(club(home), club(away));
        EXPECT_EQ(pairs(CupEncounterUtil::getEncounterList(World::loaded(), 4, c)), expected);
        EXPECT_EQ(CupSimulator::getTeamOrderInGroupStage(World::loaded(), 1, &c, w.vo()), 1);
        EXPECT_EQ(CupSimulator::getTeamOrderInGroupStage(World::loaded(), 1 + groups, &c, w.vo()), 2);
        // The fourth entrant of group A, club 25 with eight groups or 13 with four, loses all
        // three matches and so must finish fourth.
        EXPECT_EQ(CupSimulator::getTeamOrderInGroupStage(World::loaded(), 1 + 3 * groups, &c, w.vo()), 4);
    }
}

TEST(CupDraw, TwoLeggedTiesSwapVenuesAndTheFinalIsOneMatch) {
    CupWorld w(clubs(1, 32, "1_1"), league("1_1", 32, 62), cup(format('B')) + cup(format('A', 2)), 1);
    w.enter(1, ids(1, 32));
    w.enter(2, ids(1, 32));
    // Both cups are looked up by id once the second has been entered, instead of keeping the
    // reference from the first call, because adding to a container can move its elements.
    CupStatusVO& b = *CupSimulator::getCupStatusVO(1, w.vo());
    const CupStatusVO& a = *CupSimulator::getCupStatusVO(2, w.vo());
    // The second value ties opponents together: 5 and 7 share 0, and 9 and 3 share 1. Pairing
    // neighbours in the list would wrongly give 5 v 9. Within a tie, the team listed earlier comes
    // first in the first leg.
    b.knokoutTeams16 = {{5, 0, false}, {9, 1, false}, {7, 0, false}, {3, 1, false}};
    b.knokoutTeams1 = {{9, 0, false}, {5, 0, false}};
    EXPECT_EQ(pairs(CupEncounterUtil::getEncounterList(World::loaded(), 7, b)),
              (std::vector<std::pair<int, int>>{{5, 7}, {9, 3}}));
    EXPECT_EQ(pairs(CupEncounterUtil::getEncounterList(World::loaded(), 8, b)),
              (std::vector<std::pair<int, int>>{{7, 5}, {3, 9}}));
    EXPECT_EQ(pairs(CupEncounterUtil::getEncounterList(World::loaded(), 13, b)),
              (std::vector<std::pair<int, int>>{{9, 5}}));
    EXPECT_TRUE(CupEncounterUtil::getEncounterList(World::loaded(), 14, b).empty());
    struct Case {
        const CupStatusVO* cup;
        int round;
        bool first, second;
    };
    // Cup 1 plays six group rounds, then legs in twos from round 7, and its final in round 13
    // counts as a first round with no second. Cup 2 has three group rounds and single matches
    // after them, so its knockout rounds checked here are first rounds too.
    const Case cases[] = {{&b, 6, false, false}, {&b, 7, true, false},  {&b, 8, false, true},
                          {&b, 11, true, false}, {&b, 12, false, true}, {&b, 13, true, false},
                          {&a, 3, false, false}, {&a, 4, true, false},  {&a, 8, true, false}};
    for (const Case& k : cases) {
        EXPECT_EQ(CupSimulator::isFirstRoundInKnouts(World::loaded(), k.round, k.cup), k.first)
            << k.cup->cupID << " round " << k.round;
        EXPECT_EQ(CupSimulator::isSecondRoundInKnouts(World::loaded(), k.round, k.cup), k.second)
            << k.cup->cupID << " round " << k.round;
    }
}

TEST(CupDraw, AFinalistsNextMatchInTheThirdPlaceRoundIsTheFinal) {
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('C')), 1);
    CupStatusVO& c = w.enter(1, ids(1, 16));
    // The bracket is written by hand: 3 and 4 meet in round 6, and 1 and 2 wait for the final.
    // Club 2 has no match in the round the cup stands in, so the search must look further on
    // before it gives up.
    c.round = 6;
    c.knokoutTeams2 = {{3, 0, false}, {4, 0, false}};
    c.knokoutTeams1 = {{1, 0, false}, {2, 0, false}};
    auto next = [&](int team) {
        auto e = CupEncounterUtil::getNextEncounter(World::loaded(), team, c);
        return e ? std::make_pair(e->team1, e->team2) : std::make_pair(0, 0);
    };
    EXPECT_EQ(next(2), std::make_pair(1, 2));
    EXPECT_EQ(next(4), std::make_pair(3, 4));
    EXPECT_EQ(next(5), std::make_pair(0, 0));
    // Having no match in the current round doesn't end the cup for club 2, because the final is
    // still ahead. Club 5 is in neither remaining pair and is finished.
    EXPECT_FALSE(CupSimulator::isCupEndForTeam(World::loaded(), *CookieForLeague::currentLeagueData(), 2, 1));
    EXPECT_TRUE(CupSimulator::isCupEndForTeam(World::loaded(), *CookieForLeague::currentLeagueData(), 5, 1));
}

TEST(CupDraw, ACupRoundIsDueOnItsLeagueRoundOnlyWhileTheCupStandsThere) {
    CupLayout d = format('D');
    // The position in the text is the cup round and the number is the league round. The map is
    // keyed by league round, so 5 can hold one cup round and keeps 3.
    d.rounds = "3|5|5|9|11|13";  // two cup rounds named on league round 5: the later counts
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(d), 4);
    CupStatusVO& c = w.enter(1, ids(1, 16));
    const CupVO& conf = *c.info(World::loaded());
    EXPECT_EQ(CupSimulator::getLeagueToCupRounds(conf), (std::map<int, int>{{3, 1}, {5, 3}, {9, 4}, {11, 5}, {13, 6}}));
    EXPECT_EQ(CupSimulator::getCupRoundByLeagueRound(4, conf), 0);
    EXPECT_EQ(CupSimulator::getCupRoundByLeagueRound(5, conf), 3);
    // Asking the other way still finds league round 5 for cup round 2, although the map above
    // dropped that entry. Cup round 7 is past the six listed and gives 0.
    EXPECT_EQ(CupSimulator::getLeagueRoundByCupRound(2, conf), 5);
    EXPECT_EQ(CupSimulator::getLeagueRoundByCupRound(7, conf), 0);
    EXPECT_TRUE(CupSimulator::isRoundDue(World::loaded(), c, 3));
    EXPECT_FALSE(CupSimulator::isRoundDue(World::loaded(), c, 5)) << "the cup stands in round 1, not 3";
    // Comparing addresses shows that the result is the career's own cup entry and not a copy, so a
    // change made through it reaches the career.
    EXPECT_EQ(CupEncounterUtil::getNextCup(World::loaded(), *CookieForLeague::currentLeagueData(), 3), &c);
    EXPECT_EQ(CupEncounterUtil::getNextCup(World::loaded(), *CookieForLeague::currentLeagueData(), 5), nullptr);
    EXPECT_EQ(CupSimulator::getMyNextCupsLeagueRound(World::loaded(), *CookieForLeague::currentLeagueData()), 3);
    c.round = 3;
    EXPECT_TRUE(CupSimulator::isRoundDue(World::loaded(), c, 5));
    EXPECT_FALSE(CupSimulator::isRoundDue(World::loaded(), c, 3)) << "behind the cup";
}

TEST(CupDraw, TheUsersFixtureOnALeagueRoundIsHisClubsCupTieThenHisCountrysThenTheLeague) {
    std::string nations, teams;
    for (int i = 0; i < 16; ++i) {
        nations += nation(10000 + i, 1);
        teams += nationalTeam(10000 + i, 70);
    }
    CupLayout club = format('D', 1), national = format('D', 2);
    // Both calendars name league round 2 so that the two cups collide there. Their second rounds
    // differ, 4 for the club cup and 3 for the national one, which lets the checks below move one
    // cup on at a time.
    club.rounds = "2|4|6|8|10|12";
    national.national = true;
    national.rounds = "2|3|6|8|10|12";
    CupWorld w(clubs(1, 16, "1_1") + teams, league("1_1", 16, 30), cup(club) + cup(national), 1, nations);
    w.vo().myNationalTeam = 10000;
    w.enter(1, ids(1, 16));
    w.enter(2, ids(10000, 16));
    // Reduces the answer to one number: the cup id for a cup tie, 0 for a league match and -1 when
    // there is no fixture.
    auto fixture = [&](int round, bool national) {
        auto e = AllEncounterUtil::getEncounterVO(World::loaded(), *CookieForLeague::currentLeagueData(), 1, round,
                                                  "1_1", national);
        return e ? (e->isCup() ? e->cupID : 0) : -1;
    };
    auto side = [&](int round) {
        return AllEncounterUtil::getEncounterVO(World::loaded(), w.vo(), 1, round, "1_1", true)
            ->myTeam(World::loaded(), w.vo());
    };
    EXPECT_EQ(fixture(2, true), 1) << "his club's cup tie comes first";
    EXPECT_EQ(side(2), 1);
    // In its second round the club cup is due on league round 4, so it no longer claims round 2
    // and the national cup's tie shows.
    w.vo().cupStatus[0].round = 2;
    EXPECT_EQ(fixture(2, true), 2) << "then his national team's";
    EXPECT_EQ(side(2), 10000) << "his side there";
    EncounterVO elsewhere;
    elsewhere.cupID = 99;
    EXPECT_EQ(elsewhere.myTeam(World::loaded(), w.vo()), 0) << "no side in a cup the career does not hold";
    EXPECT_EQ(fixture(2, false), 0) << "without asking for the national team: the league";
    // Now both cups have moved past league round 2, which falls back to the league match. The
    // national cup's second round is due on league round 3 instead.
    w.vo().cupStatus[1].round = 2;
    EXPECT_EQ(fixture(2, true), 0);
    EXPECT_EQ(fixture(3, true), 2);
}
