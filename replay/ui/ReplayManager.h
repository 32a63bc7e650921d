#pragma once
// The recorder and player of the kick scene. In a normal attempt it records
// the attempt into the static record `data`: once per rendered frame while the
// ball is in play it samples the pose of the ball, the keeper, every opponent
// and every team-mate, and it keeps the events other parts raise (ball
// sounds, kick and take-ball effects, target hits, the super-power trail, win,
// lose). When the kick scene is loaded in replay state (AttemptSession::isReplay)
// it rebuilds the scene from the record's first frame on puppet bodies and
// plays the record back frame by frame, firing its events and looping until
// the scene is left.
//
// Pacing: a replay read from a local file shows one recorded frame per
// rendered frame; every other playback (instant replay, highlights, cloud)
// shows the next frame after each physics step once the frame's recorded
// interval has passed. The choice is made when the playback starts, from
// whether the local file's bytes belong to the record being played; other
// playbacks clear those bytes and the file name.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

#include "kickscene/AttemptSession.h"
#include "replay/ReplayData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SimpleAni;

/** Records the attempt and plays records back (a component of the kick scene). */
class ReplayManager : public eng::Component {
public:
    /** Sampling stops once more than this many frames are stored (a record holds at most 901). */
    static constexpr int maxFrames = ReplayData::MAX_FRAMES - 1;
    /** Most events one recording keeps. */
    static constexpr size_t MAX_EVENTS = ReplayData::MAX_EVENTS;
    /** Seconds after the scene's first frame at which recording starts. */
    static constexpr float RECORD_DELAY = 0.05f;
    /** Game seconds of sampling after the win or loss is first seen. */
    static constexpr float RESULT_TAIL_SECONDS = 2.5f;
    /** Longest recorded frame interval, ms. */
    static constexpr int MAX_INTERVAL = 100;
    /** Pause at the end of each loop before the record starts again, game seconds. */
    static constexpr float LOOP_PAUSE = 0.05f;
    /** Wait between two paced frames whose recorded interval is 0 or missing, s. */
    static constexpr float DEFAULT_WAIT = 0.016f;
    /** The kick burst shown in playback, and how long it lives (s). */
    static inline const std::string SHOOT_EFFECT = "prefabs/ShootEffect";
    static constexpr float SHOOT_EFFECT_SECONDS = 1.2f;

    // ---- Shared by the whole run.
    static inline eng::Weak<ReplayManager> instance;
    /** The record being made or played. */
    static inline std::shared_ptr<ReplayData> data;
    /** The stored (compressed) bytes of the local replay file loaded last; none otherwise. */
    static inline std::optional<std::vector<uint8_t>> rawData;
    /** The file name of the local replay loaded last; empty otherwise. */
    static inline std::string replayName;
    /** The user is scrubbing the timeline. */
    static inline bool isDraging = false;

    /** Makes a local replay file's record the one to play, with its bytes and name (file pacing). */
    static void setLocalReplay(std::shared_ptr<ReplayData> record, std::vector<uint8_t> bytes, std::string name);
    /** Makes a record the one to play (instant replay, highlights, cloud): no file bytes. */
    static void setReplay(std::shared_ptr<ReplayData> record);

    /** Appends e while the recording holds fewer than 100 events; drops it otherwise. */
    static void addEvent(const ReplayEventData& e);

    // ---- Recording.
    eng::Weak<eng::Object> ball;
    std::vector<eng::Weak<eng::Object>> friends, enemeys;
    std::vector<eng::Weak<SimpleAni>> friendsAni, enemeysAni;
    eng::Weak<eng::Object> keeper;
    eng::Weak<SimpleAni> keeperAni;
    int friendsNum = 0, enemeysNum = 0;
    bool _recording = false;
    /** Stops sampling for good (the retry offer's shop shortcut sets it). */
    bool recordStop = false;
    /** The win or lose event is stored. */
    bool resultRecorded = false;
    /** Game time at which a result was first seen; 0 while none. */
    float _endStartTime = 0;

    /** Collects the scene's bodies, starts a new record and samples from now on. */
    void startRecord();

    // ---- Playback.
    /** The body template each puppet is made from. */
    std::string playerPrefab = "prefabs/Player";
    bool _isPlayingLocalReplay = true;
    bool _replaying = false;
    bool paused = false;
    float _lastSec = 0;
    /** Frame of the first target-hit event; -1 when none. */
    int _bullEyeFrame = -1;
    eng::Weak<eng::Object> ballForReplay, ballTail, keeperForReplay, bullEyeForReplay;
    std::vector<eng::Weak<eng::Object>> enemeysForReplay, friendsForReplay;
    /** Called when frame 0 or 1 is shown (the replay cameras jump onto the ball). */
    eng::Event<> onFirstFrame;

    /** The frame to show next. */
    int currentFrame() const { return _currentFrame; }
    /** Stores the index (clamped to the record) and shows that frame at once. */
    void setCurrentFrame(int value);
    /** The record's frame at currentFrame, or null. */
    const FrameData* currentFrameData() const;
    /** Rebuilds the scene on puppets and starts playing. */
    void startReplay();
    /** Shows frame value: poses, the tail and the target, then the frame's events. */
    void playFrame(int value);
    /** Back to frame 0, playing. */
    void resetReplay();
    /** Whether an event of a type is shown while scrubbing. */
    static bool firesWhileScrubbing(int type);

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    eng::Routine begin();
    void sample();
    void advance();
    void handleEvent(const ReplayEventData& e);
    void buildPuppets(const std::vector<ReplayObjectVO>& entries, bool mates);
    /** The record the file bytes belong to. */
    static inline std::weak_ptr<ReplayData> rawDataOf_;
    int _currentFrame = 0;
    eng::RoutineHandle resetCor_;
    std::vector<ReplayObjectVO> lastFriends_, lastEnemeys_;
};
