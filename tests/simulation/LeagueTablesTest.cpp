// Table order, places, promotion and relegation zones, and the scorer and assist tables.

#include "WorldFixture.h"
#include "core/career/CookieForLeague.h"
#include "simulation/StatisticsUtil.h"

#include <gtest/gtest.h>

using namespace worldfixture;

namespace {

// Writes wins, goals and player counters straight into the club records of a small world and
// checks what StatisticsUtil derives from them: table order, places, zones, and scorer and assist
// rows. Each SmallWorld makes its record the current career, so a change made through rec shows in
// the next query. Sorted tables are held as copies, and a test can hand one back to a query in
// place of a fresh sort.
TeamStatusVO& rec(SmallWorld& w, const std::string& league, int id) {
    for (TeamStatusVO& t : *w.record->teamsStatus.find(league))
        if (t.id == id) return t;
    throw std::logic_error("no team");
}

// Points follow as three for a win and one for a draw, so 9 wins and 2 draws make 29. Other fields
// keep the values they had.
void set(TeamStatusVO& t, int win, int draw, int goals, int beGoals) {
    t.win = win;
    t.draw = draw;
    t.goals = goals;
    t.beGoals = beGoals;
}

std::vector<int> tableIds(const std::vector<TeamStatusVO>& teams) {
    std::vector<int> out;
    for (const auto& t : teams) out.push_back(t.id);
    return out;
}

}  // namespace

TEST(LeagueTables, PointsBeforeGoalDifferenceAndTheUsersClubFirstAmongEquals) {
    SmallWorld w(clubs(1, 4, "1_1"), league("1_1", 4, 6), 3);
    set(rec(w, "1_1", 1), 9, 2, 20, 25);   // 29 pts, -5 ... below
    set(rec(w, "1_1", 2), 10, 0, 10, 15);  // 30 pts, -5
    set(rec(w, "1_1", 4), 13, 1, 30, 18);  // 40 pts, +12
    set(rec(w, "1_1", 3), 13, 1, 22, 10);  // 40 pts, +12, the user's
    rec(w, "1_1", 1).goals = 65;           // 29 pts, +40
    // Clubs 3 and 4 are level on points and difference. Club 4 has scored more, 30 against 22, yet
    // the user's club 3 goes first. Club 2 with 30 points stays ahead of club 1 with 29, whose
    // difference of +40 does not help it.
    EXPECT_EQ(tableIds(StatisticsUtil::getSortedTeams(*CookieForLeague::currentLeagueData(), "1_1")),
              (std::vector<int>{3, 4, 2, 1}));
    EXPECT_EQ(StatisticsUtil::teamOrder(*CookieForLeague::currentLeagueData()), 1);
    EXPECT_EQ(StatisticsUtil::getTeamOrder(World::loaded(), *CookieForLeague::currentLeagueData(), 2), 3);
    EXPECT_EQ(StatisticsUtil::getTeamOrder(World::loaded(), *CookieForLeague::currentLeagueData(), 99), 1)
        << "absent: 1 as the rule stands";
    auto sorted = StatisticsUtil::getSortedTeams(*CookieForLeague::currentLeagueData(), "1_1");
    // With a sorted list passed in, places are read from that list; they count from 1, so the last
    // of four clubs is 4.
    EXPECT_EQ(StatisticsUtil::getTeamOrder(World::loaded(), *CookieForLeague::currentLeagueData(), 1, &sorted), 4);
    // The results set above play no part in this order: club 1 is last on points but first here.
    EXPECT_EQ(tableIds(StatisticsUtil::getSortedTeamsByAbility(World::loaded(), *CookieForLeague::currentLeagueData(),
                                                               "1_1")),
              (std::vector<int>{1, 2, 3, 4}));
}

TEST(LeagueTables, ZonesOfAMiddleLeagueAndNoneAboveTheTop) {
    // The last two numbers of each league are how many clubs go up and how many go down: none and
    // 2 for the top league, 2 and 3 for the middle one, 3 and none for the bottom one.
    SmallWorld w(clubs(1, 4, "1_1") + clubs(101, 18, "1_2") + clubs(201, 4, "1_3"),
                 league("1_1", 4, 6, 2, "", "1_2", 0, 2) + league("1_2", 18, 34, 2, "1_1", "1_3", 2, 3) +
                     league("1_3", 4, 6, 2, "1_2", "", 3, 0),
                 101);
    // Table order 101 (most points) .. 118.
    for (int i = 0; i < 18; ++i) rec(w, "1_2", 101 + i).win = 18 - i;
    auto table = StatisticsUtil::getSortedTeams(*CookieForLeague::currentLeagueData(), "1_2");
    for (int place = 1; place <= 18; ++place) {
        const int id = table[static_cast<size_t>(place - 1)].id;
        EXPECT_EQ(StatisticsUtil::isInUpgrade(World::loaded(), *CookieForLeague::currentLeagueData(), id, &table),
                  place <= 2)
            << place;
        // Three of 18 clubs go down, so the zone starts at place 18 - 3 + 1 = 16.
        EXPECT_EQ(StatisticsUtil::isInDegrade(World::loaded(), *CookieForLeague::currentLeagueData(), id, &table),
                  place >= 16)
            << place;
    }
    for (int id : {1, 2})
        EXPECT_FALSE(StatisticsUtil::isInUpgrade(World::loaded(), *CookieForLeague::currentLeagueData(), id))
            << "the top league promotes nobody";
    // Two of four clubs go down, which covers places 3 and 4. No results are set in this league,
    // and club 4 still falls in that zone.
    EXPECT_TRUE(StatisticsUtil::isInDegrade(World::loaded(), *CookieForLeague::currentLeagueData(), 4));
    for (int id : {203, 204})
        EXPECT_FALSE(StatisticsUtil::isInDegrade(World::loaded(), *CookieForLeague::currentLeagueData(), id))
            << "the bottom league relegates nobody";
    // Copies every row but the last, which is club 118. It would be in the relegation zone if the
    // full table were used.
    std::vector<TeamStatusVO> without118(table.begin(), table.end() - 1);
    EXPECT_FALSE(StatisticsUtil::isInDegrade(World::loaded(), *CookieForLeague::currentLeagueData(), 118, &without118))
        << "a team missing from the list is in no zone";
    EXPECT_FALSE(StatisticsUtil::isInUpgrade(World::loaded(), *CookieForLeague::currentLeagueData(), 9999));
}

TEST(LeagueTables, ScorerAndAssistTablesWithTheUsersRow) {
    SmallWorld w(team(1, "1_1", 80, 1, "Ava|Bex", "Cal|Dov|Eli") + team(2, "1_1", 70, 2, "Fay|Gus|Hal", "Ivo|Jem"),
                 league("1_1", 2, 2), 1);
    w.record->myPlayerName = "Me";
    rec(w, "1_1", 1).aiPlayerAssits = {1, 2, 3};
    rec(w, "1_1", 2).aiPlayerAssits = {4, 5, 6};  // a third entry past the two midfielders: no row
    auto assists = StatisticsUtil::getTopAssister(World::loaded(), *CookieForLeague::currentLeagueData(), "1_1", true);
    // Three midfielders of club 1 and two of club 2 make five rows. Jem leads with 5; the 6 behind
    // him has no name to go with it.
    ASSERT_EQ(assists.size(), 5u);
    EXPECT_EQ(assists[0].name, "Jem");
    // -1 means the user has no row in the table, here because he has no assist.
    EXPECT_EQ(StatisticsUtil::assistOrder(World::loaded(), *CookieForLeague::currentLeagueData()), -1);

    // No league goal: no user row.
    rec(w, "1_1", 2).aiPlayerGoals = {9, 0, 1};
    EXPECT_EQ(StatisticsUtil::scorerOrder(World::loaded(), *CookieForLeague::currentLeagueData()), -1);
    EXPECT_FALSE(StatisticsUtil::isTopScorer(World::loaded(), *CookieForLeague::currentLeagueData()));
    EXPECT_FALSE(StatisticsUtil::isTopScorerInTeam(*CookieForLeague::currentLeagueData()));
    EXPECT_EQ(StatisticsUtil::getTopScores(World::loaded(), *CookieForLeague::currentLeagueData(), "1_1", true).size(),
              2u)
        << "a count of 0 lists no row";

    // Nine goals, level with another club's Fay: the user's row first, a shared lead counts.
    RoundRecords r;
    r.playerGoals = 9;
    // The user's goals are counted from his round records, not from his club's aiPlayerGoals.
    w.record->records.push_back(r);
    auto scorers = StatisticsUtil::getTopScores(World::loaded(), *CookieForLeague::currentLeagueData(), "1_1", true);
    ASSERT_EQ(scorers.size(), 3u);
    EXPECT_TRUE(scorers[0].isPlayer);
    EXPECT_EQ(scorers[0].name, "Me");
    EXPECT_EQ(scorers[1].name, "Fay");
    EXPECT_EQ(StatisticsUtil::scorerOrder(World::loaded(), *CookieForLeague::currentLeagueData()), 1);
    EXPECT_TRUE(StatisticsUtil::isTopScorer(World::loaded(), *CookieForLeague::currentLeagueData()));
    EXPECT_TRUE(StatisticsUtil::isTopScorerInTeam(*CookieForLeague::currentLeagueData()));
    // Ava now has nine as well. The two rules differ on a tie: a shared lead is enough in the
    // league, but within his own club the user must be strictly ahead.
    rec(w, "1_1", 1).aiPlayerGoals = {9, 0};
    EXPECT_FALSE(StatisticsUtil::isTopScorerInTeam(*CookieForLeague::currentLeagueData()))
        << "a club mate level with him";
    // A league the record does not know gives an empty table, not an error.
    EXPECT_TRUE(
        StatisticsUtil::getTopScores(World::loaded(), *CookieForLeague::currentLeagueData(), "9_9", true).empty());
}
