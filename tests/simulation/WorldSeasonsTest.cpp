// The shipped world played for two seasons end to end through the real runners, as the auto-play
// harness plays it, checked after every season and its change; and the same seed gives the same world.
// The cups of those seasons play along (their own checks are in CupSeasonsTest).

#include "CareerFixture.h"
#include "core/career/BinaryArchive.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/career/SaveSchema.h"
#include "debug/WorldChecker.h"

#include <cstdio>
#include <gtest/gtest.h>

using namespace careerfixture;

namespace {

/** FNV-1a of the league world and the season's cups as they are saved. */
uint64_t worldHash(const LeagueStatusVO& vo) {
    std::vector<uint8_t> bytes;
    BinaryWriter w(bytes);
    TeamsStatusMap world = vo.teamsStatus;
    std::vector<CupStatusVO> cups = vo.cupStatus;
    w.value(world);
    w.value(cups);
    w.finish();
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

uint64_t twoSeasons(uint64_t seed) {
    Career c(7, seed);
    EXPECT_TRUE(c.ok);
    for (int s = 0; s < 2; ++s) {
        playSeason(c);
        changeSeason(c);
    }
    return worldHash(c.vo());
}

}  // namespace

TEST(WorldSeasons, TwoSeasonsOfTheShippedWorldStayConsistent) {
    Career c(7);
    ASSERT_TRUE(c.ok);
    c.settle();
    for (int season = 1; season <= 2; ++season) {
        SCOPED_TRACE(testing::Message() << "season " << season);
        ASSERT_NO_FATAL_FAILURE(playSeason(c));
        EXPECT_EQ(WorldChecker::checkSeasonEnd(c.vo()), std::vector<std::string>{});
        EXPECT_EQ(c.vo().totalWeeks, 38 * season);
        const LeagueStatusVO before = c.vo();
        changeSeason(c);
        EXPECT_EQ(c.vo().season, season + 1);
        EXPECT_EQ(c.vo().round, 1);
        EXPECT_TRUE(c.vo().records.empty());
        auto history = CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 0);
        ASSERT_TRUE(history);
        EXPECT_EQ(WorldChecker::checkNewSeason(before, c.vo(), *history), std::vector<std::string>{});
        ASSERT_EQ(history->size(), static_cast<size_t>(season));
        EXPECT_EQ(history->back().season, season);
        EXPECT_EQ(history->back().roundRecords.size(), 38u);
        auto onDisk = CookieForLeague::getLeagueData("NEW_LEAGUE_DATA1");
        ASSERT_TRUE(onDisk);
        EXPECT_TRUE(*onDisk == c.vo()) << "the season change was saved";
    }
}

TEST(WorldSeasons, SameSeedSameWorld) {
    const uint64_t first = twoSeasons(1), again = twoSeasons(1), other = twoSeasons(2);
    std::printf("league world and cups after two seasons: seed 1 %016llx, seed 2 %016llx\n",
                static_cast<unsigned long long>(first), static_cast<unsigned long long>(other));
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}
