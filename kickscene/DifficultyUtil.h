#pragma once
// The career's difficulty rules: how hard a league chance is by the career's
// season and round, the league's tier, the opponent and the shoe buffs. The
// league situation generator takes its counts and switches from here, the
// match simulator its caps on the opponent's goals, the factor after the
// user's misses, the easy shots and the early-season plain shots, and the
// close-up ball its speed factor.

struct EncounterVO;
class LeagueStatusVO;
struct World;

/** Static difficulty rules on the career they are given (null: no career, read as season 1, round 1,
 *  the bottom tier and no shoe buffs). The tier of the career's league and its shoes come from the
 *  world handed in; fixture is the match being played (null: none, read as a league match). */
class DifficultyUtil {
public:
    /** 3 for a cup or event fixture, else the tier (1 bottom to 3 top) of the user's league in world. */
    static int LeagueDifficulty(const World& world, const LeagueStatusVO* career, const EncounterVO* fixture);
    /** In a league match an opponent chance never scores once the opponent has this many goals. */
    static int getEnemeyMaxGoals(const LeagueStatusVO* career);
    /** In a league match an opponent chance never scores once the opponent leads by this many. */
    static int getEnemeyMaxMoreGoals(const World& world, const LeagueStatusVO* career, const EncounterVO* fixture);
    /** Factor on the chance that an opponent chance is kept out, after miss failed user chances of
     *  totalChance in the match. */
    static float getGoalRatioByPlayerMiss(const World& world, const LeagueStatusVO* career, int miss, int totalChance,
                                          const EncounterVO& evo);
    /** Factor on the close-up ball's top crossing speed: 1 without a career or outside league mode;
     *  in season 1 0.7 before round 6, 0.8 before round 9, 0.9 before round 16; else 1. */
    static float bigBallSlow(const LeagueStatusVO* career);
    /** Team-mates of a pass chance (and of a corner). */
    static int getPassFriendNum(const World& world, const LeagueStatusVO* career);
    static int getPassDifficulty(const World& world, const LeagueStatusVO* career, const EncounterVO* fixture) {
        return LeagueDifficulty(world, career, fixture);
    }
    static int getCornorDifficulty(const World& world, const LeagueStatusVO* career, const EncounterVO* fixture) {
        return LeagueDifficulty(world, career, fixture);
    }
    static int getPassDefenderNum(const World& world, const LeagueStatusVO* career, const EncounterVO* fixture);
    /** The wind may blow: after round 10 of the first season. */
    static bool useWind(const LeagueStatusVO* career);
    /** The ball of a pass chance lies still at the user's feet. */
    static bool ballDontMoveInPass(const World& world, const LeagueStatusVO* career, const EncounterVO* fixture);
    static int getDribbleDefenderNum(const World& world, const LeagueStatusVO* career, const EncounterVO* fixture);
    static int getShootDefenderNum(const World& world, const LeagueStatusVO* career, const EncounterVO* fixture);
    /** Shot chances of the very first round have no team-mates. */
    static bool noFriendForShoot(const LeagueStatusVO* career);
    /** A user chance is easy while his shots so far in the match are fewer than this. */
    static int getEaseShootTimes(const World& world, const LeagueStatusVO* career, int enemeyTeam);
    static int getCornorEnemeyNum(const World& world, const LeagueStatusVO* career, const EncounterVO* fixture);
    /** Early in the first season every corner, side-line and free-kick chance becomes a plain shot. */
    static bool onlyNormalShoot(const LeagueStatusVO* career);

private:
    /** Season and round of the career (1 and 1 without one). */
    static int season(const LeagueStatusVO* career);
    static int round(const LeagueStatusVO* career);
    /** One of a .. b, both ends possible, from the engine's general generator. */
    static int oneOf(int a, int b);
};
