// Players on the engine's audio system with the silent device of headless
// runs: what plays, when and how, on the frames' real time; the capture of
// the headless mix; and the SDL device on its "dummy" driver.
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

using namespace eng;

namespace {
// Steps the harness's frames to move sound forward and checks what AudioPlayer components did
// through their own state, the play record, the list of voices and the captured mix. Players reach
// the mixer through the current AudioSystem, which the fixture also reads. The last test stands
// apart: it builds its own system with a device and waits on the wall clock.
AudioClipRef constantClip(const std::string& name, float value, float seconds) {
    const int rate = 22050;
    return AudioClip::fromSamples(name, 1, rate, std::vector<float>(static_cast<size_t>(seconds * rate), value));
}

class AudioPlayers : public ::testing::Test {
protected:
    test::Harness h;
    AudioSystem& audio() { return *AudioSystem::current(); }
    // Each call makes a new object, so two players in one test never share one.
    AudioPlayer* player() { return Object::create("speaker")->addComponent<AudioPlayer>(); }
};
}  // namespace

TEST_F(AudioPlayers, HeadlessRunsGetTheSilentDevice) {
    ASSERT_NE(AudioSystem::current(), nullptr);
    EXPECT_FALSE(audio().hasDevice());
    EXPECT_STREQ(audio().deviceName(), "null");
}

TEST_F(AudioPlayers, RecordsWhatPlaysAndRunsOnRealTime) {
    AudioPlayer* p = player();
    p->setClip(constantClip("thump", 0.5f, 0.5f));
    p->setVolume(0.7f);
    p->setPitch(1.25f);
    // Three frames pass before play, which is why the record below carries frame 3.
    h.step(3);
    p->play();
    ASSERT_EQ(audio().plays().size(), 1u);
    const auto& r = audio().plays().back();
    EXPECT_EQ(r.clip, "thump");
    EXPECT_FLOAT_EQ(r.volume, 0.7f);
    EXPECT_FLOAT_EQ(r.pitch, 1.25f);
    EXPECT_EQ(r.frame, 3u);
    EXPECT_TRUE(p->isPlaying());

    Time::setTimeScale(0);  // a stopped game clock does not hold the sound
    // The position runs at the pitch: 0.35 s x 1.25 = 0.4375 s into the clip. Another 0.1 s passes
    // its end.
    h.runFor(0.35f);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(p->time(), 0.35f * 1.25f, 0.02f);
    h.runFor(0.1f);
    EXPECT_FALSE(p->isPlaying()) << "0.5 s at pitch 1.25 lasts 0.4 s";
    Time::setTimeScale(1);
}

TEST_F(AudioPlayers, DelayedStartPauseAndLoop) {
    AudioPlayer* p = player();
    p->setClip(constantClip("bed", 0.5f, 0.2f));
    p->setLoop(true);
    p->playDelayed(0.5f);
    h.runFor(0.4f);
    auto v = audio().voices();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_TRUE(v[0].status.waiting);
    EXPECT_TRUE(v[0].loop);
    // 1.05 s in all, less the 0.5 s delay, leaves 0.55 s; two whole loops of 0.2 s drop out and
    // 0.15 s remains.
    h.runFor(0.65f);  // 0.55 s into a looping 0.2 s clip
    EXPECT_TRUE(p->isPlaying());
    EXPECT_NEAR(p->time(), 0.15f, 0.01f);
    p->pause();
    float at = p->time();
    h.runFor(0.3f);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(p->isPaused());
    EXPECT_FLOAT_EQ(p->time(), at);
    p->unPause();
    EXPECT_TRUE(p->isPlaying());
}

TEST_F(AudioPlayers, DisabledPlayersDoNotPlayAndDisablingStops) {
    AudioPlayer* p = player();
    p->setClip(constantClip("tick", 0.5f, 1.0f));
    p->setEnabled(false);
    {
        // A refused play only warns: it takes effect neither as sound nor as an entry in the play
        // record.
        Log::Capture cap;
        p->play();
        EXPECT_TRUE(cap.hasWarning("disabled audio player"));
    }
    EXPECT_FALSE(p->isPlaying());
    EXPECT_TRUE(audio().plays().empty());
    p->setEnabled(true);
    p->play();
    EXPECT_TRUE(p->isPlaying());
    // Switching off the owning object stops the sound just as the player's own switch keeps it
    // from starting.
    p->object().setActive(false);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(AudioPlayers, DestroyedPlayersGiveTheirVoiceBack) {
    AudioPlayer* p = player();
    p->setClip(constantClip("a", 0.5f, 1.0f));
    p->play();
    EXPECT_EQ(audio().voices().size(), 1u);
    Object::destroy(&p->object());
    // Destruction is completed at the end of a frame, so the voice is returned only after this
    // step.
    h.step();
    EXPECT_TRUE(audio().voices().empty());
}

TEST_F(AudioPlayers, HeadlessCaptureHoldsTheMix) {
    // Capture is switched on before any frame runs, so the buffer holds the six frames below from
    // their start.
    audio().setCapture(true);
    AudioPlayer* a = player();
    AudioPlayer* b = player();
    a->setClip(constantClip("a", 0.5f, 1.0f));
    b->setClip(constantClip("b", 0.25f, 1.0f));
    b->setVolume(0.5f);
    a->play();
    b->play();
    h.step(6);  // 0.1 s
    auto mix = audio().takeCapture();
    ASSERT_NEAR(mix.size(), 2 * 4410.0, 2);
    // 0.5 + 0.25 x 0.5 = 0.625, read at an even index, the left channel of frame 500. Taking the
    // capture empties it, so a second take finds nothing.
    EXPECT_NEAR(mix[1000], 0.625f, 1e-4);
    EXPECT_TRUE(audio().takeCapture().empty());
}

TEST(AudioDevice, SdlDummyDriverPullsTheMix) {
    // Has to come before the system is built, since SDL reads the driver name when its audio
    // starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // never the real card from a test
    AudioSystem sys(true);
    if (!sys.hasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    EXPECT_STREQ(sys.deviceName(), "sdl:dummy");
    Mixer& m = sys.mixer();
    int v = m.acquireVoice();
    m.setClip(v, constantClip("blip", 0.5f, 0.05f));
    m.play(v);
    // The deadline turns a device that never pulls audio into a failed check instead of an endless
    // wait.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (m.status(v).playing && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(m.status(v).playing) << "the device thread should have played the clip out";
    EXPECT_GT(m.renders(), 2u);
    m.releaseVoice(v);
}
