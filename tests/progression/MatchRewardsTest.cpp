// What a career match pays, the match start (energy and armed boosts) and
// the ageing of the equipped items after the match.

#include "engine/testing/Harness.h"

#include "core/GameConfig.h"
#include "core/career/LeagueSession.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/World.h"
#include "progression/MatchRewardUtil.h"
#include "progression/StartMatchCommand.h"
#include "progression/UpdateUsingItemCommand.h"
#include "tests/core/career/CatalogueFixture.h"

#include <gtest/gtest.h>

namespace {

// Each league names itself as the league above and below and moves no teams, so only the index and
// the difficulty tell them apart.
std::string league(const std::string& index, int difficulty) {
    return eng::cat("<league><name>L</name><index>", index, "</index><upLeagueIndex>", index,
                    "</upLeagueIndex><downLeagueIndex>", index, "</downLeagueIndex><teamNum>10</teamNum>",
                    "<upTeamNum>0</upTeamNum><downTeamNum>0</downTeamNum><totalRounds>18</totalRounds>", "<difficulty>",
                    difficulty, "</difficulty><counterNum>2</counterNum></league>");
}

// useType follows from the salary: 2 for a boost that adds to it, 1 for the experience boosts.
std::string boost(int id, int rounds, int salary, int goal, int assist, float exp, int freeEvery) {
    return eng::cat("<item><id>", id, "</id><coin>50</coin><gems>0</gems><rounds>", rounds, "</rounds><expBoost>", exp,
                    "</expBoost><freeEnergyRound>", freeEvery, "</freeEnergyRound><addSalary>", salary,
                    "</addSalary><addGoalAward>", goal, "</addGoalAward><addAssistAward>", assist,
                    "</addAssistAward><useType>", salary > 0 ? 2 : 1, "</useType></item>");
}

/** A career in a league of each difficulty, a contract of 20 a match, 10 a goal, 5 an assist; boosts
 *  200 (experience, a quarter, 3 rounds, an energy every 3), 201 (coins 50/20/10), 202 (half the
 *  experience, 3 rounds). */
struct Rewards : careertest::CareerItems {
    void SetUp() override {
        CareerItems::SetUp();
        // The difficulty rises from 1_3 to 1_1; a test picks its difficulty by changing
        // myLeagueIndex.
        LeagueConfProxy::loadFromText("<Leagues>" + league("1_3", 1) + league("1_2", 2) + league("1_1", 3) +
                                      "</Leagues>");
        BoostConfProxy::loadFromText("<Items>" + boost(200, 3, 0, 0, 0, 0.25f, 3) + boost(201, 10, 50, 20, 10, 0, 0) +
                                     boost(202, 3, 0, 0, 0, 0.5f, 0) + "</Items>");
        record->myLeagueIndex = "1_3";
        // The same 7 stands as team1 in result() and in the calls of compute; change them
        // together.
        record->myTeam = 7;
        ContractVO c;
        c.salary = 20;
        c.goalAward = 10;
        c.assitAward = 5;
        record->myContract = c;
    }
    void TearDown() override {
        LeagueConfProxy::reset();
        CareerItems::TearDown();
    }
    // Builds a match for team 7 in which the team scores one goal more than the player.
    // someoneBetter lists the same team2 scorer three times, which beats the two goals these tests
    // give the player at most and so keeps manExp at 0.
    MatchResult result(int goals, int assists, int passes, int dribbles, bool someoneBetter) {
        MatchResult r;
        r.team1 = 7;
        r.team2 = 8;
        r.team1Goals = goals + 1;
        r.playerGoals = goals;
        r.playerAssist = assists;
        r.passSucess = passes;
        r.dribbleSucess = dribbles;
        if (someoneBetter) r.team2GoalPlayers = {0, 0, 0};
        return r;
    }
    // A default boost stands for an empty slot, since compute is given boost objects and not
    // pointers that could be null.
    BoostVO none;
};

TEST_F(Rewards, ExperienceByTheDivision) {
    // match and manExp are parts of total: with no goals, assists or passes, the second row is 5 +
    // 5 = 10 and the third 6 + 6 = 12.
    struct Case {
        const char* league;
        int goals, assists, passes;
        bool man;
        int match, manExp, total;
    };
    const Case cases[] = {
        {"1_3", 2, 1, 3, false, 3, 0, 20 + 4 + 3 + 6},
        {"1_2", 0, 0, 0, true, 5, 5, 10},  // ceil(4.5)
        {"1_1", 0, 0, 0, true, 6, 6, 12},
    };
    for (const Case& c : cases) {
        record->myLeagueIndex = c.league;
        MatchReward m = MatchRewardUtil::compute(World::loaded(), *record,
                                                 result(c.goals, c.assists, c.passes, 0, !c.man), 7, none, none);
        EXPECT_EQ(m.matchExp, c.match) << c.league;
        EXPECT_EQ(m.manExp, c.manExp) << c.league;
        EXPECT_EQ(m.totalExp, c.total) << c.league;
        EXPECT_EQ(m.dribbleExp, 0) << c.league;
    }
    // The contract alone: 20 a match, two goals at 10 and an assist at 5 make 45.
    MatchReward m = MatchRewardUtil::compute(World::loaded(), *record, result(2, 1, 3, 0, true), 7, none, none);
    EXPECT_EQ(m.totalCoin, 20 + 2 * 10 + 5);
    EXPECT_EQ(m.winBonus, 0) << "no shoes that pay a win";
}

TEST_F(Rewards, WhatTheBoostsAdd) {
    BoostVOPtr quarter = BoostConfProxy::instance().getItemVOByID(200);
    BoostVOPtr half = BoostConfProxy::instance().getItemVOByID(202);
    BoostVOPtr agent = BoostConfProxy::instance().getItemVOByID(201);
    // This match is the first row of the division table, worth 33 experience; a quarter of it is
    // 8.25, and the fraction is dropped.
    EXPECT_EQ(MatchRewardUtil::compute(World::loaded(), *record, result(2, 1, 3, 0, true), 7, *quarter, none).extraExp,
              8);  // 8.25
    record->myLeagueIndex = "1_2";
    // Only the match part counts here, 5 after rounding up; half of it is 2.5, and the tie goes to
    // the even 2 where rounding half up would give 3.
    EXPECT_EQ(MatchRewardUtil::compute(World::loaded(), *record, result(0, 0, 0, 0, true), 7, *half, none).extraExp,
              2);  // 2.5: even
    // 50 on the salary and 20 on each of two goals; without an assist the 10 does not count.
    EXPECT_EQ(MatchRewardUtil::compute(World::loaded(), *record, result(2, 0, 0, 0, true), 7, none, *agent).extraCoin,
              90);
}

// On match 3 the boost has two matches behind it, and the rule counts the one about to be played
// as well: 2 + 1 is a multiple of 3. Ageing is not run here, so the boost of three rounds is still
// there at match 6.
TEST_F(Rewards, ABoostGivesItsFreeEnergyEveryThirdMatch) {
    equip({200});
    std::vector<int> free;
    for (int match = 1; match <= 6; ++match) {
        // Asked before the count is raised; the other order would shift the free matches to 2 and
        // 5.
        if (MatchRewardUtil::haveFreeEnergy(World::loaded(), *record)) free.push_back(match);
        record->findBoughtItem(200)->totalUsedRounds = match;  // what the ageing counts after the match
    }
    EXPECT_EQ(free, (std::vector<int>{3, 6}));
}

TEST_F(Rewards, TheMatchStartSpendsEnergyAndArmsTheBoosts) {
    eng::test::Harness h;
    equip({201});
    record->energy = 4;
    const int saves = CookieForLeague::saveRequests;
    EXPECT_TRUE(StartMatchCommand::excute(World::loaded(), *record)) << "a point spent: the caller saves";
    EXPECT_EQ(record->energy, 3);
    EXPECT_EQ(CookieForLeague::saveRequests, saves) << "the rule saves nothing itself";
    EXPECT_EQ(LeagueSession::instance().coinBoost->id, 201);
    EXPECT_EQ(LeagueSession::instance().expBoost->id, 0) << "no experience boost: the empty one";
    // equip adds to what is worn: 201 is still armed at the end.
    equip({200});
    record->haveNoLimitEnergyItem = true;
    // false tells the caller that no point was spent, yet the boosts are armed as before.
    EXPECT_FALSE(StartMatchCommand::excute(World::loaded(), *record));
    EXPECT_EQ(record->energy, 3) << "the unlimited-energy item spends nothing";
    EXPECT_EQ(LeagueSession::instance().expBoost->id, 200);
    EXPECT_EQ(LeagueSession::instance().coinBoost->id, 201);
}

TEST_F(Rewards, ItemsAgeWithEveryMatch) {
    eng::test::Harness h;
    // The rule says which items went; it raises no notice itself (the result screen does).
    int notices = 0;
    LeagueSession::instance().onItemExpire.add([&] { ++notices; });
    equip({200, 1, 4});  // 3 rounds; shoes of 10 rounds; shoes with no limit
    const double now = 5000;
    std::vector<int> counted;
    for (int match = 1; match <= 3; ++match) {
        const UpdateUsingItemCommand::Result r = UpdateUsingItemCommand::excute(World::loaded(), *record, now + match);
        // On the third match the boost is removed inside excute, so the lookup gives null and only
        // the counts 1 and 2 are collected.
        if (BoughtItemVO* b = record->findBoughtItem(200)) counted.push_back(b->totalUsedRounds);
        EXPECT_EQ(r.expired, match == 3 ? std::vector<int>{200} : std::vector<int>{}) << match;
    }
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(counted, (std::vector<int>{1, 2}));
    EXPECT_EQ(record->findBoughtItem(200), nullptr) << "used up on its third match";
    EXPECT_EQ(record->findBoughtItem(1)->usedRounds, 3);
    EXPECT_EQ(record->findBoughtItem(1)->lastUseSeconds, now + 3) << "the match's time is noted";
    EXPECT_EQ(record->findBoughtItem(4)->usedRounds, 0) << "an item with no limit is never touched";
    // Two items running out on the same match: both named, in the order they were worn.
    record->findBoughtItem(1)->usedRounds = 9;
    equip({202});
    // One round left of three, like the shoes with nine of ten used, so a single match ends both.
    record->findBoughtItem(202)->usedRounds = 2;
    EXPECT_EQ(UpdateUsingItemCommand::excute(World::loaded(), *record, now).expired, (std::vector<int>{1, 202}));
    EXPECT_EQ(record->findBoughtItem(1), nullptr);
    EXPECT_EQ(record->findBoughtItem(202), nullptr);
}

TEST_F(Rewards, TimedItemsGoOnceTheirTimeIsOver) {
    // Shoes 2 last an hour from their purchase, however many matches they play.
    equip({2});
    // The pointer serves only while the item is still owned; after the expiry the item is looked
    // up by id again.
    BoughtItemVO* shoes = record->findBoughtItem(2);
    shoes->startTime = 1000;
    // One second of the hour is left: the item stays, and its last use is noted though no round is
    // counted.
    UpdateUsingItemCommand::Result r = UpdateUsingItemCommand::excute(World::loaded(), *record, 1000 + 3599);
    EXPECT_TRUE(r.expired.empty());
    EXPECT_EQ(shoes->usedRounds, 0) << "no round counted";
    EXPECT_EQ(shoes->lastUseSeconds, 1000 + 3599);
    // At exactly 3600 s it is gone: the end itself no longer counts as time left.
    r = UpdateUsingItemCommand::excute(World::loaded(), *record, 1000 + 3600);
    EXPECT_EQ(r.expired, std::vector<int>{2}) << "no time left";
    EXPECT_EQ(record->findBoughtItem(2), nullptr);
}

}  // namespace

// Taking the pay, on a record of the test's own: what the screen counted up is paid in, one energy only
// with free energy, and the energy never passes the full meter.
TEST(MatchPay, TakingThePayAddsWhatTheScreenCounted) {
    struct Case {
        const char* what;
        bool freeEnergy;
        int energyBefore, energyAfter;
    } cases[] = {
        {"no free energy", false, 2, 2},
        {"free energy", true, 2, 3},
        {"free energy on a full meter", true, GameConfig::TOTAL_ENERGY, GameConfig::TOTAL_ENERGY},
    };
    for (const Case& c : cases) {
        LeagueStatusVO career;
        career.coin = 10;
        career.exp = 0;
        career.energy = c.energyBefore;
        MatchReward reward;
        reward.freeEnergy = c.freeEnergy;
        // The coins and experience come from the last two arguments, the amounts the screen
        // counted, and not from the reward, where the test sets only freeEnergy: 10 + 450 = 460.
        MatchRewardUtil::pay(career, reward, 450, 80);
        EXPECT_EQ(career.coin, 460) << c.what;
        EXPECT_EQ(career.exp, 80) << c.what;
        EXPECT_EQ(career.energy, c.energyAfter) << c.what;
    }
}
