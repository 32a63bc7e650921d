/*
 * Plays the game's effects and background music through one persistent component. The static calls
 * reach it through instance and do nothing when it is absent. Each effect borrows a player from
 * the idle list, holds it in playingSoundList for its duration and hands it back. Music uses a
 * separate player driven by a single routine, cor, which is stopped before a replacement starts so
 * that two fades never set the same volume. Volumes and the sound switch come from the stored
 * preferences.
 */
#include "core/sound/SoundManager.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Prefs.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"

#include "core/GameConfig.h"

#include <algorithm>
#include <utility>

namespace {

using Field = SoundManager::Clip SoundManager::*;

/** Every effect field with its name (the name is also its clip's file under sounds/). */
const std::vector<std::pair<std::string, Field>>& effectTable() {
// One identifier yields both the name and the member pointer, so renaming a field also changes the
// clip file that loadClips() asks for.
#define SM_EFFECT(f) \
    { #f, &SoundManager::f }
    static const std::vector<std::pair<std::string, Field>> table = {
        SM_EFFECT(btnClickSound),
        SM_EFFECT(kickBallSound),
        SM_EFFECT(bodyHitBallSound),
        SM_EFFECT(barHitBallSound),
        SM_EFFECT(keeperHitBallSound),
        SM_EFFECT(modelHitBallSound),
        SM_EFFECT(groundHitBallSound),
        SM_EFFECT(netHitBallSound),
        SM_EFFECT(cheerSound),
        SM_EFFECT(disappointSound),
        SM_EFFECT(hitBullEye),
        SM_EFFECT(perfect),
        SM_EFFECT(star),
        SM_EFFECT(getBall),
        SM_EFFECT(newRecord),
        SM_EFFECT(selectSomething),
        SM_EFFECT(slide),
        SM_EFFECT(clickBall),
        SM_EFFECT(matchStartSound),
        SM_EFFECT(firstHalfEndSound),
        SM_EFFECT(secondHalfEndSound),
        SM_EFFECT(addPointSound),
        SM_EFFECT(academyGoalSound),
        SM_EFFECT(academyLoseSound),
        SM_EFFECT(matchRender),
        SM_EFFECT(levelUp),
        SM_EFFECT(loading),
        SM_EFFECT(dribble),
        SM_EFFECT(goalAttemptFly),
        SM_EFFECT(goalAttemptActive),
        SM_EFFECT(goalAttemptUse),
        SM_EFFECT(coin),
        SM_EFFECT(equip),
        SM_EFFECT(screenShot),
        SM_EFFECT(energy),
        SM_EFFECT(tab),
        SM_EFFECT(error),
        SM_EFFECT(right),
        SM_EFFECT(btnLight),
        SM_EFFECT(di),
        SM_EFFECT(dong),
        SM_EFFECT(newsPaper),
        SM_EFFECT(woong),
        SM_EFFECT(assignSkill),
        SM_EFFECT(dida),
        SM_EFFECT(pruchaseSuccess),
        SM_EFFECT(shake),
        SM_EFFECT(openAward),
        SM_EFFECT(enemeyMiss),
        SM_EFFECT(superPowerEffect),
    };
#undef SM_EFFECT
    return table;
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

/** Waits until `at` seconds of game time (at least one frame). */
eng::WaitSeconds waitUntilGameTime(double at) {
    return eng::WaitSeconds{static_cast<float>(at - eng::Time::timeD())};
}

}  // namespace

// ---- creation and the app's pause ------------------------------------------------------------

void SoundManager::awake() {
    if (instance.get() && instance.get() != this) {
        eng::claimPersistentInstance(this, instance);  // a later copy: destroys its object
        return;
    }
    // With no music player bound, setMusicVolumeScale() only keeps the value and refresh() skips
    // its play or pause step.
    refresh();  // only reads the stored values: the music player is not bound yet
    eng::claimPersistentInstance(this, instance);
    musicAudioSource = getComponent<eng::AudioPlayer>();
}

void SoundManager::start() {
    if (instance.get() != this) return;
    // The app's launch counts as its first resume: the music fades in as after a pause.
    if (!cor.running()) cor = startRoutine(crossFadeMusic());
}

void SoundManager::onApplicationPause(bool paused) {
    if (instance.get() != this) return;
    // The fade must stop first, or its next step would go on changing the player after the clip is
    // removed. On resume the player holds no clip, so crossFadeMusic() skips the fade-out half.
    stopRoutine(cor);
    cor = {};
    if (paused) {
        if (musicAudioSource) musicAudioSource->setClip(nullptr);  // silence at once
    } else {
        cor = startRoutine(crossFadeMusic());
    }
}

eng::Object* SoundManager::addToScene() {
    eng::Object* o = eng::Object::create("SoundManager");
    // The player goes on first because awake() looks for it on the same object with
    // getComponent().
    o->addComponent<eng::AudioPlayer>();
    SoundManager* s = o->addComponent<SoundManager>();
    // A duplicate that awake() has destroyed must not load the clips again.
    if (s->alive()) s->loadClips();
    return o;
}

void SoundManager::loadClips() {
    // Loaded together: their samples are converted on another thread while the scene goes on loading.
    std::vector<std::string> paths;
    for (const auto& e : effectTable()) paths.push_back(SOUND_FOLDER + e.first);
    paths.push_back(MUSIC_FOLDER + DEFAULT_MUSIC);
    std::vector<eng::AudioClipRef> clips = eng::AudioClip::loadAll(paths);
    // Clips are matched to fields by position, so the paths must follow the table's order, with
    // the music path last for clips.back() below.
    for (size_t i = 0; i < effectTable().size(); ++i) this->*effectTable()[i].second = clips[i];
    musicClip = clips.back();
}

const std::vector<std::string>& SoundManager::effectNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& e : effectTable()) n.push_back(e.first);
        return n;
    }();
    return names;
}

SoundManager::Clip SoundManager::clipByName(const std::string& field) const {
    for (const auto& [name, f] : effectTable())
        if (name == field) return this->*f;
    return nullptr;
}

// ---- settings --------------------------------------------------------------------------------

void SoundManager::refresh() {
    // A missing key leaves the current value as it is, so the defaults from the header hold until
    // the user has stored something.
    if (eng::Prefs::hasKey(PlayerPrefabNames::musicVol))
        setMusicVolumeScale(eng::Prefs::getFloat(PlayerPrefabNames::musicVol, 1.0f));
    if (eng::Prefs::hasKey(PlayerPrefabNames::soundVol))
        setSoundVolumeScale(eng::Prefs::getFloat(PlayerPrefabNames::soundVol, 1.0f));
    if (eng::Prefs::hasKey(PlayerPrefabNames::soundOn))
        soundOn = eng::Prefs::getInt(PlayerPrefabNames::soundOn, 0) == 1;
    // This comes after the volumes because setMusicVolumeScale() may just have started the player,
    // which a switched-off sound then pauses again.
    if (musicAudioSource && musicAudioSource->clip()) {
        if (soundOn)
            startMusicPlayer();
        else
            musicAudioSource->pause();
    }
}

void SoundManager::setMusicVolumeScale(float value) {
    musicVolumeScale_ = value;
    // Without a clip only the field changes; the next cross-fade reads it as its target volume.
    if (!musicAudioSource || !musicAudioSource->clip()) return;
    eng::Prefs::setFloat(PlayerPrefabNames::musicVol, value);
    musicAudioSource->setVolume(value);
    if (value <= 0)
        musicAudioSource->pause();
    else if (!musicAudioSource->isPlaying())
        startMusicPlayer();
}

void SoundManager::setSoundVolumeScale(float value) {
    soundVolumeScale_ = value;
    eng::Prefs::setFloat(PlayerPrefabNames::soundVol, value);
}

// Callers must make sure that musicAudioSource is set, as it is used here without a test.
void SoundManager::startMusicPlayer() {
    if (musicAudioSource->isPlaying()) return;
    if (musicAudioSource->isPaused())
        musicAudioSource->unPause();  // a paused bed carries on where it stood
    else
        musicAudioSource->play();
}

// ---- effects ---------------------------------------------------------------------------------

void SoundManager::playSound(const Clip& clip, float delay, float volScale, float pitch) {
    if (SoundManager* s = instance.get()) s->playTheSound(clip, delay, volScale, pitch);
}

void SoundManager::playSound(Clip SoundManager::*clip, float delay, float volScale, float pitch) {
    if (SoundManager* s = instance.get()) s->playTheSound(s->*clip, delay, volScale, pitch);
}

void SoundManager::playTheSound(const Clip& clip, float delay, float volScale, float pitch) {
    // Requests that cannot be heard are dropped here, as is a 17th one while 16 players are busy.
    // The clip test also protects playEffect(), which reads the clip's length.
    if (!soundOn || soundVolumeScale_ <= 0 || !clip || playingSoundList.size() >= MAX_PLAYING_SOUNDS) return;
    startRoutine(playEffect(clip, delay, volScale, pitch));
}

// The clip is taken by value because the routine lives on after the caller's reference may have
// gone.
eng::Routine SoundManager::playEffect(Clip clip, float delay, float volScale, float pitch) {
    // A player is created only when no idle one is left, so the pool grows to the highest number
    // of effects played at once.
    if (list.empty()) list.push_back(object().addComponent<eng::AudioPlayer>());
    eng::AudioPlayer* p = list.back();  // last in, first out
    list.pop_back();
    p->setEnabled(true);
    playingSoundList.push_back(p);
    p->setClip(clip);
    p->setVolume(soundVolumeScale_ * volScale);
    p->setLoop(false);
    p->setPitch(pitch);
    p->playDelayed(delay);
    co_await eng::NextFrame{};
    // Held for the clip's length plus the delay in game time, whatever the pitch.
    co_await eng::WaitSeconds{clip->length() + delay};
    p->setEnabled(false);
    p->setClip(nullptr);
    std::erase(playingSoundList, p);
    // The search keeps a player from entering the idle list twice, which would hand it to two
    // effects at once.
    if (std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
}

// ---- music -----------------------------------------------------------------------------------

void SoundManager::playMusic(const std::string& name) {
    if (SoundManager* s = instance.get()) s->playTheMusic(name);
}

void SoundManager::playTheMusic(const std::string& name) {
    musicClip = eng::AudioClip::load(MUSIC_FOLDER + name);
    // The new fade starts from whatever volume the stopped one had reached, because
    // crossFadeMusic() reads the player's volume first.
    stopRoutine(cor);
    cor = startRoutine(crossFadeMusic());
}

eng::Routine SoundManager::crossFadeMusic() {
    eng::AudioPlayer* m = musicAudioSource;
    if (!m) co_return;
    // Steps are counted from the start of each half, so slow frames do not stretch the fade.
    if (m->clip()) {
        const float from = m->volume();
        const double t0 = eng::Time::timeD();
        for (int step = 0; step <= FADE_STEPS; ++step) {
            m->setVolume(lerp(from, 0.0f, static_cast<float>(step) / FADE_STEPS));
            // Each step waits for an absolute time: step 0 ends at t0 + 0.03 s and step 20 at t0 +
            // 0.63 s. After a slow frame the following waits are shorter until the fade has caught
            // up.
            co_await waitUntilGameTime(t0 + (step + 1) * static_cast<double>(FADE_STEP_TIME));
        }
        m->setClip(nullptr);
    }
    if (!musicClip) co_return;
    m->setClip(musicClip);
    m->setLoop(true);
    m->pause();
    const double t0 = eng::Time::timeD();
    for (int step = 0; step <= FADE_STEPS; ++step) {
        // The target is read again on every step, so a volume changed during the ramp is picked
        // up.
        m->setVolume(lerp(0.0f, musicVolumeScale_, static_cast<float>(step) / FADE_STEPS));
        co_await waitUntilGameTime(t0 + (step + 1) * static_cast<double>(FADE_STEP_TIME));
    }
    // play() is called only after the ramp, and only if the volume and the switch allow music at
    // that moment.
    if (musicVolumeScale_ > 0 && soundOn) m->play();
}
