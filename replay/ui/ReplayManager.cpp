/*
 * Turns a live attempt into a list of frames and events, and later drives puppet bodies from that
 * list. On start, begin either rebuilds the scene for playback or, after a short delay, starts
 * recording; then lateUpdate samples frames, while lateUpdate or fixedUpdate advances playback,
 * depending on the pacing. The record sits in the static data, so it outlasts the scene that made
 * it and the next kick scene can play it. Index i means the same body in the live lists, in a
 * frame and in the puppet lists, and several steps exist to keep that true.
 */
#include "replay/ui/ReplayManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"

#include "ai/PlayerMove.h"
#include "ai/scene/APlayer.h"
#include "ai/scene/BaseAI.h"
#include "ai/scene/BasePlayer.h"
#include "ai/scene/keeper/BaseKeeper.h"
#include "core/GameConfig.h"
#include "core/career/CookieForLeague.h"
#include "core/career/LeagueSession.h"
#include "core/sound/SoundManager.h"
#include "kickscene/AttemptSession.h"
#include "kickscene/GameSession.h"
#include "kickscene/KickSceneObjects.h"
#include "kickscene/scene/Ball.h"
#include "kickscene/scene/BallSuperPowerEffect.h"
#include "kickscene/scene/InitScene.h"
#include "kickscene/scene/KickStadium.h"
#include "kickscene/scene/LevelManager.h"
#include "kickscene/scene/SimpleAni.h"
#include "replay/ui/ReplayTargets.h"
#include "simulation/MatchSimulator.h"

#include <algorithm>
#include <array>

using eng::Object;

namespace {

/** The six ball sounds a recorded sound event may name. */
constexpr std::array<const char*, 6> kBallSounds = {"groundHitBallSound", "barHitBallSound", "bodyHitBallSound",
                                                    "keeperHitBallSound", "netHitBallSound", "modelHitBallSound"};

/** One body's pose now. */
ReplayObjectVO poseOf(Object* o, SimpleAni* ani) {
    // A missing body gives a default pose, and a body without animation keeps the default clip,
    // frame and scaleX. Negative clip or frame numbers are stored as 0, so a sampled pose holds no
    // negative index.
    ReplayObjectVO e;
    if (!o) return e;
    e.pos = o->transform().position();
    e.rotation = o->transform().rotation();
    if (ani) {
        e.aniDex = std::max(0, ani->currentAni());
        e.aniFrame = std::max(0, ani->currentFrame());
        if (Object* shown = ani->getCurrentAniParentObj()) e.scaleX = shown->transform().localScale().x;
    }
    return e;
}

/** Shows a recorded pose on a body: place, clip and frame, then the mirror of the shown pose. */
void showPose(Object* o, SimpleAni* ani, const ReplayObjectVO& e) {
    if (!o) return;
    o->transform().setPositionAndRotation(e.pos, e.rotation);
    if (!ani) return;
    // The clip has to be set before the shown child is looked up, because the mirror belongs to
    // the child that displays this clip. Just x was recorded, so y and z keep the child's own
    // scale.
    ani->forceSetAni(e.aniDex, e.aniFrame);
    if (Object* shown = ani->getCurrentAniParentObj()) {
        eng::Vec3 s = shown->transform().localScale();
        shown->transform().setLocalScale({e.scaleX, s.y, s.z});
    }
}

/** A body of the scene turned into a puppet: no physics, no AI, no behaviour of its own. */
void makePuppet(Object& o) {
    // Colliders are switched off on the children too, since a limb left solid could still take
    // part in physics while the recorded poses move the body.
    for (eng::Collider* c : o.getComponentsInChildren<eng::Collider>(true)) c->setEnabled(false);
    if (auto* rb = o.getComponent<eng::Rigidbody>()) {
        rb->setKinematic(true);
        Object::destroy(rb);
    }
    for (BaseAI* ai : o.getComponents<BaseAI>()) Object::destroy(ai);
    if (auto* m = o.getComponent<PlayerMove>()) m->setEnabled(false);
}

// Exact, case-sensitive match; handleEvent uses it to drop any other name before asking the sound
// manager for a clip.
bool isBallSound(const std::string& s) {
    return std::find(kBallSounds.begin(), kBallSounds.end(), s) != kBallSounds.end();
}

}  // namespace

// rawDataOf_ is taken from data after the move, since record is empty by then. It is a weak
// pointer, so it marks which record the bytes belong to without keeping that record alive.
void ReplayManager::setLocalReplay(std::shared_ptr<ReplayData> record, std::vector<uint8_t> bytes, std::string name) {
    data = std::move(record);
    rawData = std::move(bytes);
    replayName = std::move(name);
    rawDataOf_ = data;
}

// The record comes in by value, so setReplay(data) works too: the copy holds the record while data
// is assigned. Clearing rawDataOf_ along with the bytes makes begin choose interval pacing.
void ReplayManager::setReplay(std::shared_ptr<ReplayData> record) {
    data = std::move(record);
    rawData.reset();
    replayName.clear();
    rawDataOf_.reset();
}

// Events past the limit are dropped silently, so the earliest ones are kept. Being static, it can
// be called without a manager and does nothing when there is no record.
void ReplayManager::addEvent(const ReplayEventData& e) {
    if (!data || data->events.size() >= MAX_EVENTS) return;
    data->events.push_back(e);
}

// The trail is a state that lasts across frames, so it has to follow the timeline while dragging;
// sounds and bursts are one-off effects and would pile up.
bool ReplayManager::firesWhileScrubbing(int type) {
    return type == ReplayEventData::POWER_ON || type == ReplayEventData::POWER_OFF;
}

void ReplayManager::awake() {
    instance = this;
    // An empty record stands in when none was set, so data->haveKeepr can be read below;
    // startReplay later refuses it because it has no frames.
    if (!data) data = std::make_shared<ReplayData>();
    if (AttemptSession::current().isReplay)
        if (Object* k = KickSceneObjects::keeper()) {
            keeperForReplay = k;
            k->setActive(data->haveKeepr);
        }
}

void ReplayManager::onDestroy() {
    // Another manager may already have registered itself in awake, so the shared handle is cleared
    // only if it still points here. isDraging is static and would otherwise carry over into the
    // next scene.
    if (instance.get() == this) instance.reset();
    isDraging = false;
}

void ReplayManager::start() {
    startRoutine(begin());
}

eng::Routine ReplayManager::begin() {
    // The pacing is chosen once: file pacing only for the record the file's bytes belong to. Any other
    // playback starts here, so it drops the bytes and the name of the file played before.
    std::shared_ptr<ReplayData> owner = rawDataOf_.lock();
    // Having bytes is not enough: the record they came from must still be alive and be the one in
    // data. If data was replaced directly after a file was loaded, the pointers differ and
    // interval pacing is used.
    _isPlayingLocalReplay = rawData.has_value() && owner && owner == data;
    if (AttemptSession::current().isReplay) {
        if (!_isPlayingLocalReplay) setReplay(data);
        startReplay();
        co_return;
    }
    LevelData* d = LevelManager::instance().getDataByLevel(AttemptSession::current().level);
    if (d && d->isPassOrDribble()) co_return;  // not recorded: the previous record stays
    // Until this wait ends _recording is false and the previous record is still in data, so
    // leaving the scene within the delay does not lose it.
    co_await eng::WaitSeconds{RECORD_DELAY};
    startRecord();
}

// ---- Recording

void ReplayManager::startRecord() {
    GameSession* s = GameSession::instance.get();
    ball = KickSceneObjects::ball();
    friends.clear();
    enemeys.clear();
    friendsAni.clear();
    enemeysAni.clear();
    if (s) {
        for (const auto& m : s->teamMates) {
            friends.push_back(m);
            // A null entry is pushed for a missing body or animation so that friends and
            // friendsAni stay the same length; sample reads both with one index.
            friendsAni.push_back(m ? m.get()->getComponentInChildren<SimpleAni>(true) : nullptr);
        }
        for (const auto& m : s->enemeys) {
            enemeys.push_back(m);
            enemeysAni.push_back(m ? m.get()->getComponentInChildren<SimpleAni>(true) : nullptr);
        }
    }
    Object* k = KickSceneObjects::keeper();
    keeper = k;
    keeperAni = k ? k->getComponentInChildren<SimpleAni>(true) : nullptr;
    friendsNum = static_cast<int>(friends.size());
    enemeysNum = static_cast<int>(enemeys.size());
    // One remembered pose per body, sized like the lists above; sample writes to them by index
    // without a bounds check.
    lastFriends_.assign(friends.size(), ReplayObjectVO{});
    lastEnemeys_.assign(enemeys.size(), ReplayObjectVO{});

    // The new record must be in place before the fields below are filled, as they write through
    // data. This also drops the bytes and name of a replay file played earlier.
    setReplay(std::make_shared<ReplayData>());
    data->haveKeepr = k != nullptr;
    if (AttemptSession::current().mode == GameMode::LEAGUE) {
        const LeagueSession::MatchKits kits = LeagueSession::currentKits();
        data->kit1 = kits.mine;
        data->kit2 = kits.theirs;
        if (MatchSimulator* sim = MatchSimulator::instance.get()) {
            data->team1 = sim->team1();
            data->team2 = sim->team2();
        }
        if (const auto& record = CookieForLeague::currentLeagueData()) {
            data->slot = record->saveSlotID;
            data->careerID = record->careerID;
        }
    }
    if (LevelData* d = LevelManager::instance().getDataByLevel(AttemptSession::current().level)) {
        data->camType = d->camType;
        data->forwardCamType = d->forwardCamType;
        data->windVel = d->windVel;
        data->groundID = d->groundID;
    }
    if (std::optional<eng::Vec3> target = ReplayTargets::visibleTargetPos()) data->bullEyePos = *target;
    resultRecorded = false;
    _endStartTime = 0;
    // Set last, because lateUpdate starts sampling as soon as it is true and needs the lists and
    // the record ready.
    _recording = true;
}

void ReplayManager::sample() {
    GameSession* s = GameSession::instance.get();
    // The size test runs before the append, so the last accepted frame is number maxFrames + 1:
    // with 900 frames stored one more goes in, with 901 sampling ends.
    if (!s || !data || recordStop || s->isSessionEnd || static_cast<int>(data->frames.size()) > maxFrames) return;
    const float now = eng::Time::time();
    if (s->isWin() || s->isLose()) {
        // Zero means no result seen yet, so the time is stamped once. A win first seen at 12.0 s
        // is sampled until the clock reaches 14.5 s, which keeps the celebration in the record.
        if (_endStartTime == 0) _endStartTime = now;
        if (now - _endStartTime >= RESULT_TAIL_SECONDS) return;
    }
    // Waiting time before the ball is in play is left out, so the record starts with the action.
    if (!s->shooted && !s->isPlayingAni && !s->isDribble) return;

    FrameData f;
    if (Object* k = keeper.get())
        f.keeper = poseOf(k, keeperAni.get());
    else if (data->haveKeepr)
        f.keeper = ReplayObjectVO{};  // the keeper went: every frame still has one
    if (Object* b = ball.get()) {
        f.ball = ReplayObjectVO{};
        f.ball->pos = b->transform().position();
        f.ball->rotation = b->transform().rotation();
    } else {
        // Without a ball object a default pose is still stored, because startReplay refuses a
        // record whose first frame has no ball.
        f.ball = ReplayObjectVO{};
    }
    // A body that went keeps its last pose, so every frame has the same bodies.
    f.enemeys.reserve(enemeys.size());
    for (size_t i = 0; i < enemeys.size(); ++i) {
        if (Object* o = enemeys[i].get()) lastEnemeys_[i] = poseOf(o, enemeysAni[i].get());
        f.enemeys.push_back(lastEnemeys_[i]);
    }
    f.friends.reserve(friends.size());
    for (size_t i = 0; i < friends.size(); ++i) {
        if (Object* o = friends[i].get()) lastFriends_[i] = poseOf(o, friendsAni[i].get());
        f.friends.push_back(lastFriends_[i]);
    }

    // The new frame is not appended yet, so this is the index of the frame stored before it: with
    // 40 frames stored the stamp is 39.
    const int stamp = static_cast<int>(data->frames.size()) - 1;
    // The session raises this flag and it is lowered here once stored, so one take of the ball
    // gives one event even though sampling runs every rendered frame. The kick flag below works
    // the same way.
    if (s->getBallEffect) {
        addEvent(ReplayEventData(ReplayEventData::GET_BALL, stamp, std::nullopt, 1));
        s->getBallEffect = false;
    }
    if (s->kickBallEffect) {
        addEvent(ReplayEventData(ReplayEventData::KICK, stamp, std::nullopt, 1));
        s->kickBallEffect = false;
    }
    if (s->isWin() && !resultRecorded) {
        // isWin stays true through the tail seconds, so this flag keeps the event from being added
        // again on later frames.
        resultRecorded = true;
        addEvent(ReplayEventData(ReplayEventData::WIN, stamp, std::nullopt, 1));
        // goalMan is an index into teamMates, the list friends was built from, so it also picks
        // out the scorer's pose in a frame. It is left untouched when nobody holds the ball.
        if (Object* holder = s->HoldingBallTeamMate())
            for (size_t i = 0; i < s->teamMates.size(); ++i)
                if (s->teamMates[i].get() == holder) data->goalMan = static_cast<int>(i);
    } else if (s->isLose() && !resultRecorded) {
        resultRecorded = true;
        addEvent(ReplayEventData(ReplayEventData::LOSE, stamp, std::nullopt, 1));
    }
    // Milliseconds, cut to a whole number and capped: a 0.0167 s frame stores 16, and a 0.25 s
    // hitch stores 100, so a stall while recording does not freeze playback for as long.
    f.interval = std::min(MAX_INTERVAL, static_cast<int>(eng::Time::deltaTime() * 1000));
    data->frames.push_back(std::move(f));
}

// ---- Playback

void ReplayManager::startReplay() {
    // Checked before anything in the scene is changed, since the steps below read the first frame
    // and its ball without further tests. On refusal _replaying stays false and nothing advances.
    if (!data || data->frames.empty() || !data->frames.front().ball) {
        eng::Log::warn("replay: the record has no frame to play");
        return;
    }
    const FrameData& first = data->frames.front();
    if (auto* stadium = Object::findObjectOfType<KickStadium>())
        stadium->setGround(InitScene::groundLook(data->groundID));

    if (Object* b = KickSceneObjects::ball()) {
        ballForReplay = b;
        b->transform().setPositionAndRotation(first.ball->pos, first.ball->rotation);
        if (auto* c = b->getComponent<eng::Collider>()) c->setEnabled(false);
        if (auto* rb = b->getComponent<eng::Rigidbody>()) {
            rb->setKinematic(true);
            Object::destroy(rb);
        }
        // The ball's own behaviour is turned off as well as its physics, so the recorded poses
        // alone place it.
        if (auto* physics = b->getComponent<Ball>()) physics->setEnabled(false);
        ballTail = b->find("tail");
    }

    // A zero position is read as no target; startRecord writes bullEyePos only when a target was
    // visible.
    if (data->bullEyePos != eng::Vec3()) {
        bullEyeForReplay = ReplayTargets::showTargetForReplay(data->bullEyePos);
        for (const ReplayEventData& e : data->events)
            if (e.type == ReplayEventData::HIT_BULL_EYE) {
                _bullEyeFrame = e.frame;
                break;
            }
    }

    if (data->haveKeepr) {
        if (!keeperForReplay) keeperForReplay = KickSceneObjects::keeper();
        if (Object* k = keeperForReplay.get()) {
            if (auto* body = k->getComponent<APlayer>()) body->isKeeper = true;
            k->setActive(true);
            makePuppet(*k);
            if (auto* body = k->getComponent<BaseKeeper>()) body->setEnabled(false);
            if (first.keeper) showPose(k, k->getComponentInChildren<SimpleAni>(true), *first.keeper);
        }
    }

    enemeysForReplay.clear();
    friendsForReplay.clear();
    // The animation lists are shared with recording, so they are emptied together with the puppet
    // lists; leftovers would shift the indices that buildPuppets fills.
    enemeysAni.clear();
    friendsAni.clear();
    buildPuppets(first.enemeys, false);
    buildPuppets(first.friends, true);

    _replaying = true;
    paused = false;
    _currentFrame = 0;
    _lastSec = eng::Time::fixedTime();
}

// Adds one puppet per entry in entry order, so puppet i later takes pose i of every frame. If the
// template is missing it stops early, and playFrame copes because its loops end at the shorter
// list.
void ReplayManager::buildPuppets(const std::vector<ReplayObjectVO>& entries, bool mates) {
    auto& objects = mates ? friendsForReplay : enemeysForReplay;
    auto& anis = mates ? friendsAni : enemeysAni;
    for (size_t i = 0; i < entries.size(); ++i) {
        Object* o = eng::Templates::instantiate(playerPrefab);
        if (!o) {
            eng::Log::warn("replay: no template " + playerPrefab + " for a puppet");
            return;
        }
        o->name = (mates ? "replayMate" : "replayOpponent") + std::to_string(i);
        makePuppet(*o);
        // The side dresses the body in its kit (the record's kits in replay state).
        if (auto* body = o->getComponent<BasePlayer>()) {
            body->setIsFriend(mates);
            body->setEnabled(false);
        }
        SimpleAni* ani = o->getComponentInChildren<SimpleAni>(true);
        objects.push_back(o);
        // Pushed even when null, to keep both lists in step; showPose then just places the body.
        anis.push_back(ani);
        showPose(o, ani, entries[i]);
    }
}

const FrameData* ReplayManager::currentFrameData() const {
    if (!data || _currentFrame < 0 || _currentFrame >= static_cast<int>(data->frames.size())) return nullptr;
    return &data->frames[static_cast<size_t>(_currentFrame)];
}

// Out-of-range values are pulled to the ends: in a 300-frame record, 350 shows frame 299 and -5
// shows frame 0. It does not touch paused, so a paused replay can be stepped through.
void ReplayManager::setCurrentFrame(int value) {
    if (!data || data->frames.empty()) return;
    _currentFrame = std::clamp(value, 0, static_cast<int>(data->frames.size()) - 1);
    playFrame(_currentFrame);
}

// Poses are applied before events, because the kick burst is placed at the ball's position and
// would otherwise appear where the ball was a frame earlier.
void ReplayManager::playFrame(int value) {
    if (!data || value < 0 || value >= static_cast<int>(data->frames.size())) return;
    const FrameData& f = data->frames[static_cast<size_t>(value)];
    if (Object* b = ballForReplay.get(); b && f.ball)
        b->transform().setPositionAndRotation(f.ball->pos, f.ball->rotation);
    // The tail is hidden on frame 0, where the ball jumps back from its end position, and while
    // playback is paused.
    if (Object* tail = ballTail.get()) tail->setActive(value > 0 && !paused);
    if (Object* target = bullEyeForReplay.get()) target->setActive(_bullEyeFrame >= _currentFrame);
    if (Object* k = keeperForReplay.get(); k && f.keeper && k->activeInHierarchy())
        showPose(k, k->getComponentInChildren<SimpleAni>(true), *f.keeper);
    for (size_t i = 0; i < enemeysForReplay.size() && i < f.enemeys.size(); ++i)
        showPose(enemeysForReplay[i].get(), enemeysAni[i].get(), f.enemeys[i]);
    for (size_t i = 0; i < friendsForReplay.size() && i < f.friends.size(); ++i)
        showPose(friendsForReplay[i].get(), friendsAni[i].get(), f.friends[i]);
    // A copy: a handler may not change the list, but the record may be replaced by a listener.
    std::shared_ptr<ReplayData> keep = data;
    // The whole list is scanned for each frame, so events need not be sorted and several may share
    // one frame; they fire in stored order.
    for (const ReplayEventData& e : keep->events)
        if (e.frame == value) handleEvent(e);
    if (value <= 1) onFirstFrame();
}

void ReplayManager::handleEvent(const ReplayEventData& e) {
    if (isDraging && !firesWhileScrubbing(e.type)) return;
    switch (e.type) {
        case ReplayEventData::SOUND:
            // Both values come from the record, so the name must be one of the known ball sounds
            // and the volume is limited to 0 to 1.
            if (e.sound && isBallSound(*e.sound))
                if (SoundManager* sm = SoundManager::instance.get())
                    SoundManager::playSound(sm->clipByName(*e.sound), 0, std::clamp(e.soundVol, 0.0f, 1.0f), 1);
            break;
        case ReplayEventData::GET_BALL:
            // advance adds one more after playFrame returns, so the next frame is passed over: an
            // event on frame 20 moves the index to 21, then advance makes it 22. The kick below
            // does the same.
            ++_currentFrame;
            break;
        case ReplayEventData::KICK: {
            SoundManager::playSound(&SoundManager::kickBallSound);
            if (Object* fx = eng::Templates::instantiate(SHOOT_EFFECT)) {
                if (Object* b = ballForReplay.get()) fx->transform().setPosition(b->transform().position());
                // The burst is a separate object, not a child of the ball, so it stays at the kick
                // point and needs its own timed removal.
                Object::destroy(fx, SHOOT_EFFECT_SECONDS);
            }
            ++_currentFrame;
            break;
        }
        case ReplayEventData::HIT_BULL_EYE:
            ReplayTargets::showHitEffectForReplay();
            SoundManager::playSound(&SoundManager::hitBullEye);
            break;
        case ReplayEventData::POWER_ON:
        case ReplayEventData::POWER_OFF:
            if (Object* b = ballForReplay.get())
                if (auto* trail = b->getComponentInChildren<BallSuperPowerEffect>(true))
                    trail->isSuperPowerOnInReplay = e.type == ReplayEventData::POWER_ON;
            break;
        default:
            break;
    }
}

// Shows the current frame, then steps on, so between calls the index names the frame to show next.
// Both pacing paths end here, which keeps looping and pausing the same for them.
void ReplayManager::advance() {
    if (!isActiveAndEnabled() || paused || !data || data->frames.empty()) return;
    playFrame(_currentFrame);
    ++_currentFrame;
    if (_currentFrame >= static_cast<int>(data->frames.size())) {
        paused = true;
        // Steps back onto the last frame so the index stays valid during the pause: with 300
        // frames it reaches 300 and returns to 299.
        _currentFrame = static_cast<int>(data->frames.size()) - 1;
        // An earlier pending restart is cancelled first; otherwise it could jump back to frame 0
        // in the middle of a later loop.
        if (resetCor_) stopRoutine(resetCor_);
        // The manager is passed as a parameter, not captured: a coroutine keeps copies of its
        // parameters, while captures would vanish with the temporary lambda at the first wait.
        resetCor_ = startRoutine([](ReplayManager* self) -> eng::Routine {
            co_await eng::WaitSeconds{LOOP_PAUSE};
            self->resetReplay();
        }(this));
    }
}

// Draws nothing itself; the next advance shows frame 0.
void ReplayManager::resetReplay() {
    _currentFrame = 0;
    paused = false;
}

void ReplayManager::lateUpdate() {
    // Developers only: on the phone no player had a keyboard, and on a desktop it would cut a career
    // chance short.
    if (GameConfig::IS_DEBUG && eng::Input::getKeyDown(eng::Key::R)) {
        if (GameSession* s = GameSession::instance.get()) s->object().dontDestroyOnLoad();
        AttemptSession::launch(AttemptSession::instantReplay(AttemptSession::current()));
        eng::Engine::get().scenes().loadScene("KickScene");
        return;
    }
    if (_recording) sample();
    if (_replaying && _isPlayingLocalReplay) advance();
}

void ReplayManager::fixedUpdate() {
    if (!_replaying || _isPlayingLocalReplay || !data) return;
    float wait = DEFAULT_WAIT;
    if (_currentFrame >= 0 && _currentFrame < static_cast<int>(data->frames.size())) {
        // The wait is taken from the frame about to be shown. An interval of 33 gives 0.033 s,
        // while 0 keeps DEFAULT_WAIT.
        const int interval = data->frames[static_cast<size_t>(_currentFrame)].interval;
        if (interval > 0) wait = static_cast<float>(interval) / 1000.0f;
    }
    const float now = eng::Time::fixedTime();
    // Shows at most one frame per physics step and restarts the clock from now, so time lost in a
    // stall is not made up by skipping or rushing frames.
    if (now - _lastSec > wait) {
        advance();
        _lastSec = now;
    }
}
