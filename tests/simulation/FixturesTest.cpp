// League fixtures from the shipped templates, a club's schedule and the fixture record's title and side.

#include "WorldFixture.h"
#include "core/LM.h"
#include "core/career/CookieForLeague.h"
#include "matchday/ui/MatchNames.h"
#include "simulation/AllEncounterUtil.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/StatisticsUtil.h"
#include "simulation/UpdateLeagueStatusCommand.h"

#include <gtest/gtest.h>
#include <set>

using namespace worldfixture;

namespace {

// Keeps the home side first, so comparing two lists checks the venue and the order of the fixtures
// as well as the opponents.
std::vector<std::pair<int, int>> fixturePairs(const std::vector<EncounterVO>& list) {
    std::vector<std::pair<int, int>> out;
    for (const EncounterVO& e : list) out.emplace_back(e.team1, e.team2);
    return out;
}

// Takes the list by value, so the caller's fixtures stay as they were.
std::vector<std::pair<int, int>> swapped(std::vector<std::pair<int, int>> v) {
    for (auto& p : v) std::swap(p.first, p.second);
    return v;
}

}  // namespace

// Twenty clubs need 19 rounds a leg, so rounds 1, 20 and 39 open the first, second and third legs.
// Round 20 must be round 1 with the venues swapped, and round 39 must repeat round 1 in a
// three-leg league or be empty in a two-leg one.
TEST(Fixtures, LegsFollowTheTemplateWithHomeAndAwaySwappedInEvenLegs) {
    struct Case {
        int counter, rounds;
    };
    for (Case c : {Case{2, 38}, Case{3, 57}}) {
        SmallWorld w(clubs(1, 20, "1_1"), league("1_1", 20, c.rounds, c.counter), 1);
        SCOPED_TRACE(testing::Message() << c.counter << " legs");
        std::set<std::pair<int, int>> seen;
        for (int r = 1; r <= c.rounds; ++r) {
            auto round = fixturePairs(LeagueEncounterUtil::getEncounterList(World::loaded(), r, "1_1",
                                                                            *CookieForLeague::currentLeagueData()));
            ASSERT_EQ(round.size(), 10u) << "round " << r;
            // Ten fixtures could still name a club twice; twenty different ids rule that out.
            std::set<int> sides;
            for (auto [a, b] : round) {
                sides.insert(a);
                sides.insert(b);
                seen.insert({a, b});
            }
            EXPECT_EQ(sides.size(), 20u) << "every club once in round " << r;
        }
        const auto first = fixturePairs(
            LeagueEncounterUtil::getEncounterList(World::loaded(), 1, "1_1", *CookieForLeague::currentLeagueData()));
        EXPECT_EQ(fixturePairs(LeagueEncounterUtil::getEncounterList(World::loaded(), 20, "1_1",
                                                                     *CookieForLeague::currentLeagueData())),
                  swapped(first));
        // There are 20 x 19 = 380 ordered pairs. Two legs have 38 x 10 = 380 fixtures, so each
        // pair comes up exactly once; the third leg's 190 add nothing new to the set.
        EXPECT_EQ(seen.size(), 380u) << "every club at home to every other";
        if (c.counter == 2)
            EXPECT_TRUE(
                LeagueEncounterUtil::getEncounterList(World::loaded(), 39, "1_1", *CookieForLeague::currentLeagueData())
                    .empty());
        else
            EXPECT_EQ(fixturePairs(LeagueEncounterUtil::getEncounterList(World::loaded(), 39, "1_1",
                                                                         *CookieForLeague::currentLeagueData())),
                      first);
        // Rounds count from 1, so 0 lies before the season and gives an empty list too.
        EXPECT_TRUE(
            LeagueEncounterUtil::getEncounterList(World::loaded(), 0, "1_1", *CookieForLeague::currentLeagueData())
                .empty());
    }
}

// The template refers to places in the league's club list and not to ids. Moving clubs within the
// list therefore changes who meets whom, and lookups by club id must follow the new order.
TEST(Fixtures, TheSameTemplatePairsOtherClubsOnceTheListChanges) {
    SmallWorld w(clubs(1, 10, "1_1"), league("1_1", 10, 18), 1);
    const auto before = fixturePairs(
        LeagueEncounterUtil::getEncounterList(World::loaded(), 1, "1_1", *CookieForLeague::currentLeagueData()));
    // A reference into the live record: the swap below is what the next call reads.
    auto& list = *w.record->teamsStatus.find("1_1");
    std::swap(list[0], list[5]);
    EXPECT_NE(fixturePairs(LeagueEncounterUtil::getEncounterList(World::loaded(), 1, "1_1",
                                                                 *CookieForLeague::currentLeagueData())),
              before);
    auto fixture = LeagueEncounterUtil::getEncounterVO(World::loaded(), list[0].id, 1, "1_1",
                                                       *CookieForLeague::currentLeagueData());
    ASSERT_TRUE(fixture);
    EXPECT_TRUE(fixture->team1 == list[0].id || fixture->team2 == list[0].id);
    // The opponent lookup has to agree with the fixture found above, whichever side the club is
    // on.
    EXPECT_EQ(LeagueEncounterUtil::getOpponentTeam(World::loaded(), list[0].id, 1, "1_1",
                                                   *CookieForLeague::currentLeagueData()),
              fixture->team1 == list[0].id ? fixture->team2 : fixture->team1);
    // Ten clubs over two legs play 18 rounds, so round 19 has no opponent and gives 0.
    EXPECT_EQ(LeagueEncounterUtil::getOpponentTeam(World::loaded(), list[0].id, 19, "1_1",
                                                   *CookieForLeague::currentLeagueData()),
              0);
}

// Each block builds its own world, one without a template and one with a club too few for it.
TEST(Fixtures, AMissingTemplateOrAShortListGivesNoFixturesWithALogLine) {
    {
        SmallWorld w(clubs(1, 4, "1_1"), league("1_1", 4, 6), 1);  // no template for 4 clubs
        eng::Log::Capture log;
        EXPECT_TRUE(
            LeagueEncounterUtil::getEncounterList(World::loaded(), 1, "1_1", *CookieForLeague::currentLeagueData())
                .empty());
        EXPECT_TRUE(log.contains("cant find conf/league/encounters_4"));
        // A second capture starts empty, so the line logged for round 1 cannot satisfy or spoil
        // the check on round 2. Both rounds need the same template, and its absence is reported
        // once.
        eng::Log::Capture again;
        LeagueEncounterUtil::getEncounterList(World::loaded(), 2, "1_1", *CookieForLeague::currentLeagueData());
        EXPECT_FALSE(again.contains("cant find")) << "read once";
    }
    {
        SmallWorld w(clubs(1, 9, "1_1"), league("1_1", 10, 18), 1);  // nine clubs on a ten-slot template
        eng::Log::Capture log;
        const auto round =
            LeagueEncounterUtil::getEncounterList(World::loaded(), 1, "1_1", *CookieForLeague::currentLeagueData());
        // Ten places make five fixtures. The one that points at the missing tenth club is dropped,
        // and the other four are still returned.
        EXPECT_EQ(round.size(), 4u);
        EXPECT_TRUE(log.hasWarning("lie past the 9 teams of 1_1"));
    }
}

// Plays four whole rounds with the same 2-1 score and then reads club 1's schedule from round 5,
// so every row's expected state follows from its round number alone.
TEST(Fixtures, ScheduleInRoundFiveListsPlayedAndComingRounds) {
    SmallWorld w(clubs(1, 20, "1_1"), league("1_1", 20, 38), 1);
    for (int r = 1; r <= 4; ++r) {
        // The result handed over below carries no round, so the record has to stand on the right
        // one before the matches are entered.
        w.record->round = r;
        for (const EncounterVO& e :
             LeagueEncounterUtil::getEncounterList(World::loaded(), r, "1_1", *CookieForLeague::currentLeagueData())) {
            MatchResult m;
            m.team1 = e.team1;
            m.team2 = e.team2;
            m.team1Goals = 2;
            m.team2Goals = 1;
            UpdateLeagueStatusCommand().excute(World::loaded(), m, *w.record);
        }
    }
    // The current round is not played yet: round 5 itself must be listed as still to come.
    w.record->round = 5;
    const auto rows = StatisticsUtil::getLeagueTeamSchedule(World::loaded(), *CookieForLeague::currentLeagueData(), 1);
    // Nineteen opponents at home and away.
    ASSERT_EQ(rows.size(), 38u);
    for (const ScheduleVO& row : rows) {
        SCOPED_TRACE(row.round);
        auto fixture = LeagueEncounterUtil::getEncounterVO(World::loaded(), 1, row.round, "1_1",
                                                           *CookieForLeague::currentLeagueData());
        ASSERT_TRUE(fixture);
        EXPECT_EQ(row.team1, fixture->team1);
        EXPECT_EQ(row.team2, fixture->team2);
        EXPECT_EQ(row.isDone, row.round <= 4);
        // The goals belong to the fixture's sides and not to club 1, so a played row reads 2-1
        // whether it was at home or away. Rows still to come keep zeros, which only isDone tells
        // apart from a real 0-0.
        EXPECT_EQ(row.team1Goals, row.round <= 4 ? 2 : 0);
        EXPECT_EQ(row.team2Goals, row.round <= 4 ? 1 : 0);
        EXPECT_TRUE(row.isLeague());
    }
    // A national team has no league: the answer is an empty schedule and a warning, not rows with
    // zeros.
    eng::Log::Capture log;
    EXPECT_TRUE(
        StatisticsUtil::getLeagueTeamSchedule(World::loaded(), *CookieForLeague::currentLeagueData(), 10001).empty());
    EXPECT_TRUE(log.hasWarning("ask for a national team's league ???"));
}

// Compares a fixture found through the league with an event built by hand. The kind of fixture
// decides both where its title comes from and which team counts as the user's.
TEST(Fixtures, TheUsersFixtureOfARoundAndItsTitle) {
    SmallWorld w(clubs(1, 10, "1_1"), league("1_1", 10, 18), 3);
    auto e =
        AllEncounterUtil::getEncounterVO(World::loaded(), *CookieForLeague::currentLeagueData(), 3, 2, "1_1", true);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->isLeague());
    EXPECT_FALSE(e->isCup() || e->isEvent());
    EXPECT_EQ(e->myTeam(World::loaded(), *w.record), 3);
    EXPECT_EQ(MatchNames::fixtureName(*e, 2), LM::getText("roundInfo_", {"2", "League 1_1"}));
    // Round 19 is past the 18 of a ten-club league, so there is no fixture and the pointer is
    // null.
    EXPECT_EQ(
        AllEncounterUtil::getEncounterVO(World::loaded(), *CookieForLeague::currentLeagueData(), 3, 19, "1_1", true),
        nullptr);

    // No club ids are set; the event object alone makes the record an event, so it is neither a
    // league nor a cup fixture.
    EncounterVO event;
    auto ev = std::make_shared<EventVO>();
    ev->name = "Derby night";
    event.eventVO = ev;
    event.myEventTeam = 7;
    EXPECT_TRUE(event.isEvent());
    EXPECT_FALSE(event.isLeague() || event.isCup());
    // The event's own name is the title, and the round passed in, 12, does not appear in it.
    EXPECT_EQ(MatchNames::fixtureName(event, 12), "Derby night");
    // The event names the user's team itself, so the answer is 7 although his club in this world
    // is 3.
    EXPECT_EQ(event.myTeam(World::loaded(), *w.record), 7);
}
