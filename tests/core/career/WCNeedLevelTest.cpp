// The national team's call-up level by the length of the league.

#include "engine/core/Log.h"

#include "core/career/WCNeedLevel.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/World.h"

#include <gtest/gtest.h>

// The expected levels follow from rounds times 28 experience: 10 rounds give 280 and level 3, 46
// rounds give 1288 and level 8.
TEST(WCNeedLevel, TheLevelOf28ExperiencePerRound) {
    const int rounds[] = {10, 18, 30, 38, 46};
    const int levels[] = {3, 4, 6, 7, 8};
    std::string leagues;
    // Only the index and totalRounds differ between these leagues. The club count stays at 10, so
    // the level has to come from totalRounds. Each league names itself as upper and lower, which
    // keeps it independent of the others.
    for (int r : rounds)
        leagues += eng::cat("<league><name>L</name><index>1_", r, "</index><upLeagueIndex>1_", r, "</upLeagueIndex>",
                            "<downLeagueIndex>1_", r, "</downLeagueIndex><teamNum>10</teamNum><upTeamNum>0</upTeamNum>",
                            "<downTeamNum>0</downTeamNum><totalRounds>", r, "</totalRounds><difficulty>1</difficulty>",
                            "<counterNum>2</counterNum></league>");
    LeagueConfProxy::loadFromText("<Leagues>" + leagues + "</Leagues>");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(WCNeedLevel::getLevel(World::loaded(), eng::cat("1_", rounds[i])), levels[i]) << rounds[i];
    EXPECT_EQ(WCNeedLevel::getLevel(World::loaded(), "9_9"), 1) << "an unknown league needs no experience";
    LeagueConfProxy::reset();
}
