// New Career over a career with history, killed (SIGKILL) at random moments and just after the new
// slot file has replaced the old one: each time the slot loads as the old career with its seasons
// or as the new one with none, never as the new career with the old one's seasons.

#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"

#include "ChildProcess.h"
#include "career/CareerSeason.h"
#include "core/career/CareerID.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/data/TeamsConfigProxy.h"
#include "replay/CookieForReplay.h"
#include "tests/core/career/Format1Slot.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
constexpr int kSlot = 1;
constexpr int kOldSeasons = 3;

/** The first club of the shipped world that plays in a league. */
TeamVOPtr firstClub() {
    for (const TeamVOPtr& t : TeamsConfigProxy::instance().getTeamList())
        if (!t->initLeagueIndex.empty()) return t;
    return nullptr;
}

/** The child: New Career in slot 1 of its data folder, then the end of the frame. With the argument
 *  "after-replace" it kills itself the moment New Career has written the slot. */
child::Role newCareer("new-career", [](const std::string& dir, const std::string& arg) {
    eng::test::Harness h;
    eng::Paths::setDataDir(dir);
    eng::Prefs::reload();
    TeamVOPtr club = firstClub();
    if (!club) return 4;
    child::say("ready");
    bool ok =
        CareerSeason::writeNewCareer(CareerSeason::initLeague(World::loaded(), kSlot, club->id, club->nationID, "New"));
    if (arg == "after-replace") ::kill(::getpid(), SIGKILL);
    h.step();  // the end of the frame writes the preferences
    child::say(ok ? "done" : "failed");
    return ok ? 0 : 5;
});

/** A data folder holding the old career in slot 1 with its seasons and a replay. */
void prepareOldCareer(const std::string& dir, bool savedBeforeIds) {
    eng::Paths::setDataDir(dir);
    eng::Prefs::reload();
    LeagueStatusVO old;
    old.myPlayerName = "Old";
    old.season = kOldSeasons + 1;
    const std::string key = CookieForLeague::getNameBySlotIndex(kSlot);
    if (savedBeforeIds) {  // format 1: no id in the file, none in the seasons
        ASSERT_TRUE(CookieForLeague::save(key, format1::file(old)));
        CookieForHistory::setHistory(kSlot, std::vector<HistroyVO>(kOldSeasons), "");
    } else {
        old.careerID = CareerID::make();
        ASSERT_TRUE(CookieForLeague::createLeagueData(old, key));
        CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), kSlot,
                                     std::vector<HistroyVO>(kOldSeasons));
    }
    eng::Paths::makeDirs(CookieForReplay::folderPath());
    ASSERT_TRUE(eng::Files::writeAtomic(CookieForReplay::folderPath() + "R_1_5_30_7_8_1.rp0", "r"));
    ASSERT_TRUE(eng::Prefs::save());
}

/** What a data folder loads as: "old" with all its seasons, "new" with none, or what went wrong. */
std::string loadsAs(const std::string& dir) {
    eng::Paths::setDataDir(dir);
    eng::Prefs::reload();
    CookieForLeague::clearCurrentLeagueData();
    if (CookieForLeague::getSlotState(kSlot) != CookieForLeague::SlotState::Career) return "no career in the slot";
    CookieForLeague::setCurrentLeauge(kSlot);
    auto career = CookieForLeague::currentLeagueData();
    auto seasons = CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), kSlot);
    CookieForLeague::clearCurrentLeagueData();
    if (!career || !seasons) return "unreadable";
    if (career->myPlayerName == "Old" && seasons->size() == static_cast<size_t>(kOldSeasons)) return "old";
    if (career->myPlayerName == "New" && seasons->empty())  // and the old seasons are gone from the store
        return eng::Prefs::hasKey(CookieForHistory::keyOf(kSlot)) ? "new, old seasons still stored" : "new";
    return career->myPlayerName + " with " + std::to_string(seasons->size()) + " seasons";
}

TEST(NewCareerKill, TheSlotLoadsAsTheOldCareerWithItsSeasonsOrTheNewOneWithNone) {
    eng::test::Harness h;
    const fs::path root = fs::path(h.dataDir()) / "kills";
    const int kills = child::killRuns(8);
    const uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937_64 rng(seed);
    int old = 0, fresh = 0, afterReplace = 0, finished = 0;
    for (bool savedBeforeIds : {false, true}) {
        SCOPED_TRACE(savedBeforeIds ? "an old career saved before ids" : "an old career with an id");
        const std::string base = (root / (savedBeforeIds ? "base-format1" : "base")).string();
        prepareOldCareer(base, savedBeforeIds);
        // Once through without a kill: the new career, no seasons, the old replays gone; and the time
        // New Career takes, over which the kills are spread.
        const std::string whole = (root / (savedBeforeIds ? "whole-format1" : "whole")).string();
        fs::copy(base, whole, fs::copy_options::recursive);
        auto begun = std::chrono::steady_clock::now();
        double window = 0;
        {
            child::Process p("new-career", whole);
            ASSERT_TRUE(p.started());
            ASSERT_EQ(p.readLine(), "ready");
            begun = std::chrono::steady_clock::now();
            ASSERT_EQ(p.readLine(), "done");
            window = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
            EXPECT_EQ(p.wait(), 0);
        }
        EXPECT_EQ(loadsAs(whole), "new");
        EXPECT_TRUE(eng::Files::list(CookieForReplay::folderPath()).empty()) << "the old career's replays stay";

        for (int i = 0; i < kills / 2; ++i) {
            const bool rightAfterReplace = i % 4 == 3;
            const std::string dir = (root / (std::string(savedBeforeIds ? "f1-" : "id-") + std::to_string(i))).string();
            fs::copy(base, dir, fs::copy_options::recursive);
            std::uniform_real_distribution<double> at(0, window * 1.2);
            const double delay = at(rng);
            // A kill that comes after New Career has finished is none: it must end as the new career.
            if (child::killOnce("new-career", dir, rightAfterReplace, delay)) ++finished;
            const std::string got = loadsAs(dir);
            EXPECT_TRUE(got == "old" || got == "new")
                << got << " after a kill "
                << (rightAfterReplace ? "just after the slot was replaced" : std::to_string(delay * 1000) + " ms in")
                << " (seed " << seed << ")";
            if (rightAfterReplace) {
                EXPECT_EQ(got, "new");
                ++afterReplace;
            }
            (got == "old" ? old : fresh)++;
            if (std::getenv("TOUCHLINE_KILL_LOG"))
                std::printf("kill %s at %.2f of %.2f ms: %s\n", dir.c_str(), delay * 1000, window * 1000, got.c_str());
        }
    }
    std::printf(
        "[kills] New Career killed %d times (%d just after the slot was replaced; %d more runs ended before "
        "their kill): %d loaded the old career with its seasons, %d the new one with none\n",
        old + fresh - finished, afterReplace, finished, old, fresh - finished);
    eng::Paths::setDataDir(h.dataDir());
    eng::Prefs::reload();
}

}  // namespace
