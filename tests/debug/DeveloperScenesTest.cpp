// What the developer's old test scenes exercised, kept as tests: cups played round by round to their
// end and nothing more after it, loading an empty slot, and a skip without a callback.

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include "core/career/BinaryArchive.h"
#include "core/career/CookieForLeague.h"
#include "core/career/CupStatusVO.h"
#include "core/career/SaveSchema.h"
#include "debug/SkipMatchComp.h"
#include "matchday/ui/RoundFollowUps.h"
#include "simulation/CareerFixture.h"
#include "simulation/CupEncounterUtil.h"

#include <gtest/gtest.h>

using namespace careerfixture;

namespace {

/** One round of every cup, as the cup scene's key played it: the club's tie with 0..3 goals a side, the
 *  other ties quick-simulated, the round closed and saved. */
void playCupRound(Career& c) {
    for (CupStatusVO& cup : c.vo().cupStatus) {
        if (auto e = CupEncounterUtil::getEncounterVO(World::loaded(), c.vo().myTeam, cup.round, cup)) {
            MatchResult r;
            r.team1 = e->team1;
            r.team2 = e->team2;
            r.team1Goals = eng::Random::range(0, 4);
            r.team2Goals = eng::Random::range(0, 4);
            CupSimulator::handleMyResult(World::loaded(), &r, cup, c.vo());
        }
        CupSimulator::handleRestTeamsResults(World::loaded(), cup.round, cup.cupID, c.vo());
        RoundOutcome closed = CupSimulator::handleEndOfRound(World::loaded(), cup, c.vo());
        closed.saveNow = true;
        runRoundFollowUps(closed);
    }
    c.settle();
}

/** The season's cups as they are saved. */
std::vector<uint8_t> cupBytes(const LeagueStatusVO& vo) {
    std::vector<uint8_t> bytes;
    BinaryWriter w(bytes);
    std::vector<CupStatusVO> cups = vo.cupStatus;
    w.value(cups);
    w.finish();
    return bytes;
}

}  // namespace

TEST(DeveloperScenes, CupsPlayedRoundByRoundEndAndThenNothingMoves) {
    Career c(7);
    ASSERT_TRUE(c.ok);
    c.settle();
    ASSERT_FALSE(c.vo().cupStatus.empty());
    for (int i = 0; i < 60; ++i) {
        bool open = false;
        for (const CupStatusVO& cup : c.vo().cupStatus) open |= !cup.isCupEnd(World::loaded());
        if (!open) break;
        playCupRound(c);
    }
    for (const CupStatusVO& cup : c.vo().cupStatus) {
        EXPECT_TRUE(cup.isCupEnd(World::loaded())) << "cup " << cup.cupID;
        EXPECT_NE(CupSimulator::getCupChampion(World::loaded(), &cup), 0) << "cup " << cup.cupID;
    }
    const std::vector<uint8_t> ended = cupBytes(c.vo());
    playCupRound(c);
    EXPECT_EQ(cupBytes(c.vo()), ended) << "a round after the cups ended plays nothing";
}

TEST(DeveloperScenes, AnEmptySlotLoadsNothing) {
    eng::test::Harness h;
    game::registerGame();
    EXPECT_FALSE(CookieForLeague::haveDataInSlot(2));
    EXPECT_EQ(CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(2)), nullptr);
    CookieForLeague::setCurrentLeauge(2);
    EXPECT_EQ(CookieForLeague::currentLeagueData(), nullptr);
    CookieForLeague::clearCurrentLeagueData();
}

TEST(DeveloperScenes, ASkipWithoutACallbackStillPlaysTheRound) {
    Career c(7);
    ASSERT_TRUE(c.ok);
    c.settle();
    SkipMatchComp* s = eng::Object::create("skipper")->addComponent<SkipMatchComp>();
    const size_t before = c.vo().records.size() + c.vo().cupStatus.front().records.size();
    const int round = c.vo().round;
    ASSERT_TRUE(s->simNextMatch(nullptr));
    c.step(3);
    c.settle();
    EXPECT_TRUE(c.vo().round > round || c.vo().records.size() + c.vo().cupStatus.front().records.size() > before ||
                !CupSimulator::isAllCupEnd(World::loaded(), *CookieForLeague::currentLeagueData()))
        << "something of the user's was played";
    EXPECT_TRUE(s->simNextMatch(nullptr)) << "and the next skip is accepted";
    c.settle();
}
