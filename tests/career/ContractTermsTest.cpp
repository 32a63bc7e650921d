// Contract terms by the club's strength and league level, the first contract of a new career, and the
// cup target of a club that will play a club cup.

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

#include "career/CareerSeason.h"
#include "career/ContractGenerator.h"
#include "core/career/CookieForLeague.h"
#include "core/data/CupConfProxy.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "simulation/CupSimulator.h"

#include <gtest/gtest.h>

namespace {

// The expected terms are written as plain lists, so the order of these fields gives the numbers
// their meaning: {1, 2000, 45, ...} is table place 1, fee 2000, salary 45. As every field is an
// int, swapping two would still compile and check the wrong values.
struct Terms {
    int teamOrder, transterFee, salary, assitAward, goalAward, finalAward, goalNum, assistNum, cupOrder;
};

// Uses expectations that let the test go on, so one run reports every term that differs. The two
// ratios are not part of it and are checked apart where they matter.
void expectTerms(const ContractVO& c, const Terms& t) {
    EXPECT_EQ(c.teamOrder, t.teamOrder);
    EXPECT_EQ(c.transterFee, t.transterFee);
    EXPECT_EQ(c.salary, t.salary);
    EXPECT_EQ(c.assitAward, t.assitAward);
    EXPECT_EQ(c.goalAward, t.goalAward);
    EXPECT_EQ(c.finalAward, t.finalAward);
    EXPECT_EQ(c.goalNum, t.goalNum);
    EXPECT_EQ(c.assistNum, t.assistNum);
    EXPECT_EQ(c.cupOrder, t.cupOrder);
}

}  // namespace

TEST(ContractTerms, ANewCareerWithTheStrongestClubStartsWithItsTransferFee) {
    eng::test::Harness h;
    // The career in memory is shared by all tests, so it is cleared before this one and again at
    // its end.
    CookieForLeague::clearCurrentLeagueData();
    ASSERT_TRUE(CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), 0, 7, 10000, "Ayo")));
    const auto& vo = CookieForLeague::currentLeagueData();
    // The new player's purse equals the transfer fee of 2000 in the terms below.
    EXPECT_EQ(vo->coin, 2000);
    ASSERT_TRUE(vo->myContract);
    expectTerms(*vo->myContract, {1, 2000, 45, 15, 30, 2240, 63, 11, 1});
    EXPECT_FLOAT_EQ(vo->myContract->goalRatio, 0.65f);
    EXPECT_FLOAT_EQ(vo->myContract->passRatio, 0.7f);
    EXPECT_EQ(vo->joinNationalTeamLv, 7);
    EXPECT_EQ(vo->myNationalTeam, 0);
    EXPECT_TRUE(CupSimulator::isTeamJoinedCup(7, CupSimulator::getCupStatusVO(1, *vo))) << "it plays the Champions Cup";
    CookieForLeague::clearCurrentLeagueData();
}

TEST(ContractTerms, APromotedClubPricesAsAWeakerOneAndARelegatedClubAsTheStrongest) {
    CookieForLeague::clearCurrentLeagueData();
    struct Case {
        const char* name;
        int team;
        const char* league;
        Terms terms;
    };
    const Case cases[] = {
        {"from level 2 into a 38-round top league", 21, "10000_1", {-1, 1440, 38, 12, 24, 1736, 45, 7, 0}},
        {"from the top league into a 30-round level 2", 401, "10004_2", {3, 1200, 35, 10, 20, 1440, 50, 9, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No career record is passed, so the terms come from the club and the league named in the
        // call.
        ContractGenerator g(World::loaded(), nullptr);
        expectTerms(g.generate(c.team, c.league), c.terms);
    }
    eng::Log::Capture log;
    // An unknown club is no hard failure: the caller gets a default contract and the log gets a
    // warning.
    EXPECT_EQ(ContractGenerator(World::loaded(), nullptr).generate(99999, "10000_1"), ContractVO{});
    EXPECT_TRUE(log.hasWarning("no club 99999"));
}

TEST(ContractTerms, TheCupTargetFollowsAbilityForAClubThatWillPlayACup) {
    CookieForLeague::clearCurrentLeagueData();
    std::string teams;
    // The list is indexed by club id less one. The values 87 and 86.5 lie on either side of a
    // limit: the first gives a target of 4, the second 8.
    const float abilities[] = {90, 87, 86.5f, 85, 83, 82, 95};
    for (int i = 0; i < 7; ++i)
        teams +=
            eng::cat("<Team><id>", i + 1, "</id><nick>T</nick><name>T</name><ability>", abilities[i],
                     "</ability><abilityOrder>", i + 1, "</abilityOrder><kit>3</kit><leagueIndex>1_1</leagueIndex>",
                     "<needPlayerLevel>0</needPlayerLevel><star>4</star><playersAttack>A</playersAttack>",
                     "<playersMiddle>B</playersMiddle></Team>");
    // Club 7 is the strongest by ability but ranked 7th: a place outside the cup's top five by ability
    // is not that; its table target is its rank.
    TeamsConfigProxy::loadFromText("<Teams>" + teams + "</Teams>");
    LeagueConfProxy::loadFromText(
        "<Leagues><league><name>L</name><index>1_1</index><upLeagueIndex>1_1</upLeagueIndex><downLeagueIndex>1_1"
        "</downLeagueIndex><teamNum>20</teamNum><upTeamNum>0</upTeamNum><downTeamNum>0</downTeamNum><totalRounds>38"
        "</totalRounds><difficulty>3</difficulty><counterNum>2</counterNum></league></Leagues>");
    CupConfProxy::loadFromText(
        "<Cups><cup><name>C</name><id>1</id><homeAwayRound>0</homeAwayRound><nationalMatch>0</nationalMatch>"
        "<startYear>2017</startYear><intervalYear>1</intervalYear><difficulty>2</difficulty><maxTeams>16</maxTeams>"
        "<zone>0</zone><awardGems>1</awardGems><have3rdMatch>0</have3rdMatch><teams>1_1#2_6</teams>"
        "<roundsArr>1|2|3|4|5|6</roundsArr></cup></Cups>");
    // By ability the places are 7, 1, 2, 3, 4, 5, 6: clubs 1 to 5 are in places 2 to 6.
    const int expected[] = {1, 4, 8, 8, 16, 0, 0};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(ContractGenerator(World::loaded(), nullptr).generate(i + 1, "1_1").cupOrder, expected[i]);
        // Checks the entry rule apart from the target, so a wrong number above can be traced to
        // one or the other.
        EXPECT_EQ(ContractGenerator::isTeamWillJoinCupInNextSeason(World::loaded(), nullptr, i + 1), i < 5);
    }
    // These tables are shared by the whole program, so the small ones must not stay behind for
    // later tests. The checks above only use EXPECT, because a failing ASSERT would leave the test
    // before these lines.
    TeamsConfigProxy::reset();
    LeagueConfProxy::reset();
    CupConfProxy::reset();
}
