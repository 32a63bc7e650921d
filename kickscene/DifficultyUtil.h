#pragma once
// The career's difficulty rules: how hard a league chance is by the career's
// season and round, the league's tier, the opponent and the shoe buffs. The
// league situation generator takes its counts and switches from here, the
// match simulator its caps on the opponent's goals, the factor after the
// user's misses, the easy shots and the early-season plain shots, and the
// close-up ball its speed factor.

struct EncounterVO;

/** Static difficulty rules; the rules other than bigBallSlow need a loaded career. */
class DifficultyUtil {
public:
    /** 3 for a cup or event fixture, else the tier (1 bottom to 3 top) of the user's league. */
    static int LeagueDifficulty();
    /** In a league match an opponent chance never scores once the opponent has this many goals. */
    static int getEnemeyMaxGoals();
    /** In a league match an opponent chance never scores once the opponent leads by this many. */
    static int getEnemeyMaxMoreGoals();
    /** Factor on the chance that an opponent chance is kept out, after miss failed user chances of
     *  totalChance in the match. */
    static float getGoalRatioByPlayerMiss(int miss, int totalChance, const EncounterVO& evo);
    /** Factor on the close-up ball's top crossing speed: 1 without a career or outside league mode;
     *  in season 1 0.7 before round 6, 0.8 before round 9, 0.9 before round 16; else 1. */
    static float bigBallSlow();
    /** Team-mates of a pass chance (and of a corner). */
    static int getPassFriendNum();
    static int getPassDifficulty() { return LeagueDifficulty(); }
    static int getCornorDifficulty() { return LeagueDifficulty(); }
    static int getPassDefenderNum();
    /** The wind may blow: after round 10 of the first season. */
    static bool useWind();
    /** The ball of a pass chance lies still at the user's feet. */
    static bool ballDontMoveInPass();
    static int getDribbleDefenderNum();
    static int getShootDefenderNum();
    /** Shot chances of the very first round have no team-mates. */
    static bool noFriendForShoot();
    /** A user chance is easy while his shots so far in the match are fewer than this. */
    static int getEaseShootTimes(int enemeyTeam);
    static int getCornorEnemeyNum();
    /** Early in the first season every corner, side-line and free-kick chance becomes a plain shot. */
    static bool onlyNormalShoot();

private:
    /** Season and round of the loaded career (1 and 1 without one). */
    static int season();
    static int round();
    /** One of a .. b, both ends possible, from the engine's general generator. */
    static int oneOf(int a, int b);
};
