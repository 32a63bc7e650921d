/*
 * Checks the rules that turn a cup's format into rounds, first on bare CupVO objects and then
 * through CupSimulator over a loaded configuration. Expected values are written out as tables with
 * one entry per round from 1, and most tables go one round past the final to pin down the end of a
 * cup. The later tests fill a CupStatusVO by hand and ask about it, without playing a match. The
 * simulator finds a cup's format by its cupID, so the ids in the tables must match those given to
 * the configuration.
 */
#include "core/career/CookieForLeague.h"
// The cups' round plans, the list each round plays from, the entry rule test and a season's cup that the
#include "core/career/CookieForLeague.h"
// configuration cannot play.
#include "CupFixture.h"
#include "core/career/CookieForLeague.h"
#include "simulation/CupEncounterUtil.h"

#include <gtest/gtest.h>
using namespace cupfixture;
#include "core/career/CookieForLeague.h"
namespace {
#include "core/career/CookieForLeague.h"
// Sets just the three fields that tell the formats apart. The round plan follows from these, so
// the plan test needs no world, entrants or round list.
CupVO conf(char f) {
#include "core/career/CookieForLeague.h"
    const CupLayout s = format(f);
#include "core/career/CookieForLeague.h"
    CupVO c;
#include "core/career/CookieForLeague.h"
    c.maxTeams = s.maxTeams;
#include "core/career/CookieForLeague.h"
    c.homeAwayRound = s.homeAway;
#include "core/career/CookieForLeague.h"
    c.have3rdMatch = s.third;
#include "core/career/CookieForLeague.h"
    return c;
#include "core/career/CookieForLeague.h"
}
#include "core/career/CookieForLeague.h"
}  // namespace
#include "core/career/CookieForLeague.h"
// The plans add up from the stages. A has 3 group rounds, the last 16, quarter-finals,
// semi-finals, third place and final: 8. B has 6 group rounds, three knock-out stages of two legs
// and one final: 13. C starts its knock-out at the quarter-finals and has 7; D drops the
// third-place match and has 6.
TEST(CupRecords, EachFormatFollowsItsRoundPlan) {
#include "core/career/CookieForLeague.h"
    struct Case {
#include "core/career/CookieForLeague.h"
        char format;
#include "core/career/CookieForLeague.h"
        int totalRounds, groupRounds, groups;
#include "core/career/CookieForLeague.h"
        std::vector<int> teams;  ///< per round from 1, then the round after the end
#include "core/career/CookieForLeague.h"
        // Rounds that cannot end level. In B these are the second legs 8, 10 and 12 and the final
        // 13; the first legs 7, 9 and 11 may be drawn.
        std::vector<int> mustWin;
#include "core/career/CookieForLeague.h"
    };
#include "core/career/CookieForLeague.h"
    const Case cases[] = {
#include "core/career/CookieForLeague.h"
        {'A', 8, 3, 8, {32, 32, 32, 16, 8, 4, 2, 2, 1}, {4, 5, 6, 7, 8}},
#include "core/career/CookieForLeague.h"
        {'B', 13, 6, 8, {32, 32, 32, 32, 32, 32, 16, 16, 8, 8, 4, 4, 2, 1}, {8, 10, 12, 13}},
#include "core/career/CookieForLeague.h"
        {'C', 7, 3, 4, {16, 16, 16, 8, 4, 2, 2, 1}, {4, 5, 6, 7}},
#include "core/career/CookieForLeague.h"
        {'D', 6, 3, 4, {16, 16, 16, 8, 4, 2, 1}, {4, 5, 6}},
#include "core/career/CookieForLeague.h"
    };
#include "core/career/CookieForLeague.h"
    for (const Case& k : cases) {
#include "core/career/CookieForLeague.h"
        SCOPED_TRACE(testing::Message() << "format " << k.format);
#include "core/career/CookieForLeague.h"
        const CupVO c = conf(k.format);
#include "core/career/CookieForLeague.h"
        EXPECT_EQ(c.totalRounds(), k.totalRounds);
#include "core/career/CookieForLeague.h"
        EXPECT_EQ(c.totalRoundsInGroupStage(), k.groupRounds);
#include "core/career/CookieForLeague.h"
        EXPECT_EQ(c.groupNumInGroupStage(), k.groups);
#include "core/career/CookieForLeague.h"
        // The table has totalRounds + 1 entries, so the last pass asks about the round after the
        // final, where one team is left and the cup is over.
        for (int r = 1; r <= static_cast<int>(k.teams.size()); ++r) {
#include "core/career/CookieForLeague.h"
            EXPECT_EQ(c.getTeamNumInRound(r), k.teams[static_cast<size_t>(r - 1)]) << "round " << r;
#include "core/career/CookieForLeague.h"
            EXPECT_EQ(c.isCupEnd(r), r == k.totalRounds + 1) << "round " << r;
#include "core/career/CookieForLeague.h"
            const bool mustWin = std::find(k.mustWin.begin(), k.mustWin.end(), r) != k.mustWin.end();
#include "core/career/CookieForLeague.h"
            // Whether a winner is needed is asked for real rounds alone, not for the one after the
            // end.
            if (r <= k.totalRounds) {
#include "core/career/CookieForLeague.h"
                EXPECT_EQ(c.isMustWinOrLoseRound(r), mustWin) << "round " << r;
#include "core/career/CookieForLeague.h"
            }
#include "core/career/CookieForLeague.h"
        }
#include "core/career/CookieForLeague.h"
        // Far past the end the number stays at 1 instead of shrinking further.
        EXPECT_EQ(c.getTeamNumInRound(40), 1);
#include "core/career/CookieForLeague.h"
    }
#include "core/career/CookieForLeague.h"
}
#include "core/career/CookieForLeague.h"
// The number of teams cannot tell the third-place match from the final, as both have two. The list
// can: the former plays from knokoutTeams2, the latter from knokoutTeams1.
TEST(CupRecords, EachRoundPlaysFromItsList) {
#include "core/career/CookieForLeague.h"
    // Every list holds one marker team, so the list a round reads from shows.
#include "core/career/CookieForLeague.h"
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30),
#include "core/career/CookieForLeague.h"
               cup(format('A', 1)) + cup(format('B', 2)) + cup(format('C', 3)) + cup(format('D', 4)), 1);
#include "core/career/CookieForLeague.h"
    struct Case {
#include "core/career/CookieForLeague.h"
        int cupID;
#include "core/career/CookieForLeague.h"
        std::vector<int> lists;  ///< per round from 1: 32, 16, 8, 4, 2 (third place), 1 (final), 0 none
#include "core/career/CookieForLeague.h"
    };
#include "core/career/CookieForLeague.h"
    // Two legs read the same list twice, as cup 2 does with 16, 8 and 4. Cups 2 and 4 have no
    // third-place match and go from list 4 straight to list 1.
    const Case cases[] = {
#include "core/career/CookieForLeague.h"
        {1, {32, 32, 32, 16, 8, 4, 2, 1, 0}},
#include "core/career/CookieForLeague.h"
        {2, {32, 32, 32, 32, 32, 32, 16, 16, 8, 8, 4, 4, 1, 0}},
#include "core/career/CookieForLeague.h"
        {3, {16, 16, 16, 8, 4, 2, 1, 0}},
#include "core/career/CookieForLeague.h"
        {4, {16, 16, 16, 8, 4, 1, 0}},
#include "core/career/CookieForLeague.h"
    };
#include "core/career/CookieForLeague.h"
    for (const Case& k : cases) {
#include "core/career/CookieForLeague.h"
        SCOPED_TRACE(testing::Message() << "cup " << k.cupID);
#include "core/career/CookieForLeague.h"
        // Stands outside the career's cups; the query needs the cupID to find the format, and the
        // lists.
        CupStatusVO c;
#include "core/career/CookieForLeague.h"
        c.cupID = k.cupID;
#include "core/career/CookieForLeague.h"
        // Each marker's team id is the number in its list's name, so the id that comes back tells
        // which list was read.
        c.knokoutTeams32 = {{32, 0, false}};
#include "core/career/CookieForLeague.h"
        c.knokoutTeams16 = {{16, 0, false}};
#include "core/career/CookieForLeague.h"
        c.knokoutTeams8 = {{8, 0, false}};
#include "core/career/CookieForLeague.h"
        c.knokoutTeams4 = {{4, 0, false}};
#include "core/career/CookieForLeague.h"
        c.knokoutTeams2 = {{2, 0, false}};
#include "core/career/CookieForLeague.h"
        c.knokoutTeams1 = {{1, 0, false}};
#include "core/career/CookieForLeague.h"
        for (int r = 1; r <= static_cast<int>(k.lists.size()); ++r) {
#include "core/career/CookieForLeague.h"
            const std::vector<KnokoutTeam>& list = CupSimulator::getTeamsInRound(World::loaded(), r, &c);
#include "core/career/CookieForLeague.h"
            // Rounds count from 1 and the table from 0. An expected 0 marks the round after the
            // final, which must give an empty list and not the finalists again.
            const int expected = k.lists[static_cast<size_t>(r - 1)];
#include "core/career/CookieForLeague.h"
            if (expected == 0)
#include "core/career/CookieForLeague.h"
                EXPECT_TRUE(list.empty()) << "round " << r;
#include "core/career/CookieForLeague.h"
            else
#include "core/career/CookieForLeague.h"
                EXPECT_EQ(list, std::vector<KnokoutTeam>({{expected, 0, false}})) << "round " << r;
#include "core/career/CookieForLeague.h"
        }
#include "core/career/CookieForLeague.h"
        // The table has one entry more than the cup has rounds, so this is the final: for cup 1,
        // nine entries give round 8. One step further the cup is over.
        c.round = static_cast<int>(k.lists.size()) - 1;
#include "core/career/CookieForLeague.h"
        EXPECT_FALSE(c.isCupEnd(World::loaded())) << "the last round is still to play";
#include "core/career/CookieForLeague.h"
        ++c.round;
#include "core/career/CookieForLeague.h"
        EXPECT_TRUE(c.isCupEnd(World::loaded()));
#include "core/career/CookieForLeague.h"
    }
#include "core/career/CookieForLeague.h"
}
#include "core/career/CookieForLeague.h"
TEST(CupRecords, CanJoinCoversTheEntryPlacesOfTheListedLeaguesOnly) {
#include "core/career/CookieForLeague.h"
    CupVO c;
#include "core/career/CookieForLeague.h"
    // The larger place comes first: league 1_1 sends places 3 to 6, league 2_1 its first place
    // alone.
    c.teams = {{"1_1", 6, 3}, {"2_1", 1, 1}};
#include "core/career/CookieForLeague.h"
    // Both ends of the range count, so 3 and 6 may enter.
    const std::pair<const char*, int> yes[] = {{"1_1", 3}, {"1_1", 6}, {"1_1", 4}, {"2_1", 1}};
#include "core/career/CookieForLeague.h"
    // Places 2 and 7 lie just outside the range. Place 3 in league 1_2 fails because the league
    // must be listed too, not just the place.
    const std::pair<const char*, int> no[] = {{"1_1", 2}, {"1_1", 7}, {"2_1", 2}, {"3_1", 1}, {"1_2", 3}};
#include "core/career/CookieForLeague.h"
    for (auto [league, place] : yes) EXPECT_TRUE(c.canJoin(league, place)) << league << " " << place;
#include "core/career/CookieForLeague.h"
    for (auto [league, place] : no) EXPECT_FALSE(c.canJoin(league, place)) << league << " " << place;
#include "core/career/CookieForLeague.h"
}
#include "core/career/CookieForLeague.h"
// Such a cup must not stop the season: it counts as over, its queries give empty lists, 0 or -1,
// and it is reported once.
TEST(CupRecords, ACupTheConfigurationCannotPlayIsOverAndAnswersNothing) {
#include "core/career/CookieForLeague.h"
    CupLayout single = format('D', 2);
#include "core/career/CookieForLeague.h"
    single.rounds = "5";  // one number: no round list is read
#include "core/career/CookieForLeague.h"
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('D', 1)) + cup(single), 1);
#include "core/career/CookieForLeague.h"
    // Cup 2 is configured but has no usable round list; cup 9 is not configured at all. Both must
    // behave alike.
    for (int id : {2, 9}) {
#include "core/career/CookieForLeague.h"
        SCOPED_TRACE(testing::Message() << "cup " << id);
#include "core/career/CookieForLeague.h"
        // Opened before the cup is entered, so a warning raised while its groups are dealt is
        // counted too. Each pass has its own capture and so its own count.
        eng::Log::Capture log;
#include "core/career/CookieForLeague.h"
        CupStatusVO& c = w.enter(id, ids(1, 16));
#include "core/career/CookieForLeague.h"
        // With teams in the list, the empty answers below must come from the configuration and not
        // from a cup without teams.
        c.knokoutTeams16 = {{1, 0, false}, {2, 0, false}};
#include "core/career/CookieForLeague.h"
        EXPECT_FALSE(c.info(World::loaded()));
#include "core/career/CookieForLeague.h"
        EXPECT_TRUE(c.isCupEnd(World::loaded()));
#include "core/career/CookieForLeague.h"
        // Covers all 30 league rounds of the season.
        for (int r = 1; r <= 30; ++r) EXPECT_FALSE(CupSimulator::isRoundDue(World::loaded(), c, r));
#include "core/career/CookieForLeague.h"
        EXPECT_TRUE(CupEncounterUtil::getEncounterList(World::loaded(), 1, c).empty());
#include "core/career/CookieForLeague.h"
        // No group is -1, whereas no order and no champion are 0.
        EXPECT_EQ(CupSimulator::getTeamGroup(World::loaded(), 1, &c), -1);
#include "core/career/CookieForLeague.h"
        EXPECT_EQ(CupSimulator::getOrder(World::loaded(), 1, &c), 0);
#include "core/career/CookieForLeague.h"
        EXPECT_EQ(CupSimulator::getCupChampion(World::loaded(), &c), 0);
#include "core/career/CookieForLeague.h"
        EXPECT_TRUE(CupSimulator::getRoundName(World::loaded(), &c, 1, false).empty());
#include "core/career/CookieForLeague.h"
        EXPECT_TRUE(
            CupSimulator::getTopScores(World::loaded(), *CookieForLeague::currentLeagueData(), id, true).empty());
#include "core/career/CookieForLeague.h"
        EXPECT_TRUE(CupSimulator::isAllCupEnd(World::loaded(), *CookieForLeague::currentLeagueData()))
            << "it never holds the season open";
#include "core/career/CookieForLeague.h"
        EXPECT_EQ(log.warnings().size(), 1u) << "one warning, however often it is asked";
#include "core/career/CookieForLeague.h"
        // Leaves the next pass with its own cup alone. It also ends the life of the cup behind c,
        // so c must not be used after this.
        w.vo().cupStatus.clear();
#include "core/career/CookieForLeague.h"
    }
#include "core/career/CookieForLeague.h"
}
