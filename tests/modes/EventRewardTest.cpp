// The event prize on a career record of the test's own, with no screen and no current career: a win
// pays its coins and experience and is kept among the finished events, whose results of events no
// longer in the list are dropped; experience stops at the top level.

#include "core/GameConfig.h"
#include "core/career/EventMatchResultVO.h"
#include "core/career/ExpUtil.h"
#include "core/career/LeagueStatusVO.h"
#include "core/data/EventVO.h"
#include "modes/EventConfProxy.h"
#include "modes/EventReward.h"

#include <gtest/gtest.h>

namespace {

struct EventRewardRules : ::testing::Test {
    LeagueStatusVO career;
    EventVO event;
    void SetUp() override {
        career.coin = 40;
        career.exp = 0;
        event.id = "spring-cup";
        event.awardCoins = 1500;
        event.exp = 120;
        EventConfProxy::instance().setEvents({event});
    }
    void TearDown() override { EventConfProxy::reset(); }
};

TEST_F(EventRewardRules, AWinIsPaidAndKept) {
    const EventMatchResultVO gone{"no-longer-listed", 1, 0, 3};
    const EventMatchResultVO earlier{event.id, 2, 1, 3};
    career.finishedEvents = {gone, earlier};
    const EventMatchResultVO win{event.id, 3, 0, 7};
    const EventReward::Result r = EventReward::payWin(career, event, win);
    EXPECT_EQ(r.coins, 1500);
    EXPECT_EQ(r.exp, 120);
    EXPECT_EQ(career.coin, 1540);
    EXPECT_EQ(career.exp, 120);
    EXPECT_EQ(career.finishedEvents, (std::vector<EventMatchResultVO>{earlier, win}))
        << "a listed event's earlier win stays; an unlisted one is dropped";
}

TEST_F(EventRewardRules, ExperienceStopsAtTheTopLevel) {
    while (ExpUtil::currentLevel(career) < GameConfig::MAX_LEVEL) career.exp += 1000;
    const int top = career.exp;
    EventReward::payWin(career, event, {event.id, 1, 0, 7});
    EXPECT_EQ(career.exp, top);
    EXPECT_EQ(career.coin, 1540) << "the coins are paid all the same";
}

}  // namespace
