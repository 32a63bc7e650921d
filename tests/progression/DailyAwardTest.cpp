// The daily award's rule on a career record of the test's own, with clock readings the test passes:
// the day's gate on the network clock (a watched video skips it, a missing network clock stops it),
// the award paid with the time and count moved on, and the shoe worn only when it is new to the career;
// the choice of the award by the career's award count, with one draw for the shoe.

#include "engine/core/Random.h"

#include "core/career/LeagueStatusVO.h"
#include "core/data/ShoesConfProxy.h"
#include "core/data/World.h"
#include "progression/DailyAward.h"

#include <gtest/gtest.h>

namespace {

constexpr double LAST = 1'800'000'000;  // network seconds of the previous award
constexpr double LOCAL = 2000;

struct DailyAwardRules : ::testing::Test {
    LeagueStatusVO career;
    void SetUp() override {
        career.coin = 10;
        career.gems = 1;
        career.lastGotDailyAwardTime = LAST;
        career.getDailyAwardNum = 3;
    }
};

TEST_F(DailyAwardRules, TheDaysGate) {
    struct Case {
        const char* what;
        std::optional<double> serverNow;
        bool afterVideo;
        DailyAward::Outcome outcome;
    } cases[] = {
        {"a day after the last", LAST + DailyAward::CD_SECONDS, false, DailyAward::Outcome::Granted},
        {"one second short of a day", LAST + DailyAward::CD_SECONDS - 1, false, DailyAward::Outcome::NotDue},
        {"short of a day, after a video", LAST + 60, true, DailyAward::Outcome::Granted},
        {"no network clock", std::nullopt, false, DailyAward::Outcome::ClockNotReady},
        {"no network clock, after a video", std::nullopt, true, DailyAward::Outcome::ClockNotReady},
    };
    for (const Case& c : cases) {
        SetUp();
        const DailyAward::Result r = DailyAward::grant(World::loaded(), career, {75, 2, DailyAward::NO_SHOE, 1},
                                                       c.serverNow, LOCAL, c.afterVideo);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        const bool paid = c.outcome == DailyAward::Outcome::Granted;
        EXPECT_EQ(career.coin, paid ? 85 : 10) << c.what;
        EXPECT_EQ(career.gems, paid ? 3 : 1) << c.what;
        EXPECT_EQ(career.getDailyAwardNum, paid ? 4 : 3) << c.what;
        EXPECT_EQ(career.lastGotDailyAwardTime, paid ? *c.serverNow : LAST) << c.what;
        EXPECT_FALSE(r.shoeGiven) << c.what;
    }
}

TEST_F(DailyAwardRules, LeftSecondsCountDownToZero) {
    EXPECT_EQ(DailyAward::leftSeconds(career, LAST + 100), DailyAward::CD_SECONDS - 100);
    EXPECT_EQ(DailyAward::leftSeconds(career, LAST + DailyAward::CD_SECONDS + 5), 0);
}

TEST_F(DailyAwardRules, AShoeNewToTheCareerIsWornAnOwnedOneOnlyGainsRounds) {
    const auto shoes = ShoesConfProxy::instance().itemList();
    ASSERT_FALSE(shoes.empty());
    const int id = shoes.front()->id;
    const double due = LAST + DailyAward::CD_SECONDS;

    const DailyAward::Result first = DailyAward::grant(World::loaded(), career, {60, 1, id, 2}, due, LOCAL, false);
    ASSERT_TRUE(first.granted());
    EXPECT_TRUE(first.shoeGiven);
    EXPECT_TRUE(first.shoeWorn);
    ASSERT_NE(career.findBoughtItem(id), nullptr);
    EXPECT_EQ(career.usingItems().size(), 1u);

    career.removeUsingItem(id);  // the player took it off
    const DailyAward::Result again = DailyAward::grant(World::loaded(), career, {60, 1, id, 2}, due, LOCAL, true);
    EXPECT_TRUE(again.shoeGiven);
    EXPECT_FALSE(again.shoeWorn) << "an owned shoe stays as the player left it";
    EXPECT_TRUE(career.usingItems().empty());

    const DailyAward::Result unknown = DailyAward::grant(World::loaded(), career, {60, 1, 99999, 2}, due, LOCAL, true);
    EXPECT_TRUE(unknown.granted());
    EXPECT_FALSE(unknown.shoeGiven) << "a shoe missing from the catalogue is left out";
    EXPECT_EQ(career.findBoughtItem(99999), nullptr);
}

TEST_F(DailyAwardRules, TheChoiceFollowsTheAwardCount) {
    struct Case {
        int n, coins, gems, rounds;
    } cases[] = {{0, 80, 1, 2}, {1, 75, 2, 1}, {2, 60, 1, 2}, {6, 75, 1, 2},
                 {7, 80, 2, 1}, {8, 75, 1, 2}, {-3, 80, 1, 2}};  // a damaged negative count counts as none
    for (const Case& c : cases) {
        career.getDailyAwardNum = c.n;
        const DailyAward::Award a = DailyAward::choose(World::loaded(), career);
        EXPECT_EQ(a.coins, c.coins) << c.n;
        EXPECT_EQ(a.gems, c.gems) << c.n;
        EXPECT_EQ(a.rounds, c.rounds) << c.n;
    }
}

TEST_F(DailyAwardRules, TheShoeIsOneDrawAmongTheEnabledShoes) {
    // The choice takes exactly one draw of the game's generator (the auto-play runs hang on the order
    // of draws): the shoe of that draw, and the next draw is the one that would have followed it.
    const auto shoes = ShoesConfProxy::instance().itemList();
    ASSERT_GT(shoes.size(), 1u);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        eng::Random::seed(seed);
        const int pick = shoes[static_cast<size_t>(eng::Random::range(0, static_cast<int>(shoes.size())))]->id;
        const int next = eng::Random::range(0, 1000);
        eng::Random::seed(seed);
        const int chosen = DailyAward::choose(World::loaded(), career).itemID;
        const bool replaced = (pick == 15 || pick == 17) && World::loaded().items().getItemVOByID(6);
        EXPECT_EQ(chosen, replaced ? DailyAward::SUBSTITUTE_SHOE : pick) << seed;
        EXPECT_EQ(eng::Random::range(0, 1000), next) << seed;
    }
    // No enabled shoe: no shoe, and no draw.
    ShoesConfProxy::loadFromText(
        "<Items><item><id>1</id><coin>1</coin><gems>0</gems><rounds>10</rounds><totalSeconds>0</"
        "totalSeconds><enabled>0</enabled></item></Items>");
    eng::Random::seed(3);
    const int first = eng::Random::range(0, 1000);
    eng::Random::seed(3);
    EXPECT_EQ(DailyAward::choose(World::loaded(), career).itemID, DailyAward::NO_SHOE);
    EXPECT_EQ(eng::Random::range(0, 1000), first);
    ShoesConfProxy::reset();
}

}  // namespace
