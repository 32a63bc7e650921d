// A new career: its checks, the record it builds, and the order that never loses the old career
// when the new one cannot be written.

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/Clock.h"
#include "engine/testing/Harness.h"

#include "career/CareerSeason.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/data/LeagueConfProxy.h"
#include "core/data/TeamsConfigProxy.h"
#include "replay/CookieForReplay.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <thread>

namespace {

// Builds small team and league XML, loads it into the two config proxies and runs career creation
// against it. The tests call CareerSeason::initLeague, which checks its arguments and puts a new
// record in memory, then writeNewCareer, which puts that record on disk, and they assert what each
// step may and may not change. CookieForLeague, BackgroundSaver and the proxies hold static state
// shared between tests, so the fixture loads and clears it around each one. One test works without
// the fixture and uses the shipped team and league data instead.
std::string initTeam(int id, const std::string& league, const std::string& attack = "Ava|Brio") {
    return eng::cat("<Team><id>", id, "</id><nick>T", id, "</nick><name>Team ", id,
                    "</name><ability>70</ability><abilityOrder>1</abilityOrder><kit>3</kit><leagueIndex>", league,
                    "</leagueIndex><needPlayerLevel>0</needPlayerLevel><star>4</star><playersAttack>", attack,
                    "</playersAttack><playersMiddle>Cato|Dax|Eno</playersMiddle></Team>");
}

// The up and down indexes both name the league itself and no club moves, so each test league
// stands alone. The number of rounds is a parameter because the record's joinNationalTeamLv
// follows from it.
std::string initLeague(const std::string& index, int rounds = 14) {
    return eng::cat("<league><name>L", index, "</name><index>", index, "</index><upLeagueIndex>", index,
                    "</upLeagueIndex><downLeagueIndex>", index, "</downLeagueIndex><teamNum>8</teamNum><upTeamNum>0",
                    "</upTeamNum><downTeamNum>0</downTeamNum><totalRounds>", rounds,
                    "</totalRounds><difficulty>3</difficulty>", "<counterNum>2</counterNum></league>");
}

struct InitLeague : ::testing::Test {
    void SetUp() override {
        // The order and indexes matter to the tests: club 7 comes before 5, so "2_1" is the first
        // league met although "1_1" is first in the league data. Club 6 names a league that does
        // not exist, club 5 has four attackers instead of two, and 10002 is the national side a
        // player of nation 2 can be called to.
        TeamsConfigProxy::loadFromText("<Teams>" + initTeam(7, "2_1") + initTeam(5, "1_1", "A|B|C|D") +
                                       initTeam(8, "2_1") + initTeam(6, "9_9") + initTeam(10002, "2") + "</Teams>");
        LeagueConfProxy::loadFromText("<Leagues>" + initLeague("1_1", 3) + initLeague("2_1") + "</Leagues>");
        CookieForLeague::clearCurrentLeagueData();
        // The slot name is state of its own. A name left by an earlier test could satisfy the
        // later check that writing a career sets it.
        CookieForLeague::current_league_name.clear();
    }
    void TearDown() override {
        CookieForLeague::clearCurrentLeagueData();
        TeamsConfigProxy::reset();
        LeagueConfProxy::reset();
    }
    // The saver needs both frames and real time, so each turn steps the engine and then sleeps.
    // 20000 turns of 200 microseconds give it at least 4 seconds before the assertion fails, so a
    // stuck save cannot hang the test run.
    void settle() {
        for (int i = 0; i < 20000 && BackgroundSaver::busy(); ++i) {
            h.step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_FALSE(BackgroundSaver::busy());
    }
    /** An old career in slot 1 with its history and a replay, and a replay of slot 0. */
    void oldCareerInSlot1() {
        LeagueStatusVO old;
        old.myPlayerName = "Old";
        old.season = 9;
        // Slots count from 0 but their names count from 1, so slot 1 is NEW_LEAGUE_DATA2. A failed
        // ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(CookieForLeague::createLeagueData(old, "NEW_LEAGUE_DATA2"));
        // Three seasons of history, which the failed-write test expects to read back from the slot
        // file and not just from memory.
        CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), 1, std::vector<HistroyVO>(3));
        eng::Paths::makeDirs(CookieForReplay::folderPath());
        // The two replay names differ only in the last number before the extension, the slot. The
        // one ending in 1 belongs to the old career; the one ending in 0 must survive whatever
        // happens to slot 1.
        eng::Files::writeAtomic(CookieForReplay::folderPath() + "R_1_5_30_7_8_1.rp0", "r");
        eng::Files::writeAtomic(CookieForReplay::folderPath() + "R_1_5_30_7_8_0.rp0", "r");
    }
    eng::test::Harness h;
};

TEST_F(InitLeague, RefusesBadArgumentsAndChangesNothing) {
    struct Case {
        int slot, teamID;
        const char* name;
        const char* warning;
    };
    // Each row breaks one argument and keeps the others valid, so the expected warning can come
    // only from that check. Slots -1 and 3 lie just outside the valid range 0 to 2.
    const Case cases[] = {{0, 0, "Ayo", "inaviable team id 0"},      {0, -4, "Ayo", "inaviable team id -4"},
                          {0, 999, "Ayo", "inaviable team id 999"},  {0, 7, "", "inaviable playerName "},
                          {-1, 7, "Ayo", "inaviable saveSlotID -1"}, {3, 7, "Ayo", "inaviable saveSlotID 3"}};
    for (const Case& c : cases) {
        // A new capture for each case, so a warning logged for an earlier row cannot satisfy a
        // later one.
        eng::Log::Capture log;
        EXPECT_FALSE(CareerSeason::initLeague(World::loaded(), c.slot, c.teamID, 2, c.name));
        EXPECT_TRUE(log.hasWarning(c.warning)) << c.warning;
        EXPECT_EQ(CookieForLeague::currentLeagueData(), nullptr);
    }
    // A refused call must leave the disk alone too, in all three slots.
    for (int s = 0; s < 3; ++s) EXPECT_FALSE(CookieForLeague::haveDataInSlot(s));
}

TEST_F(InitLeague, TheCareersDateIsTheDeviceClocksLocalDay) {
    // 2026-03-04 23:30 UTC is already the 5th two hours east.
    eng::Clock::setDeviceClock([] { return 1772667000.0; }, 2 * 3600);
    const bool made = CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), 1, 8, 2, "Ayo"));
    // The real clocks come back before the first assertion, because a failing ASSERT returns at
    // once and would leave the fixed time in force for later tests.
    eng::Clock::useSystemClocks();
    ASSERT_TRUE(made);
    // Month, day, year, without leading zeros. The UTC day would have given 3/4/2026.
    EXPECT_EQ(CookieForLeague::currentLeagueData()->date, "3/5/2026");
}

TEST_F(InitLeague, BuildsTheNewCareerAndWritesItAtOnce) {
    eng::Log::Capture log;
    const auto built = CareerSeason::initLeague(World::loaded(), 2, 8, 2, "Ayo");
    ASSERT_TRUE(built);
    // Compares pointers: the built record is the very object held as current, not an equal copy.
    EXPECT_EQ(built, CookieForLeague::currentLeagueData()) << "in memory as built";
    EXPECT_FALSE(CookieForLeague::haveDataInSlot(2)) << "built, not yet written";
    ASSERT_TRUE(CareerSeason::writeNewCareer(built));
    EXPECT_TRUE(log.contains(">>>>>>>>>>>>>>>>>>>>>> init league Ayo"));
    const auto& v = CookieForLeague::currentLeagueData();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->saveSlotID, 2);
    EXPECT_EQ(v->myTeam, 8);
    EXPECT_EQ(v->myNation, 2);
    EXPECT_EQ(v->myPlayerName, "Ayo");
    // Nobody passes the league in; it is taken from club 8's own entry in the team data.
    EXPECT_EQ(v->myLeagueIndex, "2_1");
    EXPECT_EQ(v->round, 1);
    EXPECT_EQ(v->season, 1);
    EXPECT_EQ(v->startYear, 2017);
    EXPECT_EQ(v->energy, 6);
    // 28 x 14 rounds of experience is level 4: the national team calls later.
    EXPECT_EQ(v->joinNationalTeamLv, 4);
    EXPECT_EQ(v->myNationalTeam, 0);
    // This test runs on the system clock, so only the shape of the date can be checked.
    EXPECT_TRUE(std::regex_match(v->date, std::regex("[1-9][0-9]?/[1-9][0-9]?/20[0-9]{2}"))) << v->date;
    // Leagues in the order of their first club in the team data; clubs in data order; "9_9" is no league.
    ASSERT_EQ(v->teamsStatus.size(), 2u);
    EXPECT_EQ(v->teamsStatus.entries()[0].first, "2_1");
    const auto& l21 = v->teamsStatus.entries()[0].second;
    ASSERT_EQ(l21.size(), 2u);
    EXPECT_EQ(l21[0].id, 7);
    EXPECT_EQ(l21[1].id, 8);
    // One counter for each name in the club's list: "Ava|Brio" gives two goal counters, the three
    // midfielders give three assist counters, and the four attackers of club 5 give four.
    EXPECT_EQ(l21[0].aiPlayerGoals, (std::vector<int>{0, 0}));
    EXPECT_EQ(l21[0].aiPlayerAssits, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(v->teamsStatus.entries()[1].second[0].aiPlayerGoals.size(), 4u);
    ASSERT_NE(v->myTeamStatus(), nullptr);
    // On disk already, the last-used slot, and the slot saves go to.
    auto onDisk = CookieForLeague::getLeagueData("NEW_LEAGUE_DATA3");
    ASSERT_TRUE(onDisk);
    // Compares the whole record, so a field lost or altered on its way through the slot file shows
    // up here.
    EXPECT_TRUE(*onDisk == *v);
    EXPECT_EQ(CookieForLeague::lastUsedLeagueName(), "NEW_LEAGUE_DATA3");
    EXPECT_EQ(CookieForLeague::current_league_name, "NEW_LEAGUE_DATA3");
}

TEST_F(InitLeague, ReplacesTheOldCareerOnlyOnceTheNewOneIsWritten) {
    oldCareerInSlot1();
    // A save of the old career is still waiting for that slot: it must not land afterwards.
    auto oldInMemory = CookieForLeague::getLeagueData("NEW_LEAGUE_DATA2");
    // Two save requests with a frame between them give the old career more than one chance to land
    // on the slot after the new one has been written.
    BackgroundSaver::run(oldInMemory, "NEW_LEAGUE_DATA2");
    h.step();
    BackgroundSaver::run(oldInMemory, "NEW_LEAGUE_DATA2");
    ASSERT_TRUE(CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), 1, 7, 2, "New")));
    // The slot may be read only once the saver is idle; otherwise a late save of the old career
    // could still arrive after the checks.
    settle();
    auto slot = CookieForLeague::getLeagueData("NEW_LEAGUE_DATA2");
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->myPlayerName, "New");
    EXPECT_TRUE(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 1)->empty());
    // Matching the exact list proves both halves: the replay of slot 1 is gone and the replay of
    // slot 0 is still there.
    EXPECT_EQ(eng::Files::list(CookieForReplay::folderPath()), std::vector<std::string>{"R_1_5_30_7_8_0.rp0"});
}

TEST_F(InitLeague, AFailedWriteKeepsTheOldCareerItsHistoryAndReplays) {
    oldCareerInSlot1();
    // The slot is written by way of a .tmp file beside it. A directory of that name cannot be
    // opened as a file, so the write fails before the real slot file is touched.
    std::filesystem::create_directory(CookieForLeague::slotPath("NEW_LEAGUE_DATA2") + ".tmp");  // writes fail
    int told = 0;
    int handler = CookieForLeague::onSaveFailed.add([&](const std::string&) { ++told; });
    EXPECT_FALSE(CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), 1, 7, 2, "New")));
    // The handler holds a reference to a local variable, so it has to be removed before the test
    // returns.
    CookieForLeague::onSaveFailed.remove(handler);
    EXPECT_EQ(told, 1);
    auto kept = CookieForLeague::getLeagueData("NEW_LEAGUE_DATA2");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->myPlayerName, "Old");
    EXPECT_EQ(kept->history.size(), 3u);  // the slot file keeps the old career's seasons
    EXPECT_TRUE(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 1)->empty())
        << "the new career in memory owns none of them";
    EXPECT_EQ(eng::Files::list(CookieForReplay::folderPath()).size(), 2u);
}

}  // namespace

namespace {

TEST(InitLeagueShippedWorld, ANewCareerOfTheShippedWorldLoadsBackEqual) {
    eng::test::Harness h;
    // Drops any test world, so that the next use of instance() works from the shipped data.
    TeamsConfigProxy::reset();
    LeagueConfProxy::reset();
    TeamVOPtr club;
    // Takes the first team that belongs to a league, since a career cannot be placed in a league
    // through a team without one.
    for (const TeamVOPtr& t : TeamsConfigProxy::instance().getTeamList())
        if (!t->initLeagueIndex.empty()) {
            club = t;
            break;
        }
    ASSERT_TRUE(club);
    ASSERT_TRUE(
        CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), 0, club->id, club->nationID, "Ayo")));
    const auto& v = CookieForLeague::currentLeagueData();
    size_t teams = 0;
    for (const auto& [index, list] : v->teamsStatus) teams += list.size();
    // Every configured league must get its own list of clubs, with none missing and none added.
    EXPECT_EQ(v->teamsStatus.size(), LeagueConfProxy::instance().getLeagueVOList().size());
    EXPECT_GT(teams, 100u);
    ASSERT_NE(v->myTeamStatus(), nullptr);
    auto back = CookieForLeague::getLeagueData("NEW_LEAGUE_DATA1");
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == *v);
    // There is no fixture to tidy up here, so the career is removed from memory by hand.
    CookieForLeague::clearCurrentLeagueData();
}

}  // namespace

// The opposite of the 14-round case: club 5 plays in the league of 3 rounds, so the required level
// is already met by a new player and the national team is set while the record is built.
TEST_F(InitLeague, ALeagueShortEnoughForLevelOneCallsThePlayerUpAtOnce) {
    ASSERT_TRUE(CareerSeason::writeNewCareer(
        CareerSeason::initLeague(World::loaded(), 0, 5, 2, "Ayo")));  // 28 x 3 rounds is level 1
    const auto& v = CookieForLeague::currentLeagueData();
    EXPECT_EQ(v->joinNationalTeamLv, 1);
    EXPECT_EQ(v->myNationalTeam, 10002);
    // The fee of the first contract is the player's starting money. The check for more than 0
    // keeps the equality from passing with both sides at zero.
    EXPECT_EQ(v->coin, v->myContract->transterFee);
    EXPECT_GT(v->coin, 0);
}
