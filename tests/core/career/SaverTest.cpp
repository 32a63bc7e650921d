// The save slots and the background saver, in a headless engine: request folding, failed writes,
// interrupted writes, damaged slots, deleting a slot, and shutting down with a save under way.

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/testing/Harness.h"

#include "core/LM.h"
#include "core/career/BackgroundSaver.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/career/SaveFile.h"
#include "replay/CookieForReplay.h"
#include "tests/core/career/RichCareer.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Puts careers into save slots through the background saver or by direct writes, steps a headless
// engine until the saver is idle, and reads the slot files back to see which write won. Each
// career carries a season number as its tag, so a single integer tells which save is on disk. The
// saver's instance and the current career are statics shared by the tests, while the harness is
// built afresh for each one. Tests that depend on timing rely on a request doing nothing until the
// next frame, when its snapshot is taken and its worker starts.
class Saver : public ::testing::Test {
protected:
    void SetUp() override {
        h = std::make_unique<eng::test::Harness>();
        CookieForLeague::clearCurrentLeagueData();
        // The slot name is static too and TearDown leaves it alone, so without this a test would
        // begin with the name that the one before it had set.
        CookieForLeague::current_league_name.clear();
    }
    void TearDown() override {
        // The engine is brought down by hand here, not later with the fixture's members, so the
        // current record is still in place while it shuts down.
        h.reset();
        CookieForLeague::clearCurrentLeagueData();
    }
    static std::shared_ptr<LeagueStatusVO> career(int season) {
        auto v = std::make_shared<LeagueStatusVO>();
        v->myPlayerName = "Ayo";
        v->season = season;
        return v;
    }
    /** The season of the career in a slot file, or 0 when none loads. */
    static int seasonIn(int slot) {
        // A missing and an unreadable career both come out as 0, so the tests number their seasons
        // from 1.
        auto v = CookieForLeague::getLeagueData(CookieForLeague::getNameBySlotIndex(slot));
        return v ? v->season : 0;
    }
    /** Steps frames (giving the worker real time) until pred holds; false after 10 s. */
    bool stepUntil(const std::function<bool()>& pred) {
        // The limit is on the real clock because the worker is a real thread that stepped frames
        // do not wait for. The condition is tested before the first step, so one that already
        // holds costs no frame.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!pred()) {
            if (std::chrono::steady_clock::now() > until) return false;
            h->step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    bool settle() {
        // True at once when nothing is queued, so it proves something only after a request. False
        // means that the saver was still busy after ten seconds.
        return stepUntil([] { return !BackgroundSaver::busy(); });
    }
    std::unique_ptr<eng::test::Harness> h;
};

TEST_F(Saver, StartsItsWorkerOnTheNextFrame) {
    const std::string key = CookieForLeague::getNameBySlotIndex(0);
    BackgroundSaver::run(career(3), key);
    ASSERT_TRUE(BackgroundSaver::busy());
    // The request exists but has no thread yet. The tests that stack up requests without stepping
    // a frame depend on this.
    EXPECT_FALSE(BackgroundSaver::instance->pThread.joinable());
    EXPECT_FALSE(CookieForLeague::haveDataInSlot(0));
    h->step();
    ASSERT_TRUE(settle());
    EXPECT_EQ(seasonIn(0), 3);
    EXPECT_EQ(CookieForLeague::lastUsedLeagueName(), key);
}

TEST_F(Saver, ThreeRequestsInOneFrameWriteTwiceFirstThenNewest) {
    const std::string key = CookieForLeague::getNameBySlotIndex(1);
    eng::Log::Capture log;
    BackgroundSaver::run(career(1), key);
    BackgroundSaver::run(career(2), key);
    BackgroundSaver::run(career(3), key);
    EXPECT_TRUE(log.hasWarning("there have been a BackgroundSaver running"));

    // Season 1 holds the running place, 2 waits behind it, and 3 takes the waiting place from 2.
    // Season 2 is therefore never written and the list ends as 1, 3.
    std::vector<int> written;  // the slot's season each time a new saver took over
    BackgroundSaver* seen = BackgroundSaver::instance.get();
    // The condition also does the recording. When the instance pointer moves from the first saver
    // to the second the slot holds 1; when it becomes null the slot holds 3, and the wait ends.
    ASSERT_TRUE(stepUntil([&] {
        BackgroundSaver* now = BackgroundSaver::instance.get();
        if (now != seen) {
            written.push_back(seasonIn(1));
            seen = now;
        }
        return now == nullptr;
    }));
    EXPECT_EQ(written, (std::vector<int>{1, 3}));
}

TEST_F(Saver, RecordChangedAfterTheSnapshotDoesNotTearTheFile) {
    // The saver gets the same shared record that the test goes on changing, so only a snapshot
    // taken during the step can keep the changes out of the file.
    auto v = std::make_shared<LeagueStatusVO>(richcareer::make());
    const std::string key = CookieForLeague::getNameBySlotIndex(2);
    BackgroundSaver::run(v, key);
    h->step();                                                  // snapshot taken, worker writing
    for (auto& [index, teams] : v->teamsStatus) teams.clear();  // the main thread goes on
    v->season = 99;
    ASSERT_TRUE(settle());
    auto back = CookieForLeague::getLeagueData(key);
    ASSERT_TRUE(back);
    // Compares the whole record, which needs richcareer::make() to build an equal career on each
    // call.
    EXPECT_TRUE(*back == richcareer::make());
}

TEST_F(Saver, FailedWriteKeepsTheOldFileAndTellsThePlayer) {
    const std::string key = CookieForLeague::getNameBySlotIndex(0);
    ASSERT_TRUE(CookieForLeague::createLeagueData(*career(4), key));
    // Emptied after the first write, so the last check passes only if the failing save itself sets
    // the name.
    CookieForLeague::setLastUsedLeagueName("");
    const std::string dir = CookieForLeague::folderPath();
    // A read-only folder; the superuser ignores modes, so also block the temporary file's name.
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
    fs::create_directory(CookieForLeague::slotPath(key) + ".tmp");
    std::vector<std::string> told;
    int handler = CookieForLeague::onSaveFailed.add([&](const std::string& k) { told.push_back(k); });
    eng::Log::Capture log;
    BackgroundSaver::run(career(5), key);
    ASSERT_TRUE(settle());
    // The handler holds a reference to the local list, so it must be gone before the test returns;
    // a later failure would otherwise write to a dead vector.
    CookieForLeague::onSaveFailed.remove(handler);
    ::chmod(dir.c_str(), 0755);
    fs::remove(CookieForLeague::slotPath(key) + ".tmp");

    EXPECT_TRUE(log.hasWarning("BackgroundSaver save error"));
    EXPECT_EQ(told, std::vector<std::string>{key});
    // A key without a text comes back with "UD-" in front. Searching backwards from position 0
    // looks at the start of the string only.
    EXPECT_EQ(LM::getText(CookieForLeague::SAVE_FAILED_TEXT).rfind("UD-", 0), std::string::npos);  // has a text
    EXPECT_EQ(seasonIn(0), 4);
    EXPECT_EQ(CookieForLeague::lastUsedLeagueName(), key);  // a failed save still marks its slot
}

TEST_F(Saver, WriteInterruptedBeforeTheRenameStillLoadsTheOldCareer) {
    const std::string key = CookieForLeague::getNameBySlotIndex(1);
    ASSERT_TRUE(CookieForLeague::createLeagueData(*career(6), key));
    // A kill between writing and renaming leaves a temporary file of the next save.
    std::vector<uint8_t> half = SaveFile::encode(*career(7));
    // Half an encoded career stands for a write that was cut off partway.
    half.resize(half.size() / 2);
    ASSERT_TRUE(eng::Files::writeAtomic(CookieForLeague::slotPath(key) + ".tmp", half.data(), half.size()));
    // Loading looks at the slot's own path and is not misled by the stray file beside it.
    EXPECT_EQ(seasonIn(1), 6);
    // The next save replaces the stray file and lands.
    BackgroundSaver::run(career(8), key);
    ASSERT_TRUE(settle());
    EXPECT_EQ(seasonIn(1), 8);
}

TEST_F(Saver, DamagedSlotsLoadAsNoCareerWithAWarning) {
    const std::string key = CookieForLeague::getNameBySlotIndex(2);
    // The truncated case keeps the first 1000 bytes, so this career must encode to more than that.
    std::vector<uint8_t> good = SaveFile::encode(richcareer::make());
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        CookieForLeague::SlotState state;
    };
    std::vector<uint8_t> flipped = good;
    // Flipping a bit with XOR changes the byte whatever it held, so this case cannot turn into a
    // good file by chance.
    flipped[good.size() / 3] ^= 0x10;
    std::vector<uint8_t> newer = good;
    // Changing this one byte is enough for the slot to count as Newer instead of Damaged, although
    // the rest of the file is intact.
    newer[4] = 0xFF;
    const Case cases[] = {
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + 1000), CookieForLeague::SlotState::Damaged},
        {"bit-flipped", flipped, CookieForLeague::SlotState::Damaged},
        {"empty", {}, CookieForLeague::SlotState::Damaged},
        {"newer game", newer, CookieForLeague::SlotState::Newer},
    };
    for (const Case& c : cases) {
        // Writes the raw bytes over those of the case before, so every case uses the same slot.
        ASSERT_TRUE(CookieForLeague::save(key, c.bytes));
        eng::Log::Capture log;
        CookieForLeague::setCurrentLeauge(2);
        EXPECT_EQ(CookieForLeague::currentLeagueData(), nullptr) << c.what;
        EXPECT_TRUE(log.hasWarning("holds no career")) << c.what;
        EXPECT_EQ(CookieForLeague::getSlotState(2), c.state) << c.what;
        EXPECT_TRUE(CookieForLeague::haveDataInSlot(2)) << c.what;  // so the wizard asks before overwriting
    }
    // A slot with no file is Empty, while the file of zero bytes above is Damaged: the two must
    // stay apart.
    EXPECT_EQ(CookieForLeague::getSlotState(0), CookieForLeague::SlotState::Empty);
}

TEST_F(Saver, EmptySlotBecomesCurrentAndASaveThenHasNothingToWrite) {
    CookieForLeague::setCurrentLeauge(1);
    EXPECT_EQ(CookieForLeague::currentLeagueData(), nullptr);
    // Slot numbers start at 0 and the names at 1, so slot 1 is "NEW_LEAGUE_DATA2".
    EXPECT_EQ(CookieForLeague::current_league_name, "NEW_LEAGUE_DATA2");
    eng::Log::Capture log;
    CookieForLeague::saveCurrentLeague();
    EXPECT_TRUE(log.hasWarning("want to save null data ?"));
    EXPECT_FALSE(BackgroundSaver::busy());
}

TEST_F(Saver, DeletingASlotTakesItsReplaysAndHistoryOnly) {
    for (int s = 0; s < 2; ++s) {
        ASSERT_TRUE(CookieForLeague::createLeagueData(*career(s + 1), CookieForLeague::getNameBySlotIndex(s)));
        // Creating a career also makes it the current one, so each history is set through the
        // record just written.
        CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), s, richcareer::history(2));
    }
    eng::Paths::makeDirs(CookieForReplay::folderPath());
    // The last number before the extension is the slot. Slot 10 is there because its name also
    // ends in the digit 0, so a match on the last character alone would delete it along with slot
    // 0.
    const std::vector<std::string> replays = {"R_1_99_12_4_8_0.rp0", "R_1_99_13_4_8_1.rp0", "R_1_99_14_4_8_10.rp0",
                                              "notes.txt"};
    for (const auto& r : replays) eng::Files::writeAtomic(CookieForReplay::folderPath() + r, "x");

    CookieForLeague::deleteSlot(CookieForLeague::getNameBySlotIndex(0), 0);
    CookieForReplay::deleteSlot(0);

    EXPECT_FALSE(CookieForLeague::haveDataInSlot(0));
    EXPECT_TRUE(CookieForLeague::haveDataInSlot(1));
    EXPECT_TRUE(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 0)->empty());
    EXPECT_EQ(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 1)->size(), 2u);
    EXPECT_EQ(eng::Files::list(CookieForReplay::folderPath()),
              (std::vector<std::string>{"R_1_99_13_4_8_1.rp0", "R_1_99_14_4_8_10.rp0", "notes.txt"}));
}

TEST_F(Saver, DirectWriteOfASlotWinsOverItsWaitingAndRunningSaves) {
    // Seasons 50 to 52 are direct writes and 1 to 5 go through the saver, so the season read back
    // tells which of the two came last.
    const std::string key = CookieForLeague::getNameBySlotIndex(0);
    const std::string other = CookieForLeague::getNameBySlotIndex(1);
    // Not started yet: dropped.
    BackgroundSaver::run(career(1), key);
    ASSERT_TRUE(CookieForLeague::createLeagueData(*career(50), key));
    ASSERT_TRUE(settle());
    EXPECT_EQ(seasonIn(0), 50);
    // Being written: waited for; waiting behind another slot's save: dropped, the other slot's save stays.
    BackgroundSaver::run(career(2), key);
    h->step();
    BackgroundSaver::run(career(3), key);
    ASSERT_TRUE(CookieForLeague::createLeagueData(*career(51), key));
    ASSERT_TRUE(settle());
    EXPECT_EQ(seasonIn(0), 51);
    // No frame is stepped here, so season 4 has not started when 52 is written. Only the request
    // for the same slot may be dropped.
    BackgroundSaver::run(career(4), other);
    BackgroundSaver::run(career(5), key);
    ASSERT_TRUE(CookieForLeague::createLeagueData(*career(52), key));
    ASSERT_TRUE(settle());
    EXPECT_EQ(seasonIn(0), 52);
    EXPECT_EQ(seasonIn(1), 4);
}

TEST_F(Saver, ShuttingDownFinishesTheSaveAndWritesTheWaitingOne) {
    BackgroundSaver::run(career(9), CookieForLeague::getNameBySlotIndex(0));
    h->step();  // the worker runs
    BackgroundSaver::run(career(10), CookieForLeague::getNameBySlotIndex(1));
    // There is one waiting place for all slots together: season 11 pushes out season 10 although
    // they belong to different slots, which is why slot 1 is read as 0 below.
    BackgroundSaver::run(career(11), CookieForLeague::getNameBySlotIndex(2));
    // Not even started: written all the same.
    std::string dir = h->dataDir();
    // Returns with both saves on disk, so the slots are read straight away without settling.
    h->engine().destroyEverything();
    EXPECT_EQ(seasonIn(0), 9);
    EXPECT_EQ(seasonIn(1), 0);
    EXPECT_EQ(seasonIn(2), 11);
    EXPECT_EQ(CookieForLeague::lastUsedLeagueName(), "NEW_LEAGUE_DATA3");
}

TEST_F(Saver, SaverOutlivesASceneLoadInItsFirstFrame) {
    eng::SceneManager::registerScene("SaverTestScene", [] {});
    BackgroundSaver::run(career(12), CookieForLeague::getNameBySlotIndex(0));
    // The load is asked for before the saver has had its first frame. If the saver went away with
    // the old scene, season 12 would never be written.
    h->engine().scenes().loadScene("SaverTestScene");
    h->step();
    ASSERT_TRUE(settle());
    EXPECT_EQ(seasonIn(0), 12);
}

}  // namespace
