#pragma once
// The league situation generator: when the simulated match hands the user a
// chance it turns the simulator's request into one situation (the kind of
// kick, the camera, the ball, the keeper, the wind, the wall, and through the
// shot, pass and corner placements the team-mates and opponents), scaled by
// the career's difficulty rules. The result goes into the LeagueSituation it
// is given (the session of attempts' one, which the kick scene reads in
// league mode, so a retried chance replays the same situation until the next
// one is generated). What the running match gives is handed in by the caller
// (the kick scene's LeagueChance).

#include "kickscene/LeagueSituation.h"
#include "kickscene/LevelData.h"
#include "kickscene/LevelDataCondition.h"

#include <array>
#include <functional>
#include <memory>

struct EncounterVO;
class LeagueStatusVO;
struct World;

/** The league situation generator (static, stateless: the situations live in a LeagueSituation). */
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
        /** The fixture being played: a cup or event match plays at the top tier (none: a league match). */
        const EncounterVO* fixture = nullptr;
    };
    /** Builds a new situation from the request and makes it into's current one (the one it replaces
     *  kept as previous); shot and set-piece chances advance into's camera cycle. The career's shoe
     *  buffs and its league's tier are read from world. */
    static void generate(const World& world, const LevelDataCondition& c, const MatchPart& match,
                         LeagueSituation& into);

private:
    static void generateDataForPass(const World& world, const MatchPart& match, LeagueSituation& into);
    static void generateDataForDribble(const World& world, const MatchPart& match, LeagueSituation& into);
    /** Draws a wind; it stays only when the career's difficulty allows wind. */
    static void setWind(LevelData& vo, const LeagueStatusVO* career);
    /** Up to num opponents on the goal line, on alternating sides. */
    static void setDoorLineEnemey(int num, LevelData& data);
};
