// The background saver killed (SIGKILL) in the middle of its saves: the slot always loads, as the
// career of the last save that was reported done or of the one under way when the game died.

#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"

#include "ChildProcess.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForLeague.h"
#include "tests/core/career/RichCareer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

namespace fs = std::filesystem;
const std::string kKey = "NEW_LEAGUE_DATA1";

/** The child: saves the career of slot 0 again and again, its coins counting the saves, and says
 *  "saved <n>" each time the saver has finished one. */
child::Role saver("saver", [](const std::string& dir, const std::string&) {
    eng::test::Harness h;
    eng::Paths::setDataDir(dir);
    eng::Prefs::reload();
    CookieForLeague::setCurrentLeauge(kKey);
    auto record = CookieForLeague::currentLeagueData();
    if (!record) return 4;
    child::say("ready");
    for (int n = 1; n < 1000000; ++n) {
        record->coin = n;
        record->mails.resize(static_cast<size_t>(n % 7));  // the file changes size too
        CookieForLeague::saveCurrentLeague();
        while (BackgroundSaver::busy()) {
            h.step();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        child::say("saved " + std::to_string(n));
    }
    return 0;
});

TEST(SaverKill, TheSlotLoadsAsTheLastOrTheSaveUnderWay) {
    eng::test::Harness h;
    const fs::path root = fs::path(h.dataDir()) / "kills";
    const std::string base = (root / "base").string();
    eng::Paths::setDataDir(base);
    eng::Prefs::reload();
    LeagueStatusVO rich = richcareer::make();
    rich.coin = 0;
    ASSERT_TRUE(CookieForLeague::createLeagueData(rich, kKey));
    ASSERT_TRUE(eng::Prefs::save());

    const int kills = child::killRuns(8);
    const uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> at(0.0, 0.4);
    int saves = 0, underWay = 0;
    for (int i = 0; i < kills; ++i) {
        const std::string dir = (root / std::to_string(i)).string();
        fs::copy(base, dir, fs::copy_options::recursive);
        const double delay = at(rng);
        int last = 0;
        {
            child::Process p("saver", dir);
            ASSERT_TRUE(p.started());
            ASSERT_EQ(p.readLine(), "ready");
            std::this_thread::sleep_for(std::chrono::duration<double>(delay));
            p.kill();
            EXPECT_EQ(p.wait(), 128 + SIGKILL);
            for (const std::string& l : p.rest())
                if (l.rfind("saved ", 0) == 0) last = std::stoi(l.substr(6));
        }
        eng::Paths::setDataDir(dir);
        eng::Prefs::reload();
        auto loaded = CookieForLeague::getLeagueData(kKey);
        ASSERT_TRUE(loaded) << "kill " << i << " at " << delay * 1000 << " ms left no career (seed " << seed << ")";
        EXPECT_TRUE(loaded->coin == last || loaded->coin == last + 1)
            << "the slot holds save " << loaded->coin << " after save " << last << " was done (seed " << seed << ")";
        if (loaded->coin > 0) {  // a save of the loop, not the career it started from
            EXPECT_EQ(loaded->mails.size(), static_cast<size_t>(loaded->coin % 7));
        }
        saves += last;
        underWay += loaded->coin == last + 1;
    }
    std::printf(
        "[kills] the background saver killed %d times during %d saves: every slot loaded, %d as the save "
        "under way, %d as the last one done\n",
        kills, saves, underWay, kills - underWay);
    eng::Paths::setDataDir(h.dataDir());
    eng::Prefs::reload();
}

}  // namespace
