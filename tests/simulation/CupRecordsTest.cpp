// The cups' round plans, the list each round plays from, the entry rule test and a season's cup that the
// configuration cannot play.

#include "CupFixture.h"
#include "simulation/CupEncounterUtil.h"

#include <gtest/gtest.h>

using namespace cupfixture;

namespace {

CupVO conf(char f) {
    const CupLayout s = format(f);
    CupVO c;
    c.maxTeams = s.maxTeams;
    c.homeAwayRound = s.homeAway;
    c.have3rdMatch = s.third;
    return c;
}

}  // namespace

TEST(CupRecords, EachFormatFollowsItsRoundPlan) {
    struct Case {
        char format;
        int totalRounds, groupRounds, groups;
        std::vector<int> teams;  ///< per round from 1, then the round after the end
        std::vector<int> mustWin;
    };
    const Case cases[] = {
        {'A', 8, 3, 8, {32, 32, 32, 16, 8, 4, 2, 2, 1}, {4, 5, 6, 7, 8}},
        {'B', 13, 6, 8, {32, 32, 32, 32, 32, 32, 16, 16, 8, 8, 4, 4, 2, 1}, {8, 10, 12, 13}},
        {'C', 7, 3, 4, {16, 16, 16, 8, 4, 2, 2, 1}, {4, 5, 6, 7}},
        {'D', 6, 3, 4, {16, 16, 16, 8, 4, 2, 1}, {4, 5, 6}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "format " << k.format);
        const CupVO c = conf(k.format);
        EXPECT_EQ(c.totalRounds(), k.totalRounds);
        EXPECT_EQ(c.totalRoundsInGroupStage(), k.groupRounds);
        EXPECT_EQ(c.groupNumInGroupStage(), k.groups);
        for (int r = 1; r <= static_cast<int>(k.teams.size()); ++r) {
            EXPECT_EQ(c.getTeamNumInRound(r), k.teams[static_cast<size_t>(r - 1)]) << "round " << r;
            EXPECT_EQ(c.isCupEnd(r), r == k.totalRounds + 1) << "round " << r;
            const bool mustWin = std::find(k.mustWin.begin(), k.mustWin.end(), r) != k.mustWin.end();
            if (r <= k.totalRounds) {
                EXPECT_EQ(c.isMustWinOrLoseRound(r), mustWin) << "round " << r;
            }
        }
        EXPECT_EQ(c.getTeamNumInRound(40), 1);
    }
}

TEST(CupRecords, EachRoundPlaysFromItsList) {
    // Every list holds one marker team, so the list a round reads from shows.
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30),
               cup(format('A', 1)) + cup(format('B', 2)) + cup(format('C', 3)) + cup(format('D', 4)), 1);
    struct Case {
        int cupID;
        std::vector<int> lists;  ///< per round from 1: 32, 16, 8, 4, 2 (third place), 1 (final), 0 none
    };
    const Case cases[] = {
        {1, {32, 32, 32, 16, 8, 4, 2, 1, 0}},
        {2, {32, 32, 32, 32, 32, 32, 16, 16, 8, 8, 4, 4, 1, 0}},
        {3, {16, 16, 16, 8, 4, 2, 1, 0}},
        {4, {16, 16, 16, 8, 4, 1, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "cup " << k.cupID);
        CupStatusVO c;
        c.cupID = k.cupID;
        c.knokoutTeams32 = {{32, 0, false}};
        c.knokoutTeams16 = {{16, 0, false}};
        c.knokoutTeams8 = {{8, 0, false}};
        c.knokoutTeams4 = {{4, 0, false}};
        c.knokoutTeams2 = {{2, 0, false}};
        c.knokoutTeams1 = {{1, 0, false}};
        for (int r = 1; r <= static_cast<int>(k.lists.size()); ++r) {
            const std::vector<KnokoutTeam>& list = CupSimulator::getTeamsInRound(r, &c);
            const int expected = k.lists[static_cast<size_t>(r - 1)];
            if (expected == 0)
                EXPECT_TRUE(list.empty()) << "round " << r;
            else
                EXPECT_EQ(list, std::vector<KnokoutTeam>({{expected, 0, false}})) << "round " << r;
        }
        c.round = static_cast<int>(k.lists.size()) - 1;
        EXPECT_FALSE(c.isCupEnd()) << "the last round is still to play";
        ++c.round;
        EXPECT_TRUE(c.isCupEnd());
    }
}

TEST(CupRecords, CanJoinCoversTheEntryPlacesOfTheListedLeaguesOnly) {
    CupVO c;
    c.teams = {{"1_1", 6, 3}, {"2_1", 1, 1}};
    const std::pair<const char*, int> yes[] = {{"1_1", 3}, {"1_1", 6}, {"1_1", 4}, {"2_1", 1}};
    const std::pair<const char*, int> no[] = {{"1_1", 2}, {"1_1", 7}, {"2_1", 2}, {"3_1", 1}, {"1_2", 3}};
    for (auto [league, place] : yes) EXPECT_TRUE(c.canJoin(league, place)) << league << " " << place;
    for (auto [league, place] : no) EXPECT_FALSE(c.canJoin(league, place)) << league << " " << place;
}

TEST(CupRecords, ACupTheConfigurationCannotPlayIsOverAndAnswersNothing) {
    CupLayout single = format('D', 2);
    single.rounds = "5";  // one number: no round list is read
    CupWorld w(clubs(1, 16, "1_1"), league("1_1", 16, 30), cup(format('D', 1)) + cup(single), 1);
    for (int id : {2, 9}) {
        SCOPED_TRACE(testing::Message() << "cup " << id);
        eng::Log::Capture log;
        CupStatusVO& c = w.enter(id, ids(1, 16));
        c.knokoutTeams16 = {{1, 0, false}, {2, 0, false}};
        EXPECT_FALSE(c.info());
        EXPECT_TRUE(c.isCupEnd());
        for (int r = 1; r <= 30; ++r) EXPECT_FALSE(CupSimulator::isRoundDue(c, r));
        EXPECT_TRUE(CupEncounterUtil::getEncounterList(1, c).empty());
        EXPECT_EQ(CupSimulator::getTeamGroup(1, &c), -1);
        EXPECT_EQ(CupSimulator::getOrder(1, &c), 0);
        EXPECT_EQ(CupSimulator::getCupChampion(&c), 0);
        EXPECT_TRUE(CupSimulator::getRoundName(&c, 1, false).empty());
        EXPECT_TRUE(CupSimulator::getTopScores(id, true).empty());
        EXPECT_TRUE(CupSimulator::isAllCupEnd()) << "it never holds the season open";
        EXPECT_EQ(log.warnings().size(), 1u) << "one warning, however often it is asked";
        w.vo().cupStatus.clear();
    }
}
