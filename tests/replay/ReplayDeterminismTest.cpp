// One scripted attempt (seed and clock minute pinned, played through the real
// pointer input) records the same way every time, in fresh runs and again
// within one run, and its record survives the saver, the file and the loader
// to play back exactly: every frame the player shows puts every body where the
// live attempt had it.
#include "engine/audio/AudioSystem.h"

#include "ReplayFixture.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/SimpleAni.h"
#include "replay/ReplaySaver.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace {

class ReplayDeterminism : public ReplayFixture {
protected:
    /** Saves a record through the saver; the file name, empty on failure. */
    std::string save(const std::shared_ptr<ReplayData>& r) {
        bool done = false, ok = false;
        ReplaySaver* s = ReplaySaver::create(r, [&](bool saved) {
            ok = saved;
            done = true;
        });
        eng::Weak<ReplaySaver> w(s);
        EXPECT_TRUE(h.runUntil([&] { return done; }, 1));
        return ok && w ? w->fileName : std::string();
    }
    /** The body of a puppet or of the keeper shows exactly a recorded entry. */
    static void expectPose(eng::Object* o, const ReplayObjectVO& e, bool player, const std::string& who) {
        ASSERT_NE(o, nullptr) << who;
        EXPECT_EQ(o->transform().position(), e.pos) << who;
        // A rotation is stored normalised, so setting a recorded one may move its last bit.
        const eng::Quat q = o->transform().rotation();
        EXPECT_NEAR(q.x, e.rotation.x, 1e-6f) << who;
        EXPECT_NEAR(q.y, e.rotation.y, 1e-6f) << who;
        EXPECT_NEAR(q.z, e.rotation.z, 1e-6f) << who;
        EXPECT_NEAR(q.w, e.rotation.w, 1e-6f) << who;
        if (!player) return;
        SimpleAni* ani = o->getComponentInChildren<SimpleAni>(true);
        ASSERT_NE(ani, nullptr) << who;
        AniSnap& clip = ani->aniList[static_cast<size_t>(e.aniDex)];
        const int frame = std::min(e.aniFrame, clip.frameCount() - 1);
        EXPECT_EQ(ani->getCurrentAniObj(), clip.pose(frame)) << who << " clip " << e.aniDex << " frame " << e.aniFrame;
        ASSERT_NE(ani->getCurrentAniParentObj(), nullptr) << who;
        EXPECT_EQ(ani->getCurrentAniParentObj()->transform().localScale().x, e.scaleX) << who;
    }
    static std::string xml(const ReplayData& r) {
        return ReplayXmlWriter::write(CompleteReplayData{"R_1_0_0_0_0_0.rp0", r});
    }
};

/** The ball sounds and the kick sound a record's events play, by clip. */
std::map<std::string, int> soundsOf(const std::deque<eng::AudioSystem::PlayRecord>& plays, size_t from) {
    static const std::set<std::string> ours = {
        "sounds/groundHitBallSound", "sounds/barHitBallSound",   "sounds/bodyHitBallSound", "sounds/keeperHitBallSound",
        "sounds/netHitBallSound",    "sounds/modelHitBallSound", "sounds/kickBallSound"};
    std::map<std::string, int> out;
    for (size_t i = from; i < plays.size(); ++i)
        if (ours.count(plays[i].clip)) ++out[plays[i].clip];
    return out;
}

}  // namespace

// Each recording is made by its own run of this test program, as every player's game is a run of its
// own: two fresh runs of the same script record the same attempt.
TEST_F(ReplayDeterminism, OneScriptedAttemptRecordedTwiceGivesIdenticalRecords) {
    const std::string out = h.dataDir() + "/record";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> xmls;
    for (int run = 0; run < 2; ++run) {
        const std::string file = out + std::to_string(run) + ".xml";
        const std::string cmd = "TOUCHLINE_RECORD_TO='" + file + "' '" + self + "' --gtest_also_run_disabled_tests " +
                                "--gtest_filter=ReplayDeterminism.DISABLED_RecordTheScript > /dev/null 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::optional<std::string> xml = eng::Files::readText(file);
        ASSERT_TRUE(xml) << file;
        xmls.push_back(*xml);
    }
    std::string fault;
    std::optional<CompleteReplayData> first = ReplayXmlReader::read(xmls[0], &fault);
    ASSERT_TRUE(first) << fault;
    ASSERT_GE(first->data.frames.size(), 30u);
    EXPECT_FALSE(first->data.events.empty());
    // Float for float: the shortest texts tell every bit apart (-0 from 0 as well).
    EXPECT_EQ(xmls[0], xmls[1]);
}

// A retried chance repeats exactly within one run too: the same attempt played again, right after
// itself or after another attempt in between, records the same frames, float for float.
TEST_F(ReplayDeterminism, TheSameScriptedAttemptAgainInOneRunGivesIdenticalRecords) {
    ASSERT_TRUE(playScript());
    const std::string first = xml(*ReplayManager::data);
    ASSERT_TRUE(playScript());
    EXPECT_EQ(xml(*ReplayManager::data), first) << "played again at once";
    // Another kick in between (wide of the wall, into the other corner).
    playScript(2.4f, 6.8f, {-0.3f, -0.32f});
    EXPECT_NE(xml(*ReplayManager::data), first);
    ASSERT_TRUE(playScript());
    EXPECT_EQ(xml(*ReplayManager::data), first) << "played again after another attempt";
}

// The recording run of the test above: plays the script and writes its record's XML where asked.
TEST_F(ReplayDeterminism, DISABLED_RecordTheScript) {
    const char* to = std::getenv("TOUCHLINE_RECORD_TO");
    if (!to) GTEST_SKIP() << "run by OneScriptedAttemptRecordedTwiceGivesIdenticalRecords";
    ASSERT_TRUE(playScript());
    ASSERT_TRUE(eng::Files::writeAtomic(to, xml(*ReplayManager::data)));
}

TEST_F(ReplayDeterminism, RecordSaveLoadAndPlayBackShowsTheRecordedPoseAtEveryShownFrame) {
    ASSERT_TRUE(playScript());
    const ReplayData live = *ReplayManager::data;
    const std::string name = save(ReplayManager::data);
    ASSERT_FALSE(name.empty());
    std::optional<std::vector<uint8_t>> raw;
    std::shared_ptr<ReplayData> loaded = loadThroughLoader(name, &raw);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(*loaded == live);

    ReplayManager::setLocalReplay(loaded, std::move(*raw), name);
    AttemptSession::current().mode = GameMode::REPLAY;
    AttemptSession::current().isReplay = true;
    eng::AudioSystem* audio = eng::AudioSystem::current();
    ASSERT_NE(audio, nullptr);
    h.loadScene("KickScene");
    ReplayManager* m = ReplayManager::instance.get();
    ASSERT_NE(m, nullptr);
    const int frames = static_cast<int>(live.frames.size());
    std::set<int> skipping;  // frames whose next frame playback skips
    for (const ReplayEventData& e : live.events)
        if (e.type == ReplayEventData::GET_BALL || e.type == ReplayEventData::KICK) skipping.insert(e.frame);
    ASSERT_FALSE(skipping.empty());

    for (int loop = 0; loop < 2; ++loop) {
        SCOPED_TRACE("loop " + std::to_string(loop));
        const size_t playsFrom = audio->plays().size();
        std::vector<int> shown;
        while (static_cast<int>(shown.size()) < frames) {
            // The frame a step shows: the next one, or the first once the pause between loops ends.
            const int before = m->currentFrame();
            const bool wasPaused = m->paused;
            h.step();
            if (wasPaused && m->paused) continue;
            const int next = wasPaused ? 0 : before;
            shown.push_back(next);
            const FrameData& f = live.frames[static_cast<size_t>(next)];
            const std::string at = "frame " + std::to_string(next);
            expectPose(KickSceneObjects::ball(), *f.ball, false, "ball at " + at);
            expectPose(m->keeperForReplay.get(), *f.keeper, true, "keeper at " + at);
            for (size_t i = 0; i < f.enemeys.size(); ++i)
                expectPose(m->enemeysForReplay[i].get(), f.enemeys[i], true,
                           "opponent " + std::to_string(i) + " at " + at);
            for (size_t i = 0; i < f.friends.size(); ++i)
                expectPose(m->friendsForReplay[i].get(), f.friends[i], true,
                           "team-mate " + std::to_string(i) + " at " + at);
            if (next == frames - 1) break;
        }
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), 0);
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_EQ(shown[i], shown[i - 1] + (skipping.count(shown[i - 1]) ? 2 : 1))
                << "after frame " << shown[i - 1];
        // It ends on the live attempt's last ball position, after its outcome.
        EXPECT_EQ(shown.back(), frames - 1);
        EXPECT_EQ(KickSceneObjects::ball()->transform().position(), live.frames.back().ball->pos);
        const auto win = std::find_if(live.events.begin(), live.events.end(),
                                      [](const ReplayEventData& e) { return e.type == ReplayEventData::WIN; });
        ASSERT_NE(win, live.events.end());
        EXPECT_TRUE(std::count(shown.begin(), shown.end(), win->frame) == 1) << "the outcome's frame is shown";
        // Every sound of a shown frame plays once in the loop (the kick plays its own sound).
        std::map<std::string, int> expected;
        const std::set<int> shownSet(shown.begin(), shown.end());
        for (const ReplayEventData& e : live.events) {
            if (!shownSet.count(e.frame)) continue;
            if (e.type == ReplayEventData::SOUND) ++expected["sounds/" + *e.sound];
            if (e.type == ReplayEventData::KICK) ++expected["sounds/kickBallSound"];
        }
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(soundsOf(audio->plays(), playsFrom), expected);
    }
}
