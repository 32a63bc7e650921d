// The sound service: the switch, the pool of 16 effect players held for the
// clip's length plus the delay in game time, the music volume, the launch and
// resume cross-fade, and the helpers that play through it. Runs on the silent
// device, so what plays and when is exact.
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/testing/Harness.h"

#include "core/GameConfig.h"
#include "core/sound/BtnSound.h"
#include "core/sound/SoundManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using eng::AudioPlayer;

namespace {
// Makes a flat tone of a known length, so the tests can reckon in exact seconds: 0.5 s becomes
// 11025 samples at 22050 a second. The name matters as much as the length, since the play records
// are searched by it.
SoundManager::Clip clip(const std::string& name, float seconds) {
    return eng::AudioClip::fromSamples(name, 1, 22050, std::vector<float>(static_cast<size_t>(seconds * 22050), 0.3f));
}

/** The service under test and what the silent device saw. */
struct Rig {
    SoundManager* sm = nullptr;

    /** The service as a scene carries it, with short test clips instead of the game's. */
    SoundManager* make() {
        // The music's player goes on before the service, which takes the object's first
        // AudioPlayer as its musicAudioSource. The clips are set after the service is added but
        // before any frame runs, so the launch fade finds the bed in place.
        eng::Object* o = eng::Object::create("SoundManager");
        o->addComponent<AudioPlayer>();
        sm = o->addComponent<SoundManager>();
        sm->musicClip = clip("bed", 10.0f);
        sm->coin = clip("coin", 1.0f);
        sm->kickBallSound = clip("kick", 0.2f);
        sm->btnClickSound = clip("click", 0.1f);
        sm->perfect = clip("perfect", 0.5f);
        return sm;
    }
    eng::AudioSystem& audio() { return *eng::AudioSystem::current(); }
    // Counts every start of the clip since the audio system began, not what is sounding now, so a
    // clip that has ended still counts.
    int plays(const std::string& name) {
        auto& p = audio().plays();
        return static_cast<int>(std::count_if(p.begin(), p.end(), [&](auto& r) { return r.clip == name; }));
    }
    // Searches from the newest record back, because the bed can start more than once in a test.
    // Gives null if the clip never played.
    const eng::AudioSystem::PlayRecord* lastPlay(const std::string& name) {
        auto& p = audio().plays();
        for (auto it = p.rbegin(); it != p.rend(); ++it)
            if (it->clip == name) return &*it;
        return nullptr;
    }
    AudioPlayer* music() { return sm->musicAudioSource; }
};

// The Rig base is built before the harness, which works because it starts with only a null
// pointer. make() needs the running engine, so each test calls it in its body, after storing any
// preferences the service should start with.
class Sound : public ::testing::Test, public Rig {
protected:
    eng::test::Harness h;
};
}  // namespace

TEST_F(Sound, WithoutTheServiceEverySoundIsSkipped) {
    // A pointer to member can name the clip without any service existing, so game code can call
    // this form at any time.
    SoundManager::playSound(&SoundManager::coin);
    SoundManager::playSound(clip("loose", 1.0f));
    SoundManager::playMusic("bgMusic");
    EXPECT_TRUE(audio().plays().empty());
}

TEST_F(Sound, OneServiceSurvivesScenesAndALaterCopyGoes) {
    // The scene is empty, so a service found after loading it can only be the survivor.
    eng::SceneManager::registerScene("SoundA", [] {});
    make();
    // The next make() points sm at the second copy, which is gone after the step, so the first is
    // kept here and sm is not used again.
    SoundManager* first = sm;
    make();
    h.step();
    EXPECT_EQ(SoundManager::instance.get(), first);
    EXPECT_EQ(eng::Object::findObjectsOfType<SoundManager>().size(), 1u);
    h.loadScene("SoundA");
    EXPECT_EQ(SoundManager::instance.get(), first);
    EXPECT_EQ(first->musicAudioSource, first->getComponent<AudioPlayer>());
}

TEST_F(Sound, StoredSoundOffSilencesEffectsAndMusic) {
    eng::Prefs::setInt(PlayerPrefabNames::soundOn, 0);
    make();
    EXPECT_FALSE(sm->soundOn);
    SoundManager::playSound(&SoundManager::coin);
    h.runFor(1.0f);
    EXPECT_EQ(plays("coin"), 0);
    EXPECT_EQ(plays("bed"), 0) << "the launch fade ends without playing";
    // The bed is put on the player even with the sound off, which lets the switch start it at once
    // below, with no new fade.
    EXPECT_EQ(music()->clip(), sm->musicClip);

    // The start page's switch: on, then off again.
    eng::Prefs::setInt(PlayerPrefabNames::soundOn, 1);
    sm->refresh();
    EXPECT_TRUE(music()->isPlaying());
    SoundManager::playSound(&SoundManager::coin);
    EXPECT_EQ(plays("coin"), 1);
    h.runFor(0.5f);
    eng::Prefs::setString(PlayerPrefabNames::soundOn, "yes");  // anything but the int 1 is off
    sm->refresh();
    EXPECT_FALSE(sm->soundOn);
    EXPECT_TRUE(music()->isPaused());
    float at = music()->time();
    eng::Prefs::setInt(PlayerPrefabNames::soundOn, 1);
    sm->refresh();
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_FLOAT_EQ(music()->time(), at) << "the bed resumes where it stood";
}

TEST_F(Sound, SeventeenthEffectIsDroppedUntilAPlayerIsFree) {
    make();
    SoundManager::playSound(&SoundManager::kickBallSound);  // ends after 0.2 s
    // The kick and these 15 coins fill all 16 places.
    for (int i = 0; i < 15; ++i) SoundManager::playSound(&SoundManager::coin);
    SoundManager::playSound(&SoundManager::coin);  // the 17th
    EXPECT_EQ(sm->playingSoundList.size(), 16u);
    EXPECT_EQ(plays("coin"), 15);
    // Past the kick's 0.2 s but well short of the coins' 1 s, so exactly one player comes free.
    // The coin count then goes from 15 to 16 with the next call: the dropped effect was not
    // queued.
    h.runFor(0.3f);
    EXPECT_EQ(sm->playingSoundList.size(), 15u);
    ASSERT_EQ(sm->list.size(), 1u);
    AudioPlayer* freed = sm->list.back();
    EXPECT_FALSE(freed->enabled());
    EXPECT_EQ(freed->clip(), nullptr);

    SoundManager::playSound(&SoundManager::coin);
    EXPECT_EQ(plays("coin"), 16);
    EXPECT_EQ(sm->playingSoundList.back(), freed) << "the pooled player is reused";
    // getComponent returns the first player on the object, so the effect players must be added
    // behind the music's.
    EXPECT_EQ(sm->getComponent<AudioPlayer>(), music());
    EXPECT_EQ(sm->object().getComponents<AudioPlayer>().size(), 17u) << "16 effect players and the music's";
}

TEST(SoundPool, PlayerIsHeldForDelayPlusLengthInGameTime) {
    // A 1 s clip after 0.5 s: held for 1.5 s of game time, whatever the pitch.
    struct Case {
        float timeScale, pitch, heldRealSeconds;
    } cases[] = {{1.0f, 1.0f, 1.5f}, {0.5f, 1.0f, 3.0f}, {1.0f, 2.0f, 1.5f}};
    for (const Case& c : cases) {
        // Each case gets its own engine and service, so the pool and the play records start empty.
        eng::test::Harness fresh;
        Rig r;
        SoundManager* sm = r.make();
        // Game time runs at this rate against real time: 1.5 s of holding at scale 0.5 takes 1.5 /
        // 0.5 = 3 real seconds.
        eng::Time::setTimeScale(c.timeScale);
        SoundManager::playSound(&SoundManager::coin, 0.5f, 1.0f, c.pitch);
        ASSERT_EQ(sm->playingSoundList.size(), 1u);
        AudioPlayer* p = sm->playingSoundList[0];
        const auto* rec = r.lastPlay("coin");
        ASSERT_NE(rec, nullptr);
        EXPECT_FLOAT_EQ(rec->delay, 0.5f);
        EXPECT_FLOAT_EQ(rec->pitch, c.pitch);
        // The player itself plays on real time: at pitch 2 the clip is over after 0.5 + 0.5 s.
        fresh.runFor(1.1f);
        EXPECT_EQ(p->isPlaying(), c.pitch == 1.0f) << "pitch " << c.pitch;
        // Stops 0.05 s before the release is due, and the next run ends 0.05 s after it: for 1.5 s
        // the checks fall at 1.45 and 1.55. At pitch 2 the player is thus still held after its
        // clip has ended.
        fresh.runFor(c.heldRealSeconds - 1.1f - 0.05f);
        EXPECT_EQ(sm->playingSoundList.size(), 1u) << "scale " << c.timeScale << " pitch " << c.pitch;
        fresh.runFor(0.1f);
        EXPECT_TRUE(sm->playingSoundList.empty()) << "scale " << c.timeScale << " pitch " << c.pitch;
        EXPECT_EQ(sm->list.size(), 1u);
        eng::Time::setTimeScale(1);
    }
}

TEST_F(Sound, EffectVolumeScalesAndZeroDrops) {
    eng::Prefs::setFloat(PlayerPrefabNames::soundVol, 0.5f);
    make();
    SoundManager::playSound(&SoundManager::coin, 0, 0.8f, 1);
    ASSERT_NE(lastPlay("coin"), nullptr);
    // The call's volume times the stored scale: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(lastPlay("coin")->volume, 0.4f);
    sm->setSoundVolumeScale(0);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(eng::Prefs::getFloat(PlayerPrefabNames::soundVol, -1), 0.0f);
    // At scale 0 the effect is not started at all, rather than played silently, so the count stays
    // at 1.
    SoundManager::playSound(&SoundManager::coin);
    EXPECT_EQ(plays("coin"), 1);
}

TEST_F(Sound, MusicStartsAtLaunchAfterTheFadeAtTheStoredVolume) {
    eng::Prefs::setFloat(PlayerPrefabNames::musicVol, 0.8f);
    make();
    EXPECT_FLOAT_EQ(sm->musicVolumeScale(), 0.8f);
    h.step();  // first frame: the fade begins
    const double begun = eng::Time::timeD();
    ASSERT_TRUE(h.runUntil([&] { return plays("bed") > 0; }, 2.0f));
    // The fade advances in whole frames, so the start may be up to a frame and a half off the 21
    // steps. The bed starts only when the fade has ended, hence already at its full stored volume.
    EXPECT_NEAR(lastPlay("bed")->gameTime - begun, 21 * SoundManager::FADE_STEP_TIME, 1.5 / 60);
    EXPECT_TRUE(lastPlay("bed")->loop);
    EXPECT_FLOAT_EQ(music()->volume(), 0.8f);
}

TEST_F(Sound, MusicVolumeZeroPausesAndAHalfResumes) {
    make();
    sm->setMusicVolumeScale(0.3f);  // no clip on the player yet: nothing stored
    EXPECT_FALSE(eng::Prefs::hasKey(PlayerPrefabNames::musicVol));
    sm->setMusicVolumeScale(1.0f);
    h.runFor(1.0f);
    ASSERT_TRUE(music()->isPlaying());

    sm->setMusicVolumeScale(0);
    EXPECT_TRUE(music()->isPaused());
    EXPECT_EQ(eng::Prefs::getFloat(PlayerPrefabNames::musicVol, -1), 0.0f);
    // Read after pausing, so that the half second that follows shows the position standing still.
    float at = music()->time();
    h.runFor(0.5f);
    // Raising the volume is enough to resume, without refresh(), and the bed goes on from where it
    // was. An app pause differs: it restarts the bed.
    sm->setMusicVolumeScale(0.5f);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_FLOAT_EQ(music()->volume(), 0.5f);
    EXPECT_FLOAT_EQ(music()->time(), at);
    EXPECT_EQ(eng::Prefs::getFloat(PlayerPrefabNames::musicVol, -1), 0.5f);
}

TEST_F(Sound, AfterPauseAndResumeTheMusicRestartsAboutAFadeLater) {
    make();
    sm->setMusicVolumeScale(1.0f);
    // The setter stores nothing while the player has no clip, so 0.7 is written to the preferences
    // and taken up by refresh().
    eng::Prefs::setFloat(PlayerPrefabNames::musicVol, 0.7f);
    sm->refresh();
    h.runFor(2.0f);
    ASSERT_TRUE(music()->isPlaying());
    // The bed started about 0.63 s after launch, so it is some 1.3 s in. That makes the near-zero
    // position after the resume proof of a restart.
    EXPECT_GT(music()->time(), 1.0f);

    h.engine().setAppPaused(true);
    EXPECT_EQ(music()->clip(), nullptr) << "silence at once";
    EXPECT_FALSE(music()->isPlaying());
    h.runFor(1.0f);
    h.engine().setAppPaused(false);
    const double resumed = eng::Time::timeD();
    // Just short of the 0.63 s fade. The bed must still be silent here and start within the 0.3 s
    // allowed next.
    h.runFor(0.55f);
    EXPECT_FALSE(music()->isPlaying());
    ASSERT_TRUE(h.runUntil([&] { return music()->isPlaying(); }, 0.3f));
    EXPECT_NEAR(lastPlay("bed")->gameTime - resumed, 0.63, 1.5 / 60);
    EXPECT_LT(music()->time(), 0.05f) << "from its beginning";
    EXPECT_FLOAT_EQ(music()->volume(), 0.7f);
}

TEST_F(Sound, CrossFadeFromPlayingMusicFadesOutFirst) {
    make();
    h.runFor(1.0f);
    ASSERT_TRUE(music()->isPlaying());
    // A resume with no pause before it. A real pause takes the clip off the player, which would
    // leave nothing to fade out.
    h.engine().setAppPaused(false);  // a new fade while the bed plays
    h.runFor(0.3f);
    // 0.3 s is about half of the 0.63 s fade-out, so about half the volume is left.
    EXPECT_NEAR(music()->volume(), 0.5f, 0.1f);
    EXPECT_TRUE(music()->isPlaying());
    h.runFor(0.4f);
    EXPECT_FALSE(music()->isPlaying()) << "the bed is back on the player, paused, fading in";
    // 1.4 s in all, past both halves of the cross-fade: 2 * 0.63 = 1.26 s.
    h.runFor(0.7f);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_FLOAT_EQ(music()->volume(), 1.0f);
}

TEST_F(Sound, ButtonsPlayTheirClick) {
    make();
    eng::Object* btn = eng::Object::create("okBtn");
    // The handler is called directly, so neither a tap nor a frame is needed for the click to be
    // recorded.
    btn->addComponent<BtnSound>()->onBtnClick();
    EXPECT_EQ(plays("click"), 1);
}

TEST_F(Sound, EffectsAreFoundByFieldName) {
    make();
    // The look-up goes by the field's name, not the clip's own, which is "kick" here.
    EXPECT_EQ(sm->clipByName("kickBallSound"), sm->kickBallSound);
    EXPECT_EQ(sm->clipByName("nonsense"), nullptr);
    const auto& names = SoundManager::effectNames();
    EXPECT_EQ(names.size(), 50u);
    // The set drops duplicates, so an equal size means no name is listed twice. Adding an effect
    // changes both numbers.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 50u);
}
