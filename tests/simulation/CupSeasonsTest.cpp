// The shipped cups end to end: six seasons of a career played through the real runners as the hub plays
// them, every cup held in its years and played to its champion on its league rounds, checked by the
// shared world checker; and the world cup's years and draws.

#include "CareerFixture.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/career/ExpUtil.h"
#include "core/data/CupConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "debug/WorldChecker.h"
#include "simulation/InitTeamsForCup.h"

#include <gtest/gtest.h>
#include <map>

using namespace careerfixture;

namespace {

using Problems = std::vector<std::string>;

/** The placing of the user's side in each cup his side entered, cups in season order. */
std::vector<std::pair<int, int>> myPlacings(const LeagueStatusVO& vo) {
    // The side is asked for cup by cup because it can be his club or his national team. Cups it
    // did not enter are left out, and the rest keep the season's order, which the comparison with
    // the history relies on.
    std::vector<std::pair<int, int>> out;
    for (const CupStatusVO& cup : vo.cupStatus) {
        const int side = CupSimulator::getMyTeamByCup(World::loaded(), cup, vo);
        if (CupSimulator::isTeamJoinedCup(side, &cup))
            out.emplace_back(cup.cupID, CupSimulator::getOrder(World::loaded(), side, &cup));
    }
    return out;
}

}  // namespace

// Each season goes through the same steps: note the cups held, play, check the finished world,
// copy it, change season, then compare the new draw and the history with the copy. The checks have
// to come before the change, because the career's cups are then those of the next season.
TEST(CupSeasons, EveryShippedCupRunsThroughASeason) {
    Career c(7);
    ASSERT_TRUE(c.ok);
    c.settle();
    ASSERT_TRUE(CupSimulator::isTeamJoinedCup(7, CupSimulator::getCupStatusVO(1, c.vo())))
        << "the Champions Cup by ability";
    std::map<int, std::vector<int>> held;  // cup id: the years it was held
    for (int season = 1; season <= 6; ++season) {
        const int year = c.vo().year();
        SCOPED_TRACE(testing::Message() << year);
        for (const CupStatusVO& cup : c.vo().cupStatus) held[cup.cupID].push_back(year);
        int calendarFaults = 0;
        // A fatal failure inside a helper only leaves that helper, so the wrapper is needed to
        // stop the test too.
        ASSERT_NO_FATAL_FAILURE(playSeason(c, [&] {
            // The counter rises only when the calendar has a problem, so a season reports its
            // first one and not the same fault after every round.
            if (!WorldChecker::checkCupCalendar(c.vo()).empty() && calendarFaults++ == 0)
                ADD_FAILURE() << "league round " << c.vo().round << ": " << WorldChecker::checkCupCalendar(c.vo())[0];
        }));
        EXPECT_EQ(WorldChecker::checkCups(c.vo()), Problems{});
        EXPECT_EQ(WorldChecker::checkCupsPlayed(c.vo()), Problems{});
        EXPECT_EQ(WorldChecker::checkCupUserRecords(c.vo()), Problems{});
        EXPECT_EQ(WorldChecker::checkLeagues(c.vo()), Problems{});
        EXPECT_EQ(WorldChecker::checkUserRecords(c.vo()), Problems{});
        if (c.vo().myNationalTeam != 0) {
            for (int cupID : {4, 5}) {
                const CupStatusVO* cup = CupSimulator::getCupStatusVO(cupID, c.vo());
                // Neither cup is held every year, so a missing one is normal here.
                if (!cup) continue;
                EXPECT_TRUE(CupSimulator::isTeamJoinedCup(c.vo().myNationalTeam, cup)) << "cup " << cupID;
                EXPECT_FALSE(cup->records.empty()) << "he played for his country in cup " << cupID;
            }
        }

        // A copy and not a reference: the cup records read after the season change must still be
        // those of the season just played.
        const LeagueStatusVO before = c.vo();
        const std::vector<std::pair<int, int>> placings = myPlacings(before);
        EXPECT_FALSE(placings.empty());
        // Called up at the first season change: his experience reaches the national team's level.
        if (season == 1) c.vo().exp = ExpUtil::getExp(c.vo().joinNationalTeamLv);
        changeSeason(c);
        ASSERT_EQ(c.vo().season, season + 1);
        if (season == 1) {
            EXPECT_EQ(c.vo().myNationalTeam, 10000);
        }
        EXPECT_EQ(WorldChecker::checkCupDraw(before, c.vo()), Problems{});
        auto history = CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 0);
        ASSERT_TRUE(history);
        // Each season change adds one entry, so the last entry is the season just closed.
        ASSERT_EQ(history->size(), static_cast<size_t>(season));
        std::vector<std::pair<int, int>> recorded;
        for (const CupHistoryVO& h : history->back().cupRecords) {
            recorded.emplace_back(h.cupID, h.order);
            const CupStatusVO* cup = nullptr;
            // Looked up in the copy, since the career already holds the new season's cups. The
            // assertion after the loop guards the pointer before it is used.
            for (const CupStatusVO& k : before.cupStatus)
                if (k.cupID == h.cupID) cup = &k;
            ASSERT_TRUE(cup);
            EXPECT_EQ(h.playedRounds, static_cast<int>(cup->records.size())) << "cup " << h.cupID;
            EXPECT_EQ(h.playerGoals, cup->playerGoals()) << "cup " << h.cupID;
        }
        // Both lists are ordered, so a cup missing, added or out of place fails as well as a wrong
        // placing.
        EXPECT_EQ(recorded, placings) << "the season's history lists his cups with their placings";
    }
    // Five cups are held every year. Of the other four, 2017 has none and each later year exactly
    // one: 4, 8, 5, 9 and then 4 again. Comparing the whole map also catches a cup held in a year
    // too many.
    const std::map<int, std::vector<int>> expected{
        {1, {2017, 2018, 2019, 2020, 2021, 2022}},
        {2, {2017, 2018, 2019, 2020, 2021, 2022}},
        {3, {2017, 2018, 2019, 2020, 2021, 2022}},
        {4, {2018, 2022}},
        {5, {2020}},
        {6, {2017, 2018, 2019, 2020, 2021, 2022}},
        {7, {2017, 2018, 2019, 2020, 2021, 2022}},
        {8, {2019}},
        {9, {2021}},
    };
    EXPECT_EQ(held, expected);
}

// Draws the cups for eleven years without playing a match, by moving the season and calling
// initCup again on the same career.
TEST(CupSeasons, WorldCupEveryFourYearsFrom2018) {
    Career c(7);
    ASSERT_TRUE(c.ok);
    c.settle();
    // Set directly, as no season change is run here to call him up.
    c.vo().myNationalTeam = 10000;
    const CupVOPtr conf = CupConfProxy::instance().getCupVO(4);
    ASSERT_TRUE(conf && conf->isWC());
    for (int year = 2017; year <= 2027; ++year) {
        SCOPED_TRACE(testing::Message() << year);
        // The reverse of counting years from the start year: with a start in 2017, the year 2018
        // is season 2.
        c.vo().season = year - c.vo().startYear + 1;
        CupSimulator::initCup(World::loaded(), c.vo());
        const CupStatusVO* wc = CupSimulator::getCupStatusVO(4, c.vo());
        ASSERT_EQ(wc != nullptr, year == 2018 || year == 2022 || year == 2026);
        if (!wc) continue;
        ASSERT_EQ(wc->teamsStatus.size(), 32u);
        EXPECT_TRUE(CupSimulator::isTeamJoinedCup(10000, wc)) << "his national team plays";
        const std::vector<KnokoutTeam>& draw = wc->knokoutTeams32;
        ASSERT_EQ(draw.size(), 32u);
        if (year == 2018) {
            for (const KnokoutTeam& k : draw) {
                // The configured groups count from 1 and the draw's from 0, so configured group 1
                // is expected as 0.
                const int fixed = TeamsConfigProxy::instance().getTeamVOByID(k.team, nullptr)->group2018;
                EXPECT_EQ(k.group, fixed - 1) << k.team;
            }
            // The 2018 groups are fixed by configuration, so the seeding rule below applies only
            // to 2022 and 2026.
            continue;
        }
        // The seeds are dealt first, one to a group, in entry order.
        int seeds = 0;
        for (const TeamStatusVO& t : wc->teamsStatus)
            if (InitTeamsForCup::isSeedTeam(World::loaded(), t.id)) ++seeds;
        ASSERT_GT(seeds, 0);
        // More than eight seeds could not be spread one to a group.
        ASSERT_LE(seeds, 8);
        for (int i = 0; i < 32; ++i) {
            // The first entries must be exactly the seeds. As entry i goes to group i % 8, entries
            // 0 to 7 open the eight groups and entry 8 is the second team of group 0, so no two
            // seeds share a group.
            EXPECT_EQ(InitTeamsForCup::isSeedTeam(World::loaded(), draw[static_cast<size_t>(i)].team), i < seeds) << i;
            EXPECT_EQ(draw[static_cast<size_t>(i)].group, i % 8) << i;
        }
    }
}
