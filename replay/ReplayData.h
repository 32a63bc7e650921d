#pragma once
// One recorded attempt: a pose of every moving body per recorded frame and the
// events raised while it was played (sounds, kick and take-ball effects,
// target hits, the super-power trail, the result). The same record is what the
// instant replay plays, what a match keeps for its highlights and what a
// replay file holds. The field order of each record is the order of its
// elements in the file (see ReplayXmlWriter), so it is part of the format.

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

#include "kickscene/GameMode.h"
#include "kickscene/LevelData.h"

#include <optional>
#include <string>
#include <vector>

/** One body's pose in one frame. */
struct ReplayObjectVO {
    /** World rotation (x, y, z, w); all zero until sampled. */
    eng::Quat rotation{0, 0, 0, 0};
    /** World position, m. */
    eng::Vec3 pos;
    /** Clip of the body's flip-book shown (players only). */
    int aniDex = 0;
    /** Frame within that clip (players only). */
    int aniFrame = 0;
    /** X scale of the shown pose object, which mirrors it; 1 for the ball and when none is shown. */
    float scaleX = 1;

    bool operator==(const ReplayObjectVO&) const = default;
};

/** One recorded frame. */
struct FrameData {
    std::optional<ReplayObjectVO> ball;
    /** None when the attempt has no keeper. */
    std::optional<ReplayObjectVO> keeper;
    /** The user's side in the order of GameSession::teamMates. */
    std::vector<ReplayObjectVO> friends;
    /** The opponents in the order of GameSession::enemeys. */
    std::vector<ReplayObjectVO> enemeys;
    /** Milliseconds of the frame the sample was taken in (truncated, at most 100). */
    int interval = 0;

    bool operator==(const FrameData&) const = default;
};

/** One event of a recording; it fires when the frame it is stamped with is shown. */
struct ReplayEventData {
    // Types.
    static constexpr int WIN = 1;           ///< the attempt was won (no effect in playback)
    static constexpr int LOSE = 2;          ///< the attempt was lost (no effect in playback)
    static constexpr int SOUND = 3;         ///< a ball contact's sound
    static constexpr int GET_BALL = 4;      ///< the kicker takes the ball (playback skips a frame)
    static constexpr int KICK = 5;          ///< the ball is kicked (burst, sound; playback skips a frame)
    static constexpr int HIT_BULL_EYE = 6;  ///< a bull's-eye target is hit
    static constexpr int POWER_ON = 7;      ///< the super-power trail starts
    static constexpr int POWER_OFF = 8;     ///< the super-power trail stops
    static constexpr int FIRST_TYPE = WIN, LAST_TYPE = POWER_OFF;

    ReplayEventData() = default;
    ReplayEventData(int type, int frame, std::optional<std::string> sound, float soundVol)
        : frame(frame), sound(std::move(sound)), soundVol(soundVol), type(type) {}

    int frame = 0;
    /** The clip name of a sound event; none for the other types. */
    std::optional<std::string> sound;
    /** Volume of a sound event, 0..1. */
    float soundVol = 1;
    int type = 0;

    bool operator==(const ReplayEventData&) const = default;
};

/** One recorded attempt. */
struct ReplayData {
    /** Most frames a record holds (sampling stops once more than 900 are stored). */
    static constexpr int MAX_FRAMES = 901;
    /** Most events a record holds. */
    static constexpr int MAX_EVENTS = 100;

    /** A keeper existed when recording began. */
    bool haveKeepr = true;
    /** The fixture's two team ids (career chances only). */
    int team1 = 0;
    int team2 = 0;
    /** Kits of the user's side and of the opponents (career chances only). */
    int kit1 = 1;
    int kit2 = 2;
    /** Save slot of the career the attempt belongs to (career chances only). */
    int slot = 0;
    CamType camType = CamType::FORWARD;
    ForwardCamType forwardCamType = ForwardCamType::MIDDLE;
    /** Never written by the recorder. */
    GameMode mode = GameMode::CHALLANGE;
    std::vector<FrameData> frames;
    /** The attempt's wind, m/s. */
    eng::Vec3 windVel;
    /** Index in GameSession::teamMates of the team-mate holding the ball when the attempt was won; -1: none. */
    int goalMan = -1;
    /** Match minute of the chance (set when the chance is handed back to the match). */
    int time = 0;
    /** Pitch look. */
    int groundID = 1;
    std::vector<ReplayEventData> events;
    /** Set in memory once this record was saved as a file (the file itself holds false). */
    bool saved = false;
    /** World position of the bull's-eye target shown when recording began; zero for none. */
    eng::Vec3 bullEyePos;

    /** The career the attempt belongs to (career chances only). Kept in the file beside the
     *  record, not among its fields (see CompleteReplayData). */
    std::string careerID;

    bool operator==(const ReplayData&) const = default;
};
