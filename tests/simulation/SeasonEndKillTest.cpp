// The end of a season killed (SIGKILL) at random moments and just after the slot file has been
// replaced, and played on a disk that takes the slot file but not the preferences: each time the slot
// loads with a history holding every season it has finished, for a career saved now and for one
// saved before the history was kept in the slot file.

#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"

#include "ChildProcess.h"
#include "app/Game.h"
#include "career/CareerSeason.h"
#include "career/ContractGenerator.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CareerID.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/data/LeagueConfProxy.h"
#include "matchday/ui/RoundFollowUps.h"
#include "simulation/LeagueEncounterUtil.h"
#include "simulation/QuickSimulateMatchUtil.h"
#include "simulation/WorldSimulator.h"
#include "tests/core/career/Format1Slot.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
constexpr int kSeasonSlot = 0;
/** The season the prepared career is ending; seasons 1 .. kSeason - 1 are in its history. */
constexpr int kSeason = 3;

/** Points the engine at the data folder dir, with nothing of the last folder in memory. */
void enter(const std::string& dir) {
    eng::Paths::setDataDir(dir);
    eng::Prefs::reload();
    LeagueEncounterUtil::clearCache();
    CookieForLeague::clearCurrentLeagueData();
    QuickSimulateMatchUtil::randomInited = false;
    QuickSimulateMatchUtil::initRandom();
}

/** Frames until the saver is done, then the end of one more frame (it writes the preferences). */
void settle(eng::test::Harness& h) {
    do {
        h.step();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    } while (BackgroundSaver::busy());
    h.step();
}

/** Brings the career in memory to the end of its season, its next contract signed: every league's
 *  last round is played. */
void toSeasonEnd(LeagueStatusVO& vo) {
    int rounds = 0;
    for (const auto& [key, teams] : vo.teamsStatus)
        if (LeagueVOPtr league = LeagueConfProxy::instance().getLeagueVOByIndex(key))
            rounds = std::max(rounds, league->totalRounds);
    vo.round = rounds + 1;
    PendingContractVO next;
    next.team = vo.myTeam;
    // Priced against the career in memory, which may be another record than the one turned over here.
    next.contract = ContractGenerator(World::loaded(), CookieForLeague::currentLeagueData().get())
                        .generate(next.team, WorldSimulator::getTeamLeagueIndex(World::loaded(), next.team,
                                                                                *CookieForLeague::currentLeagueData()));
    vo.nextContract = next;
}

/** The seasons a career of season `season` has finished, stamped with its id. */
std::vector<HistroyVO> finishedSeasons(int season, const std::string& careerID) {
    std::vector<HistroyVO> list;
    for (int s = 1; s < season; ++s) {
        HistroyVO h;
        h.season = s;
        h.team = 7;
        h.points = 40 + s;
        h.careerID = careerID;
        list.push_back(h);
    }
    return list;
}

/** A data folder with a career at the end of season kSeason in slot 0 and seasons 1 .. kSeason - 1
 *  in its history: in the slot file, or (olderSave) in the preferences beside a format 2 file. */
void prepare(eng::test::Harness& h, const std::string& dir, bool olderSave) {
    enter(dir);
    ASSERT_TRUE(CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), kSeasonSlot, 7, 10000, "Ayo")));
    settle(h);
    LeagueStatusVO vo = *CookieForLeague::currentLeagueData();
    vo.season = kSeason;
    toSeasonEnd(vo);
    const std::string key = CookieForLeague::getNameBySlotIndex(kSeasonSlot);
    if (olderSave) {
        ASSERT_TRUE(CookieForLeague::save(key, format1::olderFile(vo, 2)));
        CookieForHistory::setHistory(kSeasonSlot, finishedSeasons(kSeason, vo.careerID), vo.careerID);
    } else {
        vo.history = finishedSeasons(kSeason, vo.careerID);
        ASSERT_TRUE(CookieForLeague::createLeagueData(vo, key));
    }
    ASSERT_TRUE(eng::Prefs::save());
    CookieForLeague::clearCurrentLeagueData();
}

/** The child: loads slot 0, turns its season over and lets the saver and the frame end finish. With
 *  the argument "after-replace" it kills itself the moment the saver has replaced the slot file. */
child::Role seasonEnd("season-end", [](const std::string& dir, const std::string& arg) {
    eng::test::Harness h;
    game::registerGame();
    enter(dir);
    CookieForLeague::setCurrentLeauge(kSeasonSlot);
    if (!CookieForLeague::currentLeagueData()) return 4;
    if (arg == "after-replace")
        BackgroundSaver::onWritten = [](const std::string&, const std::vector<uint8_t>&) {
            ::kill(::getpid(), SIGKILL);
        };
    child::say("ready");
    runRoundFollowUps(CareerSeason::handleEndOfSeason(World::loaded(), *CookieForLeague::currentLeagueData()));
    settle(h);
    child::say("done");
    return 0;
});

/** What a data folder loads as: "season <n>" when its history holds exactly seasons 1 .. n - 1 of its
 *  career, oldest first; else what is wrong. */
std::string seasonLoadsAs(const std::string& dir) {
    eng::Paths::setDataDir(dir);
    eng::Prefs::reload();
    CookieForLeague::clearCurrentLeagueData();
    CookieForLeague::setCurrentLeauge(kSeasonSlot);
    auto career = CookieForLeague::currentLeagueData();
    if (!career) return "no career in the slot";
    auto seasons = CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), kSeasonSlot);
    CookieForLeague::clearCurrentLeagueData();
    if (!seasons) return "an unreadable history";
    std::string got;
    bool whole = seasons->size() == static_cast<size_t>(career->season - 1);
    for (size_t i = 0; i < seasons->size(); ++i) {
        const HistroyVO& h = (*seasons)[i];
        got += " " + std::to_string(h.season);
        whole = whole && h.season == static_cast<int>(i) + 1 && h.careerID == career->careerID;
    }
    const std::string name = "season " + std::to_string(career->season);
    return whole ? name : name + " with seasons" + got;
}

TEST(SeasonEndKill, TheSlotLoadsWithEverySeasonItHasFinished) {
    eng::test::Harness h;
    game::registerGame();
    const fs::path root = fs::path(h.dataDir()) / "season-kills";
    const int kills = child::killRuns(8);
    const uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937_64 rng(seed);
    const std::string before = "season " + std::to_string(kSeason), after = "season " + std::to_string(kSeason + 1);
    int old = 0, next = 0, afterReplace = 0, finished = 0;
    for (bool olderSave : {false, true}) {
        SCOPED_TRACE(olderSave ? "a career saved with its history in the preferences" : "a career saved now");
        const std::string base = (root / (olderSave ? "base-format2" : "base")).string();
        ASSERT_NO_FATAL_FAILURE(prepare(h, base, olderSave));
        ASSERT_EQ(seasonLoadsAs(base), before);
        // Once through without a kill: the next season with every finished one; and the time the
        // season change takes, over which the kills are spread.
        const std::string whole = (root / (olderSave ? "whole-format2" : "whole")).string();
        fs::copy(base, whole, fs::copy_options::recursive);
        double window = 0;
        {
            child::Process p("season-end", whole);
            ASSERT_TRUE(p.started());
            ASSERT_EQ(p.readLine(), "ready");
            const auto begun = std::chrono::steady_clock::now();
            ASSERT_EQ(p.readLine(), "done");
            window = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
            EXPECT_EQ(p.wait(), 0);
        }
        EXPECT_EQ(seasonLoadsAs(whole), after);
        EXPECT_FALSE(CookieForHistory::hasStored(kSeasonSlot)) << "the seasons are kept in the slot file alone";

        for (int i = 0; i < kills / 2; ++i) {
            const bool rightAfterReplace = i % 4 == 3;
            const std::string dir = (root / (std::string(olderSave ? "f2-" : "now-") + std::to_string(i))).string();
            fs::copy(base, dir, fs::copy_options::recursive);
            std::uniform_real_distribution<double> at(0, window * 1.2);
            const double delay = at(rng);
            // A kill that comes after the season change has finished is none.
            if (child::killOnce("season-end", dir, rightAfterReplace, delay)) ++finished;
            const std::string got = seasonLoadsAs(dir);
            EXPECT_TRUE(got == before || got == after)
                << got << " after a kill "
                << (rightAfterReplace ? "just after the slot was replaced" : std::to_string(delay * 1000) + " ms in")
                << " (seed " << seed << ")";
            if (rightAfterReplace) {
                EXPECT_EQ(got, after);
                ++afterReplace;
            }
            (got == before ? old : next)++;
            if (std::getenv("TOUCHLINE_KILL_LOG"))
                std::printf("kill %s at %.2f of %.2f ms: %s\n", dir.c_str(), delay * 1000, window * 1000, got.c_str());
        }
    }
    std::printf(
        "[kills] the season change killed %d times (%d just after the slot was replaced; %d more runs ended "
        "before their kill): %d loaded the ended season, %d the next one, each with every finished season\n",
        old + next - finished, afterReplace, finished, old, next - finished);
    eng::Paths::setDataDir(h.dataDir());
    eng::Prefs::reload();
}

TEST(SeasonEndDisk, ADiskThatTakesTheSlotButNotThePreferencesLosesNoSeasonAndTellsThePlayerOnce) {
    eng::test::Harness h;
    game::registerGame();
    for (bool olderSave : {false, true}) {
        SCOPED_TRACE(olderSave ? "a career saved with its history in the preferences" : "a career saved now");
        const std::string dir = (fs::path(h.dataDir()) / (olderSave ? "tight-format2" : "tight")).string();
        ASSERT_NO_FATAL_FAILURE(prepare(h, dir, olderSave));
        enter(dir);
        CookieForLeague::setCurrentLeauge(kSeasonSlot);
        ASSERT_TRUE(CookieForLeague::currentLeagueData());
        // A folder where the preferences' temporary file must go: every write of them fails.
        const std::string blocker = eng::Prefs::filePath() + ".tmp";
        fs::create_directory(blocker);
        int told = 0, slotFailures = 0;
        const int handler = eng::Prefs::onWriteFailed.add([&] { ++told; });
        const int slotHandler = CookieForLeague::onSaveFailed.add([&](const std::string&) { ++slotFailures; });
        for (int s = kSeason; s < kSeason + 2; ++s) {
            toSeasonEnd(*CookieForLeague::currentLeagueData());
            runRoundFollowUps(CareerSeason::handleEndOfSeason(World::loaded(), *CookieForLeague::currentLeagueData()));
            settle(h);
            ASSERT_EQ(CookieForLeague::currentLeagueData()->season, s + 1);
        }
        eng::Prefs::onWriteFailed.remove(handler);
        CookieForLeague::onSaveFailed.remove(slotHandler);
        EXPECT_TRUE(eng::Prefs::writeFailing());
        EXPECT_EQ(told, 1) << "the player is told once while the preferences cannot be written";
        EXPECT_EQ(slotFailures, 0) << "the slot file was written";
        fs::remove(blocker);
        // The game dies: on the disk are the slot file of the season after those two and the old
        // preferences.
        EXPECT_EQ(seasonLoadsAs(dir), "season " + std::to_string(kSeason + 2));
    }
    eng::Paths::setDataDir(h.dataDir());
    eng::Prefs::reload();
}

}  // namespace
