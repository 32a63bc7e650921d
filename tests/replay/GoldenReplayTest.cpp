// The committed replay file written by our recorder and saver from the
// scripted free kick (tests/replay/data/golden_free_kick.rp0): it loads through
// the loader, plays headless in the kick scene to its known last frame, and
// writes back to the same XML. A hand-written file in another writer's style
// (byte-order mark, declaration, namespaces, missing elements) loads with the
// defaults. Never regenerate the golden file to make a test pass.
#include "ReplayFixture.h"
#include "kickscene/AttemptSession.h"
#include "replay/ReplaySaver.h"

#include <cstdio>
#include <filesystem>

using eng::Vec3;

namespace {

/** The golden file's own name (it is listed and loaded under it). */
const std::string kGoldenName = "R_1_378340608_0_5_7_1.rp0";
const std::string kGoldenFile = "golden_free_kick.rp0";

class GoldenReplay : public ReplayFixture {
protected:
    std::vector<uint8_t> goldenBytes() {
        auto b = eng::Files::readBytes(dataPath(kGoldenFile));
        EXPECT_TRUE(b.has_value()) << dataPath(kGoldenFile);
        return b.value_or(std::vector<uint8_t>{});
    }
};

}  // namespace

TEST_F(GoldenReplay, TheCommittedFilePlaysToItsKnownLastFrame) {
    writeFile(kGoldenName, goldenBytes());
    std::optional<std::vector<uint8_t>> raw;
    std::shared_ptr<ReplayData> record = loadThroughLoader(kGoldenName, &raw);
    ASSERT_TRUE(record);
    ASSERT_TRUE(raw);
    EXPECT_EQ(*raw, goldenBytes());
    // What the scripted attempt was: a career free kick with keeper, a wall of three and the kicker's
    // team-mate, clipping the wall on its way in.
    ASSERT_EQ(record->frames.size(), 251u);
    EXPECT_TRUE(record->haveKeepr);
    EXPECT_EQ(record->frames.front().enemeys.size(), 3u);
    EXPECT_EQ(record->frames.front().friends.size(), 2u);
    EXPECT_EQ(record->careerID, "golden-career");
    EXPECT_EQ(record->slot, 1);
    EXPECT_EQ(record->team1, 5);
    EXPECT_EQ(record->team2, 7);
    EXPECT_EQ(record->groundID, 2);
    auto firstOf = [&](int type) -> const ReplayEventData* {
        for (const ReplayEventData& e : record->events)
            if (e.type == type) return &e;
        return nullptr;
    };
    ASSERT_TRUE(firstOf(ReplayEventData::KICK));
    EXPECT_EQ(firstOf(ReplayEventData::KICK)->frame, 49);
    ASSERT_TRUE(firstOf(ReplayEventData::WIN));
    EXPECT_EQ(firstOf(ReplayEventData::WIN)->frame, 100);
    ASSERT_TRUE(firstOf(ReplayEventData::SOUND));
    EXPECT_EQ(firstOf(ReplayEventData::SOUND)->frame, 73);
    EXPECT_EQ(firstOf(ReplayEventData::SOUND)->sound, std::optional<std::string>("bodyHitBallSound"));

    // Played headless in the kick scene in replay state, as the library plays it.
    ReplayManager::setLocalReplay(record, std::move(*raw), kGoldenName);
    AttemptSession::current().mode = GameMode::REPLAY;
    AttemptSession::current().isReplay = true;
    h.loadScene("KickScene");
    h.step();
    ReplayManager* m = ReplayManager::instance.get();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(h.runUntil([&] { return m->paused && m->currentFrame() == 250; }, 8));
    const Vec3 ball = KickSceneObjects::ball()->transform().position();
    EXPECT_EQ(ball.x, -3.3630743f);
    EXPECT_EQ(ball.y, 0.10907819f);
    EXPECT_EQ(ball.z, 51.939545f);
}

TEST_F(GoldenReplay, LoadingAndSavingAgainGivesTheSameXml) {
    std::string fault;
    std::optional<std::string> xml = ReplayFormat::unpack(goldenBytes(), &fault);
    ASSERT_TRUE(xml) << fault;
    std::optional<CompleteReplayData> record = ReplayXmlReader::read(*xml, &fault);
    ASSERT_TRUE(record) << fault;
    EXPECT_EQ(record->name, kGoldenName);
    EXPECT_EQ(ReplayXmlWriter::write(*record), *xml);
}

TEST_F(GoldenReplay, AHandWrittenFileWithABomADeclarationAndNamespacesLoadsWithTheDefaults) {
    auto text = eng::Files::readText(dataPath("handwritten.xml"));
    ASSERT_TRUE(text);
    ASSERT_EQ(text->substr(0, 3), "\xEF\xBB\xBF");
    std::string fault;
    std::optional<CompleteReplayData> r = ReplayXmlReader::read(*text, &fault);
    ASSERT_TRUE(r) << fault;
    EXPECT_EQ(r->name, "R_1_86400_12_3_9_0.rp0");
    const ReplayData& d = r->data;
    // Written: the keeper flag, one team, the camera, two frames and one event.
    EXPECT_FALSE(d.haveKeepr);
    EXPECT_EQ(d.team1, 3);
    EXPECT_EQ(d.camType, CamType::LEFT_SIDE);
    ASSERT_EQ(d.frames.size(), 2u);
    EXPECT_EQ(d.frames[1].ball->pos, Vec3(0.5f, 0.11f, 30));
    EXPECT_FALSE(d.frames[0].keeper);
    ASSERT_EQ(d.events.size(), 1u);
    EXPECT_EQ(d.events[0].type, ReplayEventData::KICK);
    EXPECT_FALSE(d.events[0].sound);
    // Left out: every other field keeps the record's default.
    const ReplayData defaults;
    EXPECT_EQ(d.team2, defaults.team2);
    EXPECT_EQ(d.kit1, defaults.kit1);
    EXPECT_EQ(d.kit2, defaults.kit2);
    EXPECT_EQ(d.forwardCamType, defaults.forwardCamType);
    EXPECT_EQ(d.mode, defaults.mode);
    EXPECT_EQ(d.goalMan, defaults.goalMan);
    EXPECT_EQ(d.groundID, defaults.groundID);
    EXPECT_EQ(d.windVel, defaults.windVel);
    EXPECT_EQ(d.bullEyePos, defaults.bullEyePos);
    EXPECT_EQ(d.events[0].soundVol, 1.0f);
    EXPECT_EQ(d.frames[0].ball->scaleX, 1.0f);
    EXPECT_EQ(d.frames[0].ball->rotation, eng::Quat(0, 0, 0, 0));
    EXPECT_EQ(d.frames[0].interval, 0);
    EXPECT_TRUE(d.careerID.empty());
}

// Writes tests/replay/data/golden_free_kick.rp0 from the scripted attempt (run by hand with
// --gtest_also_run_disabled_tests when the format changes on purpose; never to make a test pass).
TEST_F(GoldenReplay, DISABLED_WriteTheGoldenFile) {
    ASSERT_TRUE(playScript());
    bool saved = false, done = false;
    ReplaySaver* saver = ReplaySaver::create(ReplayManager::data, [&](bool ok) {
        saved = ok;
        done = true;
    });
    ASSERT_TRUE(h.runUntil([&] { return done; }, 1));
    ASSERT_TRUE(saved);
    const std::string written = CookieForReplay::folderPath() + saver->fileName;
    std::filesystem::copy_file(written, dataPath(kGoldenFile), std::filesystem::copy_options::overwrite_existing);
    const ReplayData& r = *ReplayManager::data;
    const Vec3 last = r.frames.back().ball->pos;
    std::printf("written %s as %s: %zu frames, last ball %s %s %s\n", dataPath(kGoldenFile).c_str(),
                saver->fileName.c_str(), r.frames.size(), ReplayFormat::floatText(last.x).c_str(),
                ReplayFormat::floatText(last.y).c_str(), ReplayFormat::floatText(last.z).c_str());
    for (const ReplayEventData& e : r.events) std::printf("  event %d at frame %d\n", e.type, e.frame);
}
