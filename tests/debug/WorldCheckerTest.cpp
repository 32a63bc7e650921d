// The world checker against records with one planted fault each: each is found and named.

#include "core/career/HistroyVO.h"
#include "core/career/SaveFile.h"
#include "debug/SkipMatchComp.h"
#include "debug/WorldChecker.h"
#include "simulation/CareerFixture.h"

#include <gtest/gtest.h>

using namespace careerfixture;

namespace {

// Runs the world checker on sound records, where it must report nothing, and on changed ones,
// where it must name the change. Every test includes a sound input, so a report on a faulty one
// can be put down to what was altered. The round, history and award checks work on records in
// memory, while the slot check compares a saved file with an encoded snapshot. Faults are matched
// by a fragment of the message, so further problems reported beside the expected one do not fail a
// test.
bool names(const std::vector<std::string>& problems, const std::string& fragment) {
    for (const std::string& p : problems)
        if (p.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(WorldCheckerFaults, EachPlantedFaultIsFoundAndNamed) {
    Career c(7);
    ASSERT_TRUE(c.ok);
    c.settle();
    SkipMatchComp* s = eng::Object::create("skipper")->addComponent<SkipMatchComp>();
    // Counts records and not skips, because a skip may play a cup round and add no league record.
    // Five rounds give the faults real results to contradict.
    while (c.vo().records.size() < 5) {
        bool back = false;
        ASSERT_TRUE(s->simNextMatch([&] { back = true; }));
        ASSERT_TRUE(c.stepUntil([&] { return back; }));
        c.settle();
    }
    ASSERT_EQ(WorldChecker::checkRound(c.vo()), std::vector<std::string>{}) << "the sound record passes";
    const struct {
        const char* fault;
        std::function<void(LeagueStatusVO&)> plant;
        const char* named;
    } cases[] = {
        {"a round record twice", [](LeagueStatusVO& v) { v.records.push_back(v.records.back()); },
         "two user round records of round"},
        {"points not 3W + D",
         [](LeagueStatusVO& v) {
             // The number of matches stays the same, but the points no longer fit. Five wins give
             // 15 points, while the changed counters, four wins and a draw, give 13.
             TeamStatusVO* t = v.myTeamStatus();
             t->win -= 1;  // one win turned into a draw in the counters only
             t->draw += 1;
         },
         "points from its records"},
        {"a negative coin", [](LeagueStatusVO& v) { v.coin = -1; }, "coin -1 below 0"},
        {"negative gems", [](LeagueStatusVO& v) { v.gems = -3; }, "gems -3 below 0"},
        {"too much energy", [](LeagueStatusVO& v) { v.energy = 7; }, "energy 7 outside 0..6"},
        {"a missing round record", [](LeagueStatusVO& v) { v.records.pop_back(); }, "no user round record of round"},
    };
    for (const auto& k : cases) {
        // Each fault goes into a fresh copy, so faults do not add up and the career itself stays
        // sound.
        LeagueStatusVO bad = c.vo();
        k.plant(bad);
        const auto problems = WorldChecker::checkRound(bad);
        EXPECT_TRUE(names(problems, k.named)) << k.fault << ": " << testing::PrintToString(problems);
    }
}

TEST(WorldCheckerFaults, ASlotFileThatLoadsDifferentlyFails) {
    Career c(7);
    ASSERT_TRUE(c.ok);
    c.settle();
    const std::string key = CookieForLeague::getNameBySlotIndex(0);
    // The snapshot is the settled record encoded in memory. It matches the slot's file as long as
    // nothing changes after the save.
    const std::vector<uint8_t> snapshot = SaveFile::encodePayload(c.vo());
    EXPECT_EQ(WorldChecker::checkSlotFile(key, snapshot), std::vector<std::string>{});
    LeagueStatusVO other = c.vo();
    // One coin more in the copy only. The file is not written again, so it now loads back as a
    // different record.
    other.coin += 1;
    const auto problems = WorldChecker::checkSlotFile(key, SaveFile::encodePayload(other));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("loads back differently"), std::string::npos) << problems[0];
    EXPECT_FALSE(WorldChecker::checkSlotFile("NEW_LEAGUE_DATA3", snapshot).empty()) << "a missing file";
}

TEST(WorldCheckerFaults, TheHistoryOfANewSeason) {
    // In season 3, round 1, the history must hold seasons 1 and 2 once each. A season left out is
    // reported as found 0 times, one entered twice as 2 times, and the running season must not be
    // there at all.
    LeagueStatusVO vo;
    vo.season = 3;
    vo.round = 1;
    auto season = [](int s) {
        HistroyVO h;
        h.season = s;
        return h;
    };
    EXPECT_EQ(WorldChecker::checkHistory(vo, {season(1), season(2)}), std::vector<std::string>{});
    EXPECT_TRUE(names(WorldChecker::checkHistory(vo, {season(1)}), "season 2 0 times"));
    EXPECT_TRUE(names(WorldChecker::checkHistory(vo, {season(1), season(2), season(2)}), "season 2 2 times"));
    EXPECT_TRUE(names(WorldChecker::checkHistory(vo, {season(1), season(2), season(3)}), "season 3 in season 3"));
    // The history is sound again here; only the round is wrong, as a new season starts at round 1.
    vo.round = 2;
    EXPECT_TRUE(names(WorldChecker::checkHistory(vo, {season(1), season(2)}), "round 2, not 1"));
}

TEST(WorldCheckerFaults, ThePurseAroundTheFinalAward) {
    LeagueStatusVO before;
    before.coin = 400;
    before.gems = 7;
    before.myContract = ContractVO{};
    before.myContract->finalAward = 1000;
    // The purse starts at 400 and the full award is 1000, so meeting every target gives 1400. A
    // miss costs 150: two leave 400 + 700 = 1100 and six leave 400 + 100 = 500. A purse of 1234
    // fits no number of misses, and 1250 is one miss, which contradicts a contract marked as fully
    // met.
    const struct {
        const char* what;
        int coins;  // after
        bool taken, allDone;
        int gems;
        const char* named;  // empty: sound
    } cases[] = {
        {"every target met", 1400, true, true, 7, ""},
        {"two misses", 1100, true, false, 7, ""},
        {"six misses", 500, true, false, 7, ""},
        {"nothing left after misses of a small award", 400, true, false, 7, "the purse went from 400 to 400"},
        {"paid twice", 2400, true, true, 7, "the purse went from 400 to 2400"},
        {"an amount no number of misses leaves", 1234, true, false, 7, "the purse went from 400 to 1234"},
        {"all met but less than the award", 1250, true, true, 7, "with every target met"},
        {"not marked taken", 1400, false, true, 7, "not marked taken"},
        {"gems moved", 1400, true, true, 9, "gems changed from 7 to 9"},
        {"a negative purse", -1, true, false, 7, "coin -1 below 0"},
    };
    for (const auto& k : cases) {
        // Starts from the earlier record, so only the four fields set here can differ.
        LeagueStatusVO after = before;
        after.coin = k.coins;
        after.finalAwardGot = k.taken;
        after.finishContract = k.allDone;
        after.gems = k.gems;
        const auto problems = WorldChecker::checkFinalAward(before, after);
        if (*k.named)
            EXPECT_TRUE(names(problems, k.named)) << k.what << ": " << testing::PrintToString(problems);
        else
            EXPECT_EQ(problems, std::vector<std::string>{}) << k.what;
    }
    // A small award: the misses may take it all.
    LeagueStatusVO small = before;
    small.myContract->finalAward = 100;
    LeagueStatusVO after = small;
    after.finalAwardGot = true;
    // With an award of 100 a miss costs 15. Six take 90 and leave 10, so the purse ends at 410.
    after.coin = 400 + 100 - 15 * 6;
    EXPECT_EQ(WorldChecker::checkFinalAward(small, after), std::vector<std::string>{});
    LeagueStatusVO takenBefore = before;
    // Here the earlier record already has the award marked as taken, so taking it again must be
    // reported.
    takenBefore.finalAwardGot = true;
    EXPECT_TRUE(names(WorldChecker::checkFinalAward(takenBefore, after), "taken before"));
}
