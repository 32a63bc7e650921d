// The player: the scene rebuilt on puppets from the first frame, the frames
// shown with their events (the frame after a take-ball or kick event skipped),
// the loop, scrubbing's first-frame notice, and the two pacings with the
// local file's bytes dropped by any other playback.
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

#include "ReplayFixture.h"
#include "ai/scene/BaseAI.h"
#include "ai/scene/BasePlayer.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/scene/ClothManager.h"
#include "kickscene/scene/KickStadium.h"
#include "kickscene/scene/SimpleAni.h"

namespace {

class ReplayPlayer : public ReplayFixture {
protected:
    /** The kit a body's shown pose wears. */
    static int kitOf(eng::Object* body) {
        SimpleAni* a = body->getComponentInChildren<SimpleAni>(true);
        eng::Object* pose = a ? a->getCurrentAniObj() : nullptr;
        ClothManager* c = pose ? pose->getComponent<ClothManager>() : nullptr;
        return c ? c->clothID : -1;
    }
    /** Steps until the player shows a frame (file pacing: every frame but those of the pause between
     *  loops); the frame it showed. */
    int nextShown(ReplayManager& m) {
        for (int i = 0; i < 30; ++i) {
            const int before = m.currentFrame();
            const bool wasPaused = m.paused;
            h.step();
            if (wasPaused && m.paused) continue;  // the pause between two loops
            return wasPaused ? 0 : before;
        }
        return -100;
    }
};

}  // namespace

TEST_F(ReplayPlayer, TheSceneIsRebuiltOnPuppetsDressedBySideWithoutPhysicsOrStates) {
    ReplayManager* m = playRecord(synthetic(40, 2, 3), true);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->_replaying);
    ASSERT_EQ(m->friendsForReplay.size(), 2u);
    ASSERT_EQ(m->enemeysForReplay.size(), 3u);
    h.step(2);
    std::vector<std::pair<eng::Object*, int>> bodies;
    for (auto& w : m->friendsForReplay) bodies.emplace_back(w.get(), 105);
    for (auto& w : m->enemeysForReplay) bodies.emplace_back(w.get(), 112);
    for (auto [o, kit] : bodies) {
        ASSERT_NE(o, nullptr);
        SCOPED_TRACE(o->name);
        EXPECT_EQ(o->getComponent<eng::Rigidbody>(), nullptr);
        for (eng::Collider* c : o->getComponentsInChildren<eng::Collider>(true)) EXPECT_FALSE(c->enabled());
        EXPECT_TRUE(o->getComponents<BaseAI>().empty());
        EXPECT_FALSE(o->getComponent<BasePlayer>()->enabled());
        EXPECT_EQ(kitOf(o), kit);
    }
    eng::Object* keeper = m->keeperForReplay.get();
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->activeSelf());
    EXPECT_EQ(keeper->getComponent<eng::Rigidbody>(), nullptr);
    EXPECT_TRUE(keeper->getComponents<BaseAI>().empty());
    eng::Object* ball = KickSceneObjects::ball();
    EXPECT_EQ(ball->getComponent<eng::Rigidbody>(), nullptr);
    EXPECT_FALSE(ball->getComponent<eng::Collider>()->enabled());
    EXPECT_EQ(eng::Object::findObjectOfType<KickStadium>()->groundID(), 3);
    // The second team-mate's pose is mirrored as recorded.
    SimpleAni* a = m->friendsForReplay[1]->getComponentInChildren<SimpleAni>(true);
    EXPECT_EQ(a->getCurrentAniParentObj()->transform().localScale().x, -1.0f);

    // A record without a keeper leaves the scene's keeper out.
    m = playRecord(synthetic(40, 1, 1, false), true);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->_replaying);
    eng::Object* k = eng::Object::findWithTag("keeper");
    EXPECT_EQ(k, nullptr);
}

TEST_F(ReplayPlayer, AKickAtFrame20Shows20Then22AndAStampOfMinusOneNeverFires) {
    auto r = synthetic(200);
    r->events = {ReplayEventData(ReplayEventData::KICK, 20, std::nullopt, 1),
                 ReplayEventData(ReplayEventData::SOUND, -1, "netHitBallSound", 1),
                 ReplayEventData(ReplayEventData::SOUND, 30, "notABallSound", 1)};
    ReplayManager* m = playRecord(r, true);
    ASSERT_NE(m, nullptr);
    while (m->currentFrame() < 20) h.step();
    EXPECT_EQ(nextShown(*m), 20);
    auto bursts = [&] {
        int n = 0;
        for (eng::Object* o : h.engine().objects()) n += o->alive() && o->name == "ShootEffect";
        return n;
    };
    EXPECT_EQ(bursts(), 1);
    EXPECT_EQ(nextShown(*m), 22);
    h.runFor(ReplayManager::SHOOT_EFFECT_SECONDS + 0.1f);
    EXPECT_EQ(bursts(), 0);  // the burst goes after its life
    eng::AudioSystem* audio = eng::AudioSystem::current();
    ASSERT_NE(audio, nullptr);
    size_t nets = 0, unknown = 0;
    for (int loop = 0; loop < 2; ++loop)
        while (nextShown(*m) != 199) {
        }
    for (const auto& p : audio->plays()) {
        nets += p.clip == "sounds/netHitBallSound";
        unknown += p.clip.find("notABallSound") != std::string::npos;
    }
    EXPECT_EQ(nets, 0u);
    EXPECT_EQ(unknown, 0u);
}

TEST_F(ReplayPlayer, TheRecordLoopsAfterAShortPauseAndScrubbingOntoTheStartTellsTheCameras) {
    ReplayManager* m = playRecord(synthetic(30), true);
    ASSERT_NE(m, nullptr);
    int notices = 0;
    m->onFirstFrame.add([&] { ++notices; });
    while (m->currentFrame() < 29) h.step();
    h.step();
    EXPECT_TRUE(m->paused);
    EXPECT_EQ(m->currentFrame(), 29);
    h.runFor(ReplayManager::LOOP_PAUSE + 0.04f);
    EXPECT_FALSE(m->paused);
    EXPECT_LE(m->currentFrame(), 3);
    EXPECT_GE(notices, 1);  // frame 0 again
    // Scrubbing onto frame 1 (or 0) gives the notice again, without playing the frame's events.
    m->paused = true;
    ReplayManager::isDraging = true;
    notices = 0;
    m->setCurrentFrame(10);
    EXPECT_EQ(notices, 0);
    m->setCurrentFrame(1);
    EXPECT_EQ(notices, 1);
    m->setCurrentFrame(0);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(KickSceneObjects::ball()->transform().position(), m->currentFrameData()->ball->pos);
    ReplayManager::isDraging = false;
}

TEST_F(ReplayPlayer, ALocalFileShowsAFramePerFrameAndOtherPlaybacksFollowTheIntervalsWithoutTheFilesBytes) {
    auto slow = synthetic(200);
    for (FrameData& f : slow->frames) f.interval = 100;
    // A local file's record: one recorded frame per rendered frame, whatever the intervals.
    ReplayManager* m = playRecord(slow, true);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->_isPlayingLocalReplay);
    const int start = m->currentFrame();
    h.runFor(1.0f);
    EXPECT_NEAR(m->currentFrame() - start, 60, 2);
    ASSERT_TRUE(ReplayManager::rawData);

    // The same bytes held, but another record handed over directly (as the match highlights do):
    // paced by the intervals, 100 ms a frame, and the file's bytes and name dropped.
    auto highlight = synthetic(200);
    for (FrameData& f : highlight->frames) f.interval = 100;
    ReplayManager::data = highlight;
    AttemptSession::current().isReplay = true;
    h.loadScene("KickScene");
    h.step();
    m = ReplayManager::instance.get();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->_isPlayingLocalReplay);
    EXPECT_FALSE(ReplayManager::rawData);
    EXPECT_TRUE(ReplayManager::replayName.empty());
    const int from = m->currentFrame();
    h.runFor(1.0f);
    EXPECT_NEAR(m->currentFrame() - from, 10, 1);
    // Without recorded intervals a frame waits 0.016 s: one per physics step.
    auto none = synthetic(200);
    for (FrameData& f : none->frames) f.interval = 0;
    m = playRecord(none, false);
    const int at = m->currentFrame();
    h.runFor(1.0f);
    EXPECT_NEAR(m->currentFrame() - at, 50, 2);
}
