#pragma once
// The game's one sound service: the named effects, a pool of effect players,
// the background music with its cross-fade, and the user's sound switch and
// volumes from the stored preferences. Every part of the game plays effects
// through the static playSound:
//
//   SoundManager::playSound(&SoundManager::coin);                    // by field, safe without the service
//   SoundManager::playSound(&SoundManager::bodyHitBallSound, 0, vol, 1);
//   if (auto* s = SoundManager::instance.get()) SoundManager::playSound(s->clipByName(name), 0, vol, 1);
//
// Without the service every request is silently skipped.

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace eng {
class AudioPlayer;
class Object;
}  // namespace eng

/** Persistent sound service (persistent-singleton rule). Its object carries its own AudioPlayer,
 *  the music player; effect players are added to the object as the pool grows. */
class SoundManager : public eng::Component {
public:
    using Clip = eng::AudioClipRef;

    static inline eng::Weak<SoundManager> instance;
    /** Effects that may play at once; further requests are dropped. */
    static constexpr size_t MAX_PLAYING_SOUNDS = 16;
    /** The music cross-fade runs each half in this many steps (21 volume values, 0..20). */
    static constexpr int FADE_STEPS = 20;
    /** Game seconds per cross-fade step (one half lasts 21 steps, about 0.63 s). */
    static constexpr float FADE_STEP_TIME = 0.03f;
    /** Resource folders: an effect field's clip is SOUND_FOLDER + its name; music is MUSIC_FOLDER + name. */
    static inline const std::string SOUND_FOLDER = "sounds/";
    static inline const std::string MUSIC_FOLDER = "music/";
    /** The background music set on the service's object. */
    static inline const std::string DEFAULT_MUSIC = "bgMusic";

    /** Idle effect players (the last one is taken first). */
    std::vector<eng::AudioPlayer*> list;
    /** Effect players playing now (at most MAX_PLAYING_SOUNDS). */
    std::vector<eng::AudioPlayer*> playingSoundList;
    /** The object's own player, bound at creation; plays the music. */
    eng::AudioPlayer* musicAudioSource = nullptr;
    /** The clip the music cross-fade plays. */
    Clip musicClip;
    /** The user's sound switch (music and effects). */
    bool soundOn = true;
    /** The music cross-fade in progress. */
    eng::RoutineHandle cor;

    // The named effects.
    Clip btnClickSound, kickBallSound, bodyHitBallSound, barHitBallSound, keeperHitBallSound;
    Clip modelHitBallSound, groundHitBallSound, netHitBallSound, cheerSound, disappointSound;
    Clip hitBullEye, perfect, star, getBall, newRecord;
    Clip selectSomething, slide, clickBall, matchStartSound, firstHalfEndSound;
    Clip secondHalfEndSound, addPointSound, academyGoalSound, academyLoseSound, matchRender;
    Clip levelUp, loading, dribble, goalAttemptFly, goalAttemptActive;
    Clip goalAttemptUse, coin, equip, screenShot, energy;
    Clip tab, error, right, btnLight, di;
    Clip dong, newsPaper, woong, assignSkill, dida;
    Clip pruchaseSuccess, shake, openAward, enemeyMiss, superPowerEffect;

    /** Plays one effect when the service exists: after delay seconds, at the effect volume times
     *  volScale, at pitch (playback speed). */
    static void playSound(const Clip& clip, float delay = 0, float volScale = 1, float pitch = 1);
    /** The same with the effect named by its field; does nothing without the service. */
    static void playSound(Clip SoundManager::*clip, float delay = 0, float volScale = 1, float pitch = 1);
    /** The instance operation behind playSound. */
    void playTheSound(const Clip& clip, float delay = 0, float volScale = 1, float pitch = 1);
    /** Makes "music/" + name the music and cross-fades to it. */
    static void playMusic(const std::string& name);
    void playTheMusic(const std::string& name);
    /** Re-reads the stored switch and volumes and applies the switch to the music. */
    void refresh();

    float musicVolumeScale() const { return musicVolumeScale_; }
    /** Stores the music volume; while the music player holds a clip also stores "musicVol", sets the
     *  player's volume, and pauses it at 0 or starts it when it is not playing. */
    void setMusicVolumeScale(float value);
    float soundVolumeScale() const { return soundVolumeScale_; }
    /** Stores the effect volume and "soundVol". */
    void setSoundVolumeScale(float value);

    /** The effect field of that name ("netHitBallSound"), null for any other name. */
    Clip clipByName(const std::string& field) const;
    /** The names of the 50 effect fields, in declaration order. */
    static const std::vector<std::string>& effectNames();
    /** Sets every effect field to its clip SOUND_FOLDER + name and musicClip to DEFAULT_MUSIC. */
    void loadClips();
    /** Builds the service's scene object ("SoundManager": its music player, the service, the clips).
     *  A copy made while the service already exists destroys itself. */
    static eng::Object* addToScene();

    void awake() override;
    void start() override;
    void onApplicationPause(bool paused) override;

private:
    eng::Routine playEffect(Clip clip, float delay, float volScale, float pitch);
    eng::Routine crossFadeMusic();
    void startMusicPlayer();

    float musicVolumeScale_ = 1;
    float soundVolumeScale_ = 1;
};
