// The league world's round results, the user's result, and the season change with promotion,
// relegation and the history entry.

#include "engine/testing/Harness.h"

#include "WorldFixture.h"
#include "career/CareerSeason.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "matchday/ui/RoundFollowUps.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/StatisticsUtil.h"
#include "simulation/UpdateLeagueStatusCommand.h"

#include <gtest/gtest.h>

using namespace worldfixture;

namespace {

// Keeps the list's own order, so comparing the result with a literal checks who is in a league and
// also where they stand in its list.
std::vector<int> teamIds(const std::vector<TeamStatusVO>& teams) {
    std::vector<int> out;
    for (const auto& t : teams) out.push_back(t.id);
    return out;
}

/** Top league 1..6, second 11..16, third 21..26, two up and two down between each pair. */
struct ThreeLeagues : ::testing::Test {
    // Six clubs and ten rounds per league, so round 11 means the league is over. Club 10001
    // carries league index "1", which none of the three leagues has; the season change test
    // expects it as the player's national team. The user's club is 13, in the middle league.
    ThreeLeagues()
        : w(clubs(1, 6, "1_1") + clubs(11, 6, "1_2") + clubs(21, 6, "1_3") + team(10001, "1"),
            league("1_1", 6, 10, 2, "", "1_2", 0, 2) + league("1_2", 6, 10, 2, "1_1", "1_3", 2, 2) +
                league("1_3", 6, 10, 2, "1_2", "", 2, 0),
            13) {}
    /** Ranks a league: the ids in table order get falling points. */
    void rank(const std::string& league, std::vector<int> order) {
        // The league must exist in the world, because the result of find is dereferenced
        // unchecked. A club whose id is missing from order keeps the numbers it had.
        for (TeamStatusVO& t : *w.record->teamsStatus.find(league))
            for (size_t i = 0; i < order.size(); ++i)
                if (order[i] == t.id) {
                    // With six ids the first gets 6 wins and the last 1, so no two clubs tie and
                    // the table order is certain.
                    t.win = static_cast<int>(order.size() - i);
                    t.playedRound = t.win;
                    t.goals = t.win;
                    // Gives the clubs round records as well, so that a test can see them emptied
                    // by the season change.
                    t.simpleRoundRecords.resize(static_cast<size_t>(t.win));
                }
    }
    // Members are built in this order and destroyed in reverse: the harness is there before the
    // world is loaded and outlives its teardown.
    eng::test::Harness h;
    SmallWorld w;
};

}  // namespace

TEST(WorldRound, ResultsOfARoundInTheOrderOfTheHomeSides) {
    SmallWorld w(clubs(1, 20, "1_1"), league("1_1", 20, 38), 1);
    EXPECT_TRUE(WorldSimulator::getMatchResults(*CookieForLeague::currentLeagueData(), 1, "1_1").empty());
    // Fills the shared random list with one value and marks it as initialised, so the simulated
    // scores do not depend on a seed.
    QuickSimulateMatchUtil::randomList.assign(300, 0.5f);
    QuickSimulateMatchUtil::randomInited = true;
    w.record->myTeam = 0;  // nobody's fixture is left out
    WorldSimulator::handleRestTeamsResults(World::loaded(), 1, *CookieForLeague::currentLeagueData());
    const auto results = WorldSimulator::getMatchResults(*CookieForLeague::currentLeagueData(), 1, "1_1");
    // Twenty clubs make ten fixtures, one result per pair and not one per club.
    ASSERT_EQ(results.size(), 10u);
    std::vector<int> homes, expected;
    for (const MatchResult& m : results) homes.push_back(m.team1);
    // Rebuilds the expected order from the clubs' own records: walk the league list and keep those
    // whose first record is a home match. at(0) throws if the round left a club without a record.
    for (const TeamStatusVO& t : *w.record->teamsStatus.find("1_1"))
        if (t.simpleRoundRecords.at(0).isHome) expected.push_back(t.id);
    EXPECT_EQ(homes, expected);
    for (const MatchResult& m : results) {
        // Looks the pairing up through the home side, so a result with the right home club but a
        // wrong opponent fails here.
        auto fixture = LeagueEncounterUtil::getEncounterVO(World::loaded(), m.team1, 1, "1_1",
                                                           *CookieForLeague::currentLeagueData());
        ASSERT_TRUE(fixture);
        EXPECT_EQ(fixture->team2, m.team2);
    }
    // The flag is shared by the whole process; left set, it would still vouch for the fixed list
    // in later tests.
    QuickSimulateMatchUtil::randomInited = false;
}

TEST(WorldRound, OneResultForBothSides) {
    SmallWorld w(team(1, "1_1", 70, 1, "A|B|C") + team(2, "1_1"), league("1_1", 2, 2), 1);
    // The match result is given no round, so the 4 expected in the away record below has to come
    // from the career record.
    w.record->round = 4;
    MatchResult m = result(1, 2, 3, 1);
    m.team1GoalPlayers = {0, 7, 2};  // 7 is past the three attackers: ignored
    m.team1AssitsPlayers = {1};
    m.team2GoalPlayers = {1};
    UpdateLeagueStatusCommand().excute(World::loaded(), m, *w.record);
    // A reference into the record, not a copy: the second result further down shows up in list[0]
    // too.
    const auto& list = *w.record->teamsStatus.find("1_1");
    const TeamStatusVO &home = list[0], &away = list[1];
    // Scorer numbers index the attackers. From {0, 7, 2} the first and third of A|B|C get a goal
    // each.
    EXPECT_EQ(home.aiPlayerGoals, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(home.aiPlayerAssits, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(away.aiPlayerGoals, (std::vector<int>{0, 1}));
    // Goals follow the score of 3, although just two scorers could be credited.
    EXPECT_EQ(home.goals, 3);
    EXPECT_EQ(home.beGoals, 1);
    EXPECT_EQ(home.win + away.lose, 2);
    EXPECT_EQ(home.playedRound + away.playedRound, 2);
    ASSERT_EQ(away.simpleRoundRecords.size(), 1u);
    // The away record is the match seen from the other side: 3:1 for club 1 becomes 1 goal scored
    // and 3 conceded.
    const SimpleRoundRecords& r = away.simpleRoundRecords[0];
    EXPECT_FALSE(r.isHome);
    EXPECT_EQ(r.opponentTeam, 1);
    EXPECT_EQ(r.myTeamGoals, 1);
    EXPECT_EQ(r.opponentGoals, 3);
    EXPECT_EQ(r.round, 4);

    eng::Log::Capture log;
    UpdateLeagueStatusCommand().excute(World::loaded(), result(1, 77, 1, 0), *w.record);
    EXPECT_TRUE(log.hasWarning("league result of team 77 that is not in the league of 1; skipped"));
    EXPECT_EQ(list[0].playedRound, 2) << "the side that exists still gets the result";
}

TEST(WorldRound, TheUsersResultAndItsRecord) {
    SmallWorld w(clubs(1, 10, "1_1"), league("1_1", 10, 18), 2);
    // The user's club 2 is the away side here and wins 2:1, so his record must swap the goals and
    // hold 3 points.
    MatchResult m = result(5, 2, 1, 2);
    m.playerGoals = 1;
    m.playerAssist = 1;
    m.keyGoal = 1;
    m.dribbleSucess = 2;
    WorldSimulator::handleMyResult(World::loaded(), &m, 3, *w.record);
    ASSERT_EQ(w.record->records.size(), 1u);
    const RoundRecords& r = w.record->records[0];
    EXPECT_FALSE(r.isHome);
    EXPECT_EQ(r.opponentTeam, 5);
    EXPECT_EQ(r.points, 3);
    EXPECT_EQ(r.myTeamGoals, 2);
    EXPECT_EQ(r.opponentGoals, 1);
    EXPECT_EQ(r.round, 3);
    EXPECT_EQ(r.keyGoals, 1);
    EXPECT_EQ(r.dribbleSuccess, 2);
    EXPECT_TRUE(r.isStarMan);

    struct Case {
        const char* name;
        std::function<void()> arrange;
        int round;
        const char* warning;
    };
    const Case cases[] = {
        {"past the season", [] {}, 19, "round is bigger than maxRounds 19"},
        {"no record of his club", [&] { w.record->myTeam = 99; }, 3, "has no record in 1_1"},
    };
    for (const Case& c : cases) {
        // Arranged inside the loop and not when the table is built, because the cases share one
        // world: the first still needs club 2 as the user's, and the second changes it for good.
        c.arrange();
        eng::Log::Capture log;
        WorldSimulator::handleMyResult(World::loaded(), &m, c.round, *w.record);
        EXPECT_TRUE(log.hasWarning(c.warning)) << c.name;
        // The one record is from the valid result above; a refused result must not add another.
        EXPECT_EQ(w.record->records.size(), 1u) << c.name;
    }
}

TEST_F(ThreeLeagues, PromotionAndRelegationRebuildTheListsInMapOrder) {
    rank("1_1", {1, 2, 3, 4, 5, 6});        // 5 and 6 go down
    rank("1_2", {16, 15, 14, 13, 12, 11});  // 16 and 15 go up, 12 and 11 down
    rank("1_3", {21, 22, 23, 24, 25, 26});  // 21 and 22 go up
    const LeagueStatusVO before = *w.record;
    WorldSimulator::setUpAndDownteams(World::loaded(), *w.record);
    // Newcomers are not placed by rank: 16 finished above 15 but comes after it, as in their old
    // list.
    EXPECT_EQ(teamIds(*w.record->teamsStatus.find("1_1")), (std::vector<int>{1, 2, 3, 4, 15, 16}));
    // Leagues are walked in key order, so the clubs from 1_1 come first, then those that stayed,
    // then those from 1_3.
    EXPECT_EQ(teamIds(*w.record->teamsStatus.find("1_2")), (std::vector<int>{5, 6, 13, 14, 21, 22}));
    EXPECT_EQ(teamIds(*w.record->teamsStatus.find("1_3")), (std::vector<int>{11, 12, 23, 24, 25, 26}));
    for (const auto& [key, teams] : w.record->teamsStatus)
        for (const TeamStatusVO& t : teams) {
            EXPECT_EQ(t.leagueIndex, key);
            // None of these counts can be negative, so a sum of 0 means each is 0.
            EXPECT_EQ(t.playedRound + t.win + t.goals, 0);
            EXPECT_TRUE(t.simpleRoundRecords.empty());
            // The tallies are reset to one slot per player and not emptied: two attackers in A|B,
            // three midfielders in C|D|E.
            EXPECT_EQ(t.aiPlayerGoals.size(), 2u);
            EXPECT_EQ(t.aiPlayerAssits.size(), 3u);
        }
}

TEST_F(ThreeLeagues, TheSeasonTurnsOnlyOnceTheLeagueIsOverAndANextContractIsSigned) {
    w.record->saveSlotID = 1;
    // Round 10 is the last one still to be played; the season may turn from round 11.
    w.record->round = 10;
    eng::Log::Capture early;
    runRoundFollowUps(CareerSeason::handleEndOfSeason(World::loaded(), *w.record));
    EXPECT_TRUE(early.hasWarning("season 1 is in round 10 ,cant start next season"));
    w.record->round = 11;
    // The round now passes, so the missing next contract is what stops the change. Season and
    // history must stay untouched.
    eng::Log::Capture unsigned_;
    runRoundFollowUps(CareerSeason::handleEndOfSeason(World::loaded(), *w.record));
    EXPECT_TRUE(unsigned_.hasWarning("has no signed next contract"));
    EXPECT_EQ(w.record->season, 1);
    EXPECT_TRUE(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 1)->empty());
}

TEST_F(ThreeLeagues, TheSeasonChangeRecordsTheSeasonAndMovesThePlayerToHisNextClub) {
    rank("1_1", {1, 2, 3, 4, 5, 6});
    rank("1_2", {13, 16, 15, 14, 12, 11});  // the user's club 13 goes up
    rank("1_3", {21, 22, 23, 24, 25, 26});
    w.record->saveSlotID = 1;
    w.record->season = 2;
    w.record->round = 11;
    w.record->coin = 100;
    w.record->myNation = 1;
    w.record->joinNationalTeamLv = 1;
    w.record->records.resize(10);
    w.record->mails.resize(2);
    w.record->pendingContracts.resize(3);
    PendingContractVO next;
    next.team = 4;
    next.contract.transterFee = 1500;
    next.contract.salary = 40;
    // Without a signed next contract the season change is refused.
    w.record->nextContract = next;
    runRoundFollowUps(CareerSeason::handleEndOfSeason(World::loaded(), *w.record));
    const LeagueStatusVO& v = *w.record;
    EXPECT_EQ(v.season, 3);
    EXPECT_EQ(v.round, 1);
    EXPECT_EQ(v.myTeam, 4);
    EXPECT_EQ(v.myLeagueIndex, "1_1");
    // The 100 coins he had plus the new contract's fee of 1500.
    EXPECT_EQ(v.coin, 1600);
    ASSERT_TRUE(v.myContract);
    EXPECT_EQ(v.myContract->salary, 40);
    EXPECT_FALSE(v.nextContract);
    EXPECT_TRUE(v.records.empty() && v.mails.empty() && v.pendingContracts.empty());
    EXPECT_EQ(v.myNationalTeam, 10001);
    auto history = CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 1);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 1u);
    EXPECT_EQ((*history)[0].season, 2);
    // The entry describes the season that ended: the old club 13, its first place and the ten
    // round records, even though the career has already moved to club 4 and its own records are
    // empty.
    EXPECT_EQ((*history)[0].team, 13);
    EXPECT_EQ((*history)[0].teamOrder, 1);
    EXPECT_EQ((*history)[0].roundRecords.size(), 10u);

    // The same season again replaces its entry.
    w.record->season = 2;
    w.record->round = 11;
    // The first change used the contract up, so it has to be signed again for the second one to go
    // through.
    w.record->nextContract = next;
    eng::Log::Capture log;
    runRoundFollowUps(CareerSeason::handleEndOfSeason(World::loaded(), *w.record));
    EXPECT_TRUE(log.hasWarning("histroy repeat 2"));
    EXPECT_EQ(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 1)->size(), 1u);
}

TEST(WorldSeasonChange, AClubPromotedIntoALeagueTheWorldLacksStaysWhereItPlayed) {
    // League 1_2 names 1_1 as the league above, but this world has no such league. Club 2 gets the
    // wins and so takes the one promotion place.
    SmallWorld w(clubs(1, 2, "1_2"), league("1_2", 2, 2, 2, "1_1", "", 1, 0), 1);
    (*w.record->teamsStatus.find("1_2"))[1].win = 3;
    eng::Log::Capture log;
    WorldSimulator::setUpAndDownteams(World::loaded(), *w.record);
    EXPECT_TRUE(log.hasWarning("team 2 cannot move to 1_1"));
    EXPECT_EQ(teamIds(*w.record->teamsStatus.find("1_2")), (std::vector<int>{1, 2}));
    // The club's own league index must still match the list it is in, not the league it could not
    // join.
    EXPECT_EQ((*w.record->teamsStatus.find("1_2"))[1].leagueIndex, "1_2");
}
