// Preferences, XML element paths, files and the random generator.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Xml.h"
#include "engine/testing/Harness.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace eng;

TEST(Prefs, TypedValuesSurviveAReload) {
    test::Harness h;
    Prefs::setString("name", "A & <B>");
    Prefs::setInt("langID", 4);
    Prefs::setFloat("musicVol", 0.35f);
    h.step();  // written at the end of the frame
    Prefs::reload();
    EXPECT_EQ(Prefs::getString("name"), "A & <B>");
    EXPECT_EQ(Prefs::getInt("langID"), 4);
    EXPECT_FLOAT_EQ(Prefs::getFloat("musicVol"), 0.35f);
    EXPECT_EQ(Prefs::getInt("name", -1), -1);  // another type reads as the default
    Prefs::deleteKey("name");
    EXPECT_FALSE(Prefs::hasKey("name"));
}

TEST(Prefs, ADamagedFileGivesEmptyPreferencesAndIsKeptUntilTheNextSave) {
    test::Harness h;
    Files::writeAtomic(Prefs::filePath(), std::string("<prefs><i k=\"langID\">4</i><broken"));
    Prefs::reload();
    Log::Capture log;
    EXPECT_FALSE(Prefs::hasKey("langID"));
    EXPECT_TRUE(log.hasWarning("damaged"));
    EXPECT_TRUE(Paths::exists(Prefs::filePath() + ".damaged"));
    h.step();  // nothing changed: the damaged file is not overwritten
    EXPECT_NE(Files::readText(Prefs::filePath())->find("<broken"), std::string::npos);
    Prefs::setInt("langID", 2);
    EXPECT_TRUE(Prefs::save());
    Prefs::reload();
    EXPECT_EQ(Prefs::getInt("langID"), 2);
}

TEST(Prefs, AFailingDiskKeepsThemInMemoryWarnsOnceAndRetriesWithGrowingPauses) {
    test::Harness h;
    // A folder where the temporary file must go makes every write fail, as a full disk would.
    const std::string blocker = Prefs::filePath() + ".tmp";
    auto block = [&] { std::filesystem::create_directory(blocker); };
    auto unblock = [&] { std::filesystem::remove(blocker); };
    auto stored = [] { return Files::readText(Prefs::filePath()).value_or(""); };
    Log::Capture log;
    int told = 0;  // the player is told once per run of failures, as he is warned
    const int handler = Prefs::onWriteFailed.add([&] { ++told; });
    block();
    Prefs::setInt("langID", 3);
    h.runFor(10.0f);                        // tries at 0, 1, 3 and 7 s
    EXPECT_EQ(Prefs::getInt("langID"), 3);  // kept in memory
    EXPECT_TRUE(Prefs::writeFailing());
    EXPECT_EQ(log.warnings().size(), 1u) << "one warning, not one per frame or per try";
    EXPECT_EQ(told, 1) << "told once, not on every try";
    unblock();
    h.runFor(4.5f);  // the next try is 8 s after the one at 7 s
    EXPECT_EQ(stored().find("langID"), std::string::npos);
    h.runFor(1.0f);
    EXPECT_NE(stored().find("langID"), std::string::npos);
    EXPECT_FALSE(Prefs::writeFailing());
    EXPECT_TRUE(log.contains("written again"));

    // A change while failing is tried at the end of its frame, whatever the pause.
    log.clear();
    block();
    Prefs::setInt("langID", 4);
    h.step();
    EXPECT_TRUE(Prefs::writeFailing());
    unblock();
    Prefs::setInt("soundOn", 0);
    h.step();
    EXPECT_FALSE(Prefs::writeFailing());
    EXPECT_NE(stored().find("soundOn"), std::string::npos);
    EXPECT_EQ(log.warnings().size(), 1u);
    EXPECT_EQ(told, 2) << "told again after writes had succeeded in between";
    // A write asked for directly tells the same way.
    block();
    Prefs::setInt("soundOn", 1);
    EXPECT_FALSE(Prefs::save());
    EXPECT_EQ(told, 3);
    unblock();
    EXPECT_TRUE(Prefs::save());
    Prefs::onWriteFailed.remove(handler);
}

TEST(Xml, ElementPathsSelectAllOrOneAndReadText) {
    XmlDoc d;
    ASSERT_TRUE(d.parse("<Teams><Team><id>1</id><name>A</name></Team><Team><id>2</id></Team></Teams>"));
    auto all = d.query("Teams>0>Team");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].queryText("id>0>_text"), "2");
    EXPECT_EQ(all[0].queryText("name>0>_text"), "A");
    EXPECT_TRUE(all[1].query("name>0").empty());
    EXPECT_TRUE(d.query("Teams>1>Team").empty());
    std::string err;
    EXPECT_FALSE(d.parse("<a><b></a>", &err));
    EXPECT_FALSE(err.empty());
}

TEST(Xml, AMissingResourceIsAWarningAndAnEmptyDocument) {
    test::Harness h;
    Log::Capture log;
    XmlDoc d;
    EXPECT_FALSE(d.loadResource("no/such/table"));
    EXPECT_TRUE(d.empty());
    EXPECT_TRUE(log.hasWarning("no/such/table"));
    EXPECT_FALSE(d.loadResource("../etc/passwd"));
}

TEST(Files, AtomicWriteReplacesWholeOrKeepsTheOld) {
    test::Harness h;
    std::string p = h.dataDir() + "/f.bin";
    ASSERT_TRUE(Files::writeAtomic(p, std::string("old")));
    ASSERT_TRUE(Files::writeAtomic(p, std::string("new!")));
    EXPECT_EQ(*Files::readText(p), "new!");
    EXPECT_FALSE(Paths::exists(p + ".tmp"));
    Log::Capture log;
    EXPECT_FALSE(Files::writeAtomic(h.dataDir() + "/missing/dir/f.bin", std::string("x")));
    EXPECT_FALSE(Files::readBytes(p, 2));  // over the size limit
}

TEST(Random, RangesAndRepeatability) {
    Random::seed(7);
    std::vector<float> a;
    for (int i = 0; i < 5; ++i) a.push_back(Random::value());
    Random::seed(7);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::value(), a[static_cast<size_t>(i)]);
    bool sawTop = false;
    for (int i = 0; i < 20000; ++i) {
        int v = Random::range(2, 4);
        EXPECT_TRUE(v == 2 || v == 3);
        float f = Random::range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
        sawTop |= v == 3;
    }
    EXPECT_TRUE(sawTop);
    EXPECT_EQ(Random::range(5, 5), 5);
}
