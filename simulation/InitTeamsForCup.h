#pragma once
// Who plays in a new cup of the season and in which group.

#include "core/career/CupStatusVO.h"
#include "core/data/World.h"

class LeagueStatusVO;

/**
 * Fills a new cup of the career with its entrants and draws them into groups (static, main
 * thread; the cup set-up calls it for every cup held this season, before promotion and relegation, so
 * club cups follow the tables just finished). Club cups take table places (by strength in a career's
 * first season); national cups the national teams of their zone, or of the world, by strength with a
 * random bonus, and always the user's national team once he has one; the 2018 world cup has fixed
 * entrants and groups.
 */
class InitTeamsForCup {
public:
    /** Strength from which a team is a seed of the draw. */
    static constexpr float SEED_ABILITY = 90.0f;
    /** The national ranking adds each candidate a bonus of 0 to this value minus 1. */
    static constexpr int RANKING_BONUS_RANGE = 10;
    /** The year whose world cup has fixed entrants and groups (TeamVO::group2018). */
    static constexpr int FIXED_WORLD_CUP_YEAR = 2018;

    /** Enters the clubs at the places of every entry rule, then draws out the surplus over maxTeams among
     *  the single-place entrants other than the user's club. The cup of that id, or null. */
    static CupStatusVO* setTeamsForLeague(const World& world, LeagueStatusVO& career, int cupDex);
    /** Enters the national teams (the fixed ones of 2018, else the best maxTeams of the zone by ability
     *  plus a bonus drawn once per candidate in list order) and, with forceMyTeamIn, the user's national
     *  team in place of the weakest entrant of his zone (of all entrants when none is of his zone) in a
     *  world cup or his zone's cup. The cup of that id, or null. */
    static CupStatusVO* setTeamsForNational(const World& world, LeagueStatusVO& career, int cupID, bool forceMyTeamIn);
    /** Writes the draw list: the 2018 world cup's fixed groups, else the entrants dealt to the groups in
     *  turn (with avoidSeed the seeds first, so seeds meet no seed while groups last). */
    static void setTeamGroupForGroupStage(const World& world, CupStatusVO& cup, const LeagueStatusVO& career,
                                          bool avoidSeed);
    /** The team's ability is at least SEED_ABILITY. */
    static bool isSeedTeam(const World& world, int teamID);
    /** The cup is a world cup and the career's year is 2018. */
    static bool is2018WC(const World& world, const CupStatusVO& cup, const LeagueStatusVO& career);
};
