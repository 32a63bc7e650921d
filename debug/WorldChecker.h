#pragma once
// Consistency checks of a career's league world, shared by the season tests
// and the auto-play harness.

#include <string>
#include <vector>

class LeagueStatusVO;

/**
 * Checks a career record against the rules the league world must keep. Each check returns its problems,
 * one line each naming the league, team or round; an empty list means the record is sound.
 */
class WorldChecker {
public:
    /** Every team: matches played = W + D + L = its round records; points and goals for and against
     *  agree with those records; no round twice; each league: sum of wins = sum of losses and goals for =
     *  goals against; every record sits in the list of its own league. */
    static std::vector<std::string> checkLeagues(const LeagueStatusVO& vo);
    /** The league season is over: every team played counterNum x (teamNum - 1) games and every pair of
     *  a league met counterNum times. */
    static std::vector<std::string> checkSeasonPlayed(const LeagueStatusVO& vo);
    /** The user's league round records: exactly one per match his club played in the season, in the
     *  same round with the same opponent and score. */
    static std::vector<std::string> checkUserRecords(const LeagueStatusVO& vo);
    /** From the finished season before to the new season after: exactly the zone teams moved (up or
     *  down one league), each list holds teamNum clubs, every club is in one league, every record is
     *  reset. */
    static std::vector<std::string> checkSeasonChange(const LeagueStatusVO& before, const LeagueStatusVO& after);
};
