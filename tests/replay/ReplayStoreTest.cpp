// The local replay store: the per-slot listing (and the career filter), the
// full check, deletion with the uploaded list, the uploaded and liked lists
// in their preference, and the saver's file.
#include "engine/core/Xml.h"

#include "ReplayFixture.h"
#include "core/career/GZip.h"
#include "replay/ReplaySaver.h"

#include <algorithm>

namespace {

class ReplayStore : public ReplayFixture {
protected:
    /** A record of n frames, with a keeper or not, a sound and the other event types. */
    static std::shared_ptr<ReplayData> record(int n, bool keeper = true) {
        auto r = std::make_shared<ReplayData>();
        r->haveKeepr = keeper;
        r->time = 37;
        r->team1 = 4;
        r->team2 = 9;
        r->slot = 2;
        for (int i = 0; i < n; ++i) {
            FrameData f;
            f.ball = ReplayObjectVO{};
            if (keeper) f.keeper = ReplayObjectVO{};
            f.friends = {ReplayObjectVO{}};
            r->frames.push_back(f);
        }
        r->events.emplace_back(ReplayEventData::SOUND, 3, "netHitBallSound", 0.25f);
        for (int t : {1, 2, 4, 5, 6, 7, 8}) r->events.emplace_back(t, 4, std::nullopt, 1.0f);
        r->saved = true;  // in memory only
        return r;
    }
    /** Saves through the saver: the file name, or empty when it reported false. */
    std::string save(std::shared_ptr<ReplayData> r) {
        bool done = false, ok = false;
        ReplaySaver* s = ReplaySaver::create(std::move(r), [&](bool saved) {
            done = true;
            ok = saved;
        });
        eng::Weak<ReplaySaver> w(s);
        EXPECT_TRUE(h.runUntil([&] { return done; }, 1));
        return ok && w ? w->fileName : std::string();
    }
    static std::vector<std::string> names(const std::vector<ReplaySimpleData>& list) {
        std::vector<std::string> out;
        for (const auto& s : list) out.push_back(s.name);
        std::sort(out.begin(), out.end());
        return out;
    }
    static std::vector<uint8_t> fileOf(const std::string& careerID, const std::string& name) {
        ReplayData r = *record(2);
        r.careerID = careerID;
        return encode(r, name);
    }
};

}  // namespace

TEST_F(ReplayStore, TheListingHoldsTheSlotsReplaysOfTheCareerAndSkipsOtherNames) {
    writeFile("R_1_5_0_1_2_0.rp0", fileOf("", "R_1_5_0_1_2_0.rp0"));
    writeFile("R_1_6_0_1_2_1.rp0", fileOf("A", "R_1_6_0_1_2_1.rp0"));
    writeFile("R_2_7_0_1_2_1.rp0", fileOf("", "R_2_7_0_1_2_1.rp0"));   // an older version: listed
    writeFile("R_1_8_0_1_2_1.rp0", fileOf("B", "R_1_8_0_1_2_1.rp0"));  // another career's
    writeFile("R_1_9_0_1_2_1.rp0", {'n', 'o', 't'});                   // a head that cannot be read
    writeFile("R_1_x_0_1_2_1.rp0", fileOf("A", "R_1_x_0_1_2_1.rp0"));  // off the pattern
    writeFile("notes.txt", {'x'});
    writeFile("R_1_10_0_1_2_1.rp0.tmp", {'x'});  // a save cut short
    eng::Log::Capture log;
    EXPECT_EQ(
        names(CookieForReplay::getReplayList(1)),
        (std::vector<std::string>{"R_1_6_0_1_2_1.rp0", "R_1_8_0_1_2_1.rp0", "R_1_9_0_1_2_1.rp0", "R_2_7_0_1_2_1.rp0"}));
    EXPECT_TRUE(log.hasWarning("skipped R_1_x_0_1_2_1.rp0"));
    EXPECT_FALSE(log.hasWarning("notes.txt"));
    // Of career A: its own, none named, and the unreadable one (playing it tells the player).
    EXPECT_EQ(names(CookieForReplay::getReplayList(1, "A")),
              (std::vector<std::string>{"R_1_6_0_1_2_1.rp0", "R_1_9_0_1_2_1.rp0", "R_2_7_0_1_2_1.rp0"}));
    EXPECT_EQ(names(CookieForReplay::getReplayList(0)), (std::vector<std::string>{"R_1_5_0_1_2_0.rp0"}));

    // Full against the career's limit, counting the career's own.
    LeagueStatusVO career;
    career.saveSlotID = 1;
    career.careerID = "A";
    career.maxReplays = 3;
    EXPECT_TRUE(CookieForReplay::isFull(career, 1));
    career.maxReplays = 4;
    EXPECT_FALSE(CookieForReplay::isFull(career, 1));
    EXPECT_EQ(CookieForReplay::replayListOf(career).size(), 3u);
}

TEST_F(ReplayStore, DeletingAndTheUploadedAndLikedListsKeepTheirPreference) {
    const std::string& key = CookieForReplay::CLOUD_REPLAY_USER_DATA;
    // Asking whether a replay is liked, or taking one off the uploaded list, creates nothing.
    EXPECT_FALSE(CookieForReplay::isReplayLiked("cloud1"));
    CookieForReplay::removeUploadReplay("R_1_5_0_1_2_0.rp0");
    EXPECT_FALSE(eng::Prefs::hasKey(key));
    // Asking whether one is uploaded writes the empty lists.
    EXPECT_FALSE(CookieForReplay::isReplayUploaded("R_1_5_0_1_2_0.rp0"));
    EXPECT_TRUE(eng::Prefs::hasKey(key));

    writeFile("R_1_5_0_1_2_0.rp0", fileOf("", "R_1_5_0_1_2_0.rp0"));
    CookieForReplay::addUploadReplay("R_1_5_0_1_2_0.rp0");
    CookieForReplay::addUploadReplay("R_1_6_0_1_2_0.rp0");
    CookieForReplay::addLikedReplay("cloud1");
    EXPECT_TRUE(CookieForReplay::isReplayUploaded("R_1_5_0_1_2_0.rp0"));
    EXPECT_TRUE(CookieForReplay::isReplayLiked("cloud1"));
    CookieForReplay::deleteReplay("R_1_5_0_1_2_0.rp0");
    EXPECT_FALSE(eng::Paths::exists(CookieForReplay::folderPath() + "R_1_5_0_1_2_0.rp0"));
    EXPECT_FALSE(CookieForReplay::isReplayUploaded("R_1_5_0_1_2_0.rp0"));
    EXPECT_TRUE(CookieForReplay::isReplayUploaded("R_1_6_0_1_2_0.rp0"));

    // Rewritten whole after each change: a fresh read of the preference has the same lists.
    CookieForReplay::resetUserData();
    EXPECT_TRUE(CookieForReplay::isReplayUploaded("R_1_6_0_1_2_0.rp0"));
    EXPECT_FALSE(CookieForReplay::isReplayUploaded("R_1_5_0_1_2_0.rp0"));
    EXPECT_TRUE(CookieForReplay::isReplayLiked("cloud1"));
    EXPECT_NE(eng::Prefs::getString(key).find("<likedReplays><string>cloud1</string></likedReplays>"),
              std::string::npos);
}

TEST_F(ReplayStore, TheSaverWritesRecordsOf30FramesOrMoreAsGzipOfTheFieldsInOrder) {
    EXPECT_TRUE(save(record(29)).empty());
    EXPECT_TRUE(CookieForReplay::getReplayList(2).empty());

    const std::string name = save(record(30));
    ASSERT_FALSE(name.empty());
    ReplaySimpleData id(name);
    EXPECT_TRUE(id.wellFormed);
    EXPECT_EQ(id.ver, 1);
    EXPECT_EQ(id.time, 37);
    EXPECT_EQ(id.team1, 4);
    EXPECT_EQ(id.team2, 9);
    EXPECT_EQ(id.slot, 2);
    auto bytes = eng::Files::readBytes(CookieForReplay::folderPath() + name);
    ASSERT_TRUE(bytes);
    ASSERT_GE(bytes->size(), 2u);
    EXPECT_EQ((*bytes)[0], 0x1f);
    EXPECT_EQ((*bytes)[1], 0x8b);
    auto xml = GZip::Decompress(*bytes);
    ASSERT_TRUE(xml);
    eng::XmlDoc doc;
    ASSERT_TRUE(doc.parse(std::string(xml->begin(), xml->end())));
    eng::XmlNode root = doc.root().child("CompleteReplayData");
    EXPECT_EQ(root.child("name").text(), name);
    std::vector<std::string> fields;
    for (eng::XmlNode c : root.child("data").children()) fields.push_back(c.name());
    EXPECT_EQ(fields, (std::vector<std::string>{"haveKeepr", "team1", "team2", "kit1", "kit2", "slot", "camType",
                                                "forwardCamType", "mode", "frames", "windVel", "goalMan", "time",
                                                "groundID", "events", "saved", "bullEyePos"}));
    // The file holds false for saved; sound events name their clip, the others hold no sound and volume 1.
    EXPECT_EQ(root.child("data").child("saved").text(), "false");
    for (eng::XmlNode e : root.child("data").child("events").children("ReplayEventData")) {
        const bool sound = e.child("type").text() == "3";
        EXPECT_EQ(static_cast<bool>(e.child("sound")), sound) << e.child("type").text();
        if (!sound) {
            EXPECT_EQ(e.child("soundVol").text(), "1");
        }
    }
    EXPECT_EQ(root.child("data").child("frames").children("FrameData").front().child("keeper").valid(), true);

    // Without a keeper no frame has a keeper element.
    const std::string none = save(record(30, false));
    ASSERT_FALSE(none.empty());
    auto again = GZip::Decompress(*eng::Files::readBytes(CookieForReplay::folderPath() + none));
    const std::string text(again->begin(), again->end());
    EXPECT_EQ(text.find("<keeper>"), std::string::npos);
    EXPECT_NE(text.find("<haveKeepr>false</haveKeepr>"), std::string::npos);
}

TEST_F(ReplayStore, ASecondSaveInTheSameSecondReplacesTheFileWhole) {
    // The same second and parts give the same name: the later save replaces the earlier file whole.
    auto first = record(30);
    const std::string a = save(first);
    ASSERT_FALSE(a.empty());
    auto second = record(40);
    std::string b = save(second);
    if (b != a) GTEST_SKIP() << "the clock moved to the next second between the two saves";
    auto loaded = CookieForReplay::DeserializeObject(
        *GZip::Decompress(*eng::Files::readBytes(CookieForReplay::folderPath() + a)));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->data.frames.size(), 40u);
    EXPECT_FALSE(eng::Paths::exists(CookieForReplay::folderPath() + a + ".tmp"));
}

TEST_F(ReplayStore, ASaveIntoAFolderThatCannotBeWrittenReportsFalse) {
    // The replay folder's place is taken by a file: nothing can be written there.
    std::string dir = CookieForReplay::folderPath();
    dir.pop_back();
    ASSERT_TRUE(eng::Files::writeAtomic(dir, "not a folder"));
    eng::Log::Capture log;
    EXPECT_TRUE(save(record(30)).empty());
    EXPECT_TRUE(log.hasWarning("replay not saved"));
    EXPECT_EQ(eng::Files::readText(dir), std::optional<std::string>("not a folder"));
}
