// The career id: made when a career is created, kept through save and load, stamped into the
// history seasons; seasons of another career of the slot are ignored and removed when the slot
// loads; careers saved before ids existed, or before the history moved into the slot file, take on
// an id and keep what is theirs.

#include "engine/core/Files.h"
#include "engine/core/Prefs.h"
#include "engine/testing/Harness.h"

#include "core/career/CareerID.h"
#include "core/career/CookieForHistory.h"
#include "core/career/CookieForLeague.h"
#include "core/career/SaveFile.h"
#include "core/career/SeralizeUtil.h"
#include "tests/core/career/Format1Slot.h"
#include "tests/core/career/RichCareer.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace {

struct CareerId : ::testing::Test {
    void SetUp() override {
        CookieForLeague::clearCurrentLeagueData();
        CookieForLeague::current_league_name.clear();
    }
    void TearDown() override { CookieForLeague::clearCurrentLeagueData(); }
    /** A slot file as the game wrote it before careers had ids (format 1). */
    static void writeFormat1(const LeagueStatusVO& v, int slot) {
        ASSERT_TRUE(CookieForLeague::save(CookieForLeague::getNameBySlotIndex(slot), format1::file(v)));
    }
    static std::vector<HistroyVO> seasons(int n, const std::string& careerID) {
        auto list = richcareer::history(n);
        for (auto& h : list) h.careerID = careerID;
        return list;
    }
    eng::test::Harness h;
};

TEST_F(CareerId, NewIdsAreRandomUnlessSeededAndSurviveSaveAndLoad) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        std::string id = CareerID::make();
        EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
        EXPECT_FALSE(CareerID::isAdopted(id));
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 50u);
    CareerID::seed(42);
    const std::string a = CareerID::make();
    CareerID::seed(42);
    EXPECT_EQ(CareerID::make(), a);
    CareerID::seed(0);
    EXPECT_NE(CareerID::make(), a);

    LeagueStatusVO v = richcareer::make(3);
    v.careerID = a;
    ASSERT_TRUE(CookieForLeague::createLeagueData(v, "NEW_LEAGUE_DATA1"));
    CookieForLeague::setCurrentLeauge(0);
    ASSERT_TRUE(CookieForLeague::currentLeagueData());
    EXPECT_EQ(CookieForLeague::currentLeagueData()->careerID, a);
    EXPECT_EQ(CookieForLeague::careerIDOfSlot(0), a);
    EXPECT_EQ(CookieForLeague::careerIDOfSlot(1), std::nullopt);
}

TEST_F(CareerId, SeasonsAreStampedWithTheSlotsCareerAndAnotherCareersAreRemovedAtLoad) {
    // What an earlier career of the slot left: two of its seasons around one of this career, in the
    // preferences beside a file saved before the history moved into it, and in a file saved now.
    std::vector<HistroyVO> mixed = seasons(2, "c-old");
    mixed.insert(mixed.begin() + 1, seasons(1, "c-new")[0]);
    for (bool historyInFile : {false, true}) {
        SCOPED_TRACE(historyInFile ? "in the slot file" : "in the preferences");
        CookieForLeague::clearCurrentLeagueData();
        LeagueStatusVO v = richcareer::make(3);
        v.careerID = "c-new";
        v.saveSlotID = 1;
        if (historyInFile) {
            v.history = mixed;
            ASSERT_TRUE(CookieForLeague::createLeagueData(v, "NEW_LEAGUE_DATA2"));
        } else {
            ASSERT_TRUE(CookieForLeague::save("NEW_LEAGUE_DATA2", format1::olderFile(v, 2)));
            eng::Prefs::setString(CookieForHistory::keyOf(1),
                                  SeralizeUtil::SerializeObject(mixed, CookieForHistory::LIST_TYPE));
        }
        CookieForLeague::setCurrentLeauge(1);
        const std::string stored = eng::Prefs::getString(CookieForHistory::keyOf(1));
        EXPECT_EQ(stored.find("c-old"), std::string::npos);  // removed from the store, not only hidden
        EXPECT_EQ(stored.find("c-new") != std::string::npos, !historyInFile);
        auto kept = CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 1);
        ASSERT_TRUE(kept);
        ASSERT_EQ(kept->size(), 1u);
        EXPECT_EQ((*kept)[0].careerID, "c-new");

        // A season stored for the slot carries its career's id, whatever the caller filled in.
        auto next = seasons(3, "");
        next[1].careerID = "someone-else";
        CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), 1, next);
        auto back = CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 1);
        ASSERT_TRUE(back);
        ASSERT_EQ(back->size(), 3u);
        for (const HistroyVO& s : *back) EXPECT_EQ(s.careerID, "c-new");
    }
}

TEST_F(CareerId, ACareerSavedBeforeIdsKeepsItsSeasonsAndItsIdFromThenOn) {
    LeagueStatusVO old = richcareer::make(5);
    old.careerID.clear();
    old.saveSlotID = 2;
    writeFormat1(old, 2);
    CookieForHistory::setHistory(2, seasons(4, ""), "");  // seasons saved before ids: none carry one
    CookieForLeague::setCurrentLeauge(2);
    ASSERT_TRUE(CookieForLeague::currentLeagueData());
    const std::string adopted = CookieForLeague::currentLeagueData()->careerID;
    EXPECT_EQ(adopted, CareerID::adopted(2));
    EXPECT_EQ(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 2)->size(), 4u);
    // Seasons added now carry the id; saved again it is a file of this format with the id and the
    // seasons in it.
    auto list = *CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 2);
    list.push_back(seasons(1, "")[0]);
    CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), 2, list);
    ASSERT_TRUE(CookieForLeague::createLeagueData(*CookieForLeague::currentLeagueData(), "NEW_LEAGUE_DATA3"));
    auto bytes = eng::Files::readBytes(CookieForLeague::slotPath("NEW_LEAGUE_DATA3"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ((*bytes)[4], SaveFile::kFormatVersion);
    EXPECT_EQ(CookieForLeague::careerIDOfSlot(2), adopted);
    CookieForLeague::clearCurrentLeagueData();
    auto inFile = CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 2);
    ASSERT_TRUE(inFile);
    ASSERT_EQ(inFile->size(), 5u);
    for (const HistroyVO& s : *inFile) EXPECT_EQ(s.careerID, adopted);
    // Loaded again, the seasons come from the file and the preferences' copy goes.
    CookieForLeague::setCurrentLeauge(2);
    EXPECT_EQ(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 2)->size(), 5u);
    EXPECT_FALSE(CookieForHistory::hasStored(2));
    // A new career written over it never sees them.
    LeagueStatusVO fresh;
    fresh.careerID = CareerID::make();
    fresh.saveSlotID = 2;
    ASSERT_TRUE(CookieForLeague::createLeagueData(fresh, "NEW_LEAGUE_DATA3"));
    CookieForLeague::setCurrentLeauge(2);
    EXPECT_TRUE(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 2)->empty());
}

TEST_F(CareerId, AnOlderHistoryThatCannotBeReadStaysAsItIsWhileNewSeasonsGoIntoTheFile) {
    LeagueStatusVO v = richcareer::make(3);
    v.careerID = "c-1";
    v.saveSlotID = 0;
    ASSERT_TRUE(CookieForLeague::save("NEW_LEAGUE_DATA1", format1::olderFile(v, 2)));
    const std::string garbage = "<ArrayOfHistroyVO><HistroyVO><season>x";
    eng::Prefs::setString(CookieForHistory::keyOf(0), garbage);
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load == 0 ? "the older file" : "the file saved since");
        CookieForLeague::setCurrentLeauge(0);
        ASSERT_TRUE(CookieForLeague::currentLeagueData());
        EXPECT_EQ(CookieForHistory::getHistory(CookieForLeague::currentLeagueData().get(), 0)->size(),
                  static_cast<size_t>(load));
        EXPECT_EQ(eng::Prefs::getString(CookieForHistory::keyOf(0)), garbage) << "never replaced or removed";
        CookieForHistory::setHistory(CookieForLeague::currentLeagueData().get(), 0, seasons(load + 1, ""));
        ASSERT_TRUE(CookieForLeague::createLeagueData(*CookieForLeague::currentLeagueData(), "NEW_LEAGUE_DATA1"));
    }
}

TEST(CareerIdRule, AnEntryBelongsToItsOwnCareerAndUnmarkedOnesOnlyToAnAdoptedOne) {
    struct Case {
        const char* career;
        const char* entry;
        bool owns;
    };
    const Case cases[] = {{"abc", "abc", true},    {"abc", "abd", false},    {"abc", "", false},
                          {"old-1", "", true},     {"old-1", "old-1", true}, {"old-1", "old-2", false},
                          {"old-1", "abc", false}, {"", "", true},           {"", "abc", false}};
    for (const Case& c : cases) EXPECT_EQ(CareerID::owns(c.career, c.entry), c.owns) << c.career << " / " << c.entry;
}

}  // namespace
