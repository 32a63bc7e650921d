#pragma once
// The league situation generator: when the simulated match hands the user a
// chance it turns the simulator's request into one situation (the kind of
// kick, the camera, the ball, the keeper, the wind, the wall, and through the
// shot, pass and corner placements the team-mates and opponents), scaled by
// the career's difficulty rules. The result is kept as the current league
// situation, which the kick scene reads in league mode, so a retried chance
// replays the same situation until the next one is generated. What the
// running match gives is handed in by the caller (the kick scene's
// LeagueChance).

#include "kickscene/LevelData.h"
#include "kickscene/LevelDataCondition.h"

#include <array>
#include <functional>
#include <memory>

class LeagueStatusVO;

/** The league situation generator and its current situation (static). */
class LeagueLevelManager {
public:
    /** The cameras successive shot and set-piece chances cycle through. */
    static constexpr std::array<CamType, 4> camTypes = {CamType::FORWARD, CamType::LEFT_SIDE, CamType::FORWARD,
                                                        CamType::RIGHT_SIDE};
    /** The forward camera's variants a chance draws from. */
    static constexpr std::array<ForwardCamType, 4> forwardCamTypes = {ForwardCamType::LEFT, ForwardCamType::MIDDLE,
                                                                      ForwardCamType::RIGHT, ForwardCamType::RANDOM};
    /** Wind strength of a drawn wind: windVel's length is wind × WIND_SCALE + WIND_BASE (m/s of push). */
    static constexpr float WIND_SCALE = 0.8f, WIND_BASE = 0.2f;

    /** What the running match gives a situation. */
    struct MatchPart {
        /** The chance's seed, read when the pass placement needs it (none: 0). */
        std::function<int()> chanceSeed;
        /** The match's once-per-match extra-team-mate buff has been used (set when this situation uses it);
         *  null outside a match. */
        bool* teammateBuffWorked = nullptr;
        /** The career whose chance this is (none: season 1, round 1). */
        const LeagueStatusVO* career = nullptr;
    };
    /** Builds a new situation from the request and keeps it, replacing the previous one. */
    static void generate(const LevelDataCondition& c, const MatchPart& match);
    /** The current league situation, or null before the first one. */
    static LevelData* getLevelData() { return _data.get(); }
    /** Replaces the current situation (tests and the debug tools). */
    static void setLevelData(std::shared_ptr<LevelData> d) { _data = std::move(d); }
    static void reset() { _data.reset(); }
    /** Index of the next entry of camTypes (lives for the process, never saved). */
    static int lastCamTypeDex() { return _lastCamTypeDex; }
    static void setLastCamTypeDex(int i) { _lastCamTypeDex = ((i % 4) + 4) % 4; }

private:
    static void generateDataForPass(const MatchPart& match);
    static void generateDataForDribble(const MatchPart& match);
    /** Draws a wind; it stays only when the career's difficulty allows wind. */
    static void setWind(LevelData& vo, const LeagueStatusVO* career);
    /** Up to num opponents on the goal line, on alternating sides. */
    static void setDoorLineEnemey(int num, LevelData& data);

    static inline int _lastCamTypeDex = 0;
    /** Makes d the current situation. The one it replaces is kept alive until the next replacement: the
     *  kick scene's people still read the situation they were placed for in the frames before the scene
     *  goes, while the live match may already have drawn the next chance. */
    static void replaceData(std::shared_ptr<LevelData> d) {
        _previous = std::move(_data);
        _data = std::move(d);
    }
    static inline std::shared_ptr<LevelData> _data;
    static inline std::shared_ptr<LevelData> _previous;  ///< the situation before the current one
};
