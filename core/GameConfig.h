#pragma once
// The game's constants and debug switches. Distances in metres, times in
// seconds. The kick scene's attack runs towards +z, the goal line lies at
// z = 50.5 with the goal centred on x = 0 and the ground at y = 0.

#include "engine/math/Vector.h"

#include <string>

/** Game-wide constants and the debug switches game code reads. */
class GameConfig {
public:
    static constexpr int TOTAL_ENERGY = 6;                ///< most energy the player holds
    static constexpr int ENERGY_RECOVER_SECONDS = 1800;   ///< seconds to recover one energy point
    static constexpr int MAX_LEVEL = 150;                 ///< highest player level
    static constexpr int COIN_KICK_CD_SECONDS = 86400;    ///< seconds between two daily training runs
    static constexpr int DAILY_AWARD_CD_SECONDS = 86400;  ///< seconds between two daily awards
    static constexpr int NO_ENERGY_LIMIT_TIME = 86400;    ///< seconds the unlimited-energy item lasts
    static constexpr float doorWidth = 7.8f;              ///< goal width, m (posts at doorPos.x ± 3.9)
    static constexpr float doorHeight = 3.0f;             ///< goal height, m
    static constexpr float doorToPitchMinDis = 2.0f;      ///< placement margin between goal and touch line, m
    static constexpr float playerToDoorMinDis = 10.0f;    ///< least distance of a player from the goal, m
    static constexpr float playerToPitchMinDis = 2.0f;    ///< least distance of a player from the touch line, m
    static constexpr float ballToPitchMinDis = 0.0f;      ///< least distance of the ball from the touch line, m
    static constexpr float ballToDoorMinDis = 0.0f;       ///< least distance of the ball from the goal, m
    static constexpr float pitchWidth = 68.0f;            ///< pitch width, m
    static constexpr float pitchHeight = 1000.0f;         ///< pitch length constant
    static constexpr float doorOffset = 3.0f;             ///< goal offset constant
    static constexpr float playerToBallMinDis = 10.0f;    ///< least distance of an opponent from the ball, m
    static constexpr float teamMateToBallMinDis = 10.0f;  ///< least distance of a team-mate from the ball, m
    static constexpr float wallToBallDis = 9.15f;         ///< a defensive wall's distance from the ball, m
    static constexpr float keeperToDoorDis = 2.5f;        ///< the keeper's distance in front of the goal line, m
    static constexpr float coinsPerGem = 50.0f;           ///< coins worth one gem
    static constexpr float gravity = 11.0f;               ///< the ball's gravity, m/s² (the flight model's, not 9.81)
    static constexpr float freekickDis = 4.0f;            ///< free-kick distance constant, m
    static constexpr int kitsNumForLeague = 32;           ///< kit count for league play
    static constexpr int kitsNumForCup = 20;              ///< kit count for cup play
    static constexpr int PLAY_EVENT_MATCH_LEVEL = 10;     ///< player level from which event matches open
    static inline const std::string GOOGLE_PLAY_URL = "https://touchline.example/store";  ///< the store page
    static constexpr int bullEyeAwardHitNum = 4;             ///< bull's-eye hits that earn the award
    static constexpr int maxAge = 55;                        ///< the player's age limit
    static constexpr int SKILL_TOP_VALUE = 100;              ///< highest value of one skill
    static constexpr int START_YEAR = 2017;                  ///< calendar year of a new career's first season
    static constexpr int START_SKILL_POINTS = 5;             ///< skill points of a new career
    static constexpr float AWARD_AD_INTERVAL_SEC = 1800.0f;  ///< seconds of the ad pacing
    static constexpr int upgradeOrder = 5;                   ///< promotion order constant
    static constexpr int downgradeOrder = 3;                 ///< relegation order constant
    static inline const std::string ver = "1.2.9";           ///< the version ("v 1.2.9" on the start page)
    static constexpr int MAX_SKILL_POINTS = 500;             ///< most skill points a player may hold
    static constexpr int FRAME_RATE = 60;                    ///< the app's target frame rate

    /** Centre of the goal line in the kick scene. */
    static inline eng::Vec3 doorPos{0.0f, 0.0f, 50.5f};
    /** When true, simple shadows of players and targets remove themselves at their first frame. */
    static inline bool useDynamicShadow = false;
    /** Debug switch: set by the auto-play harness and by a development run (--debug). */
    static inline bool IS_DEBUG = false;
    /** A development run (--debug): the developer aids that stay off in a player's game turn on
     *  (debug keys, the frame-rate overlay's key, the debug buttons of the live match). */
    static inline bool DEV_BUILD = false;
    /** The auto-play harness runs (read through AUTO_PLAY). */
    static inline bool autoPlay = false;

    /** True only when both autoPlay and IS_DEBUG are on. */
    static bool AUTO_PLAY() { return autoPlay && IS_DEBUG; }
    static void setAUTO_PLAY(bool on) { autoPlay = on; }
};

/** Stored-preference key names of the sound settings, each equal to its own name. */
struct PlayerPrefabNames {
    static inline const std::string musicVol = "musicVol";
    static inline const std::string soundVol = "soundVol";
    static inline const std::string soundOn = "soundOn";
};
