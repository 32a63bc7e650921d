// Preferences, XML element paths, files and the random generator.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Xml.h"
#include "engine/testing/Harness.h"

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
