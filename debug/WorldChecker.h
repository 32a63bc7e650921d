#pragma once
// Consistency checks of a career's league world and cups, shared by the
// season tests and the auto-play harness (the cup checks are in
// WorldCheckerCups.cpp).

#include <string>
#include <vector>

class LeagueStatusVO;
struct TeamStatusVO;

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

    // Cups.
    /** Every cup of the season: maxTeams entrants, each drawn once into a group of four; every team's
     *  counters agree with its round records, no cup round twice and none ahead of the cup; every match
     *  is the mirror of its opponent's record; wins = losses and goals for = goals against. */
    static std::vector<std::string> checkCups(const LeagueStatusVO& vo);
    /** Every cup of the season is over with a champion, its placings are those of its round plan (one
     *  champion, one runner-up, ...), and each entrant played the matches its placing takes. */
    static std::vector<std::string> checkCupsPlayed(const LeagueStatusVO& vo);
    /** The user's cup records: in each cup, exactly one per match his side played there, with its round,
     *  opponent, venue and score; none in a cup his side did not enter. */
    static std::vector<std::string> checkCupUserRecords(const LeagueStatusVO& vo);
    /** Between two league rounds no cup falls behind or runs ahead: each cup has played exactly its rounds
     *  whose league round is below the career's round. */
    static std::vector<std::string> checkCupCalendar(const LeagueStatusVO& vo);
    /** The new season's cups (after) are those the configuration holds in its year, and each club cup's
     *  entrants stand at its entry places in the finished tables (before), every place of a rule with
     *  several places taken; the user's national team plays his zone's cup and the world cup. */
    static std::vector<std::string> checkCupDraw(const LeagueStatusVO& before, const LeagueStatusVO& after);

private:
    /** Each team's counters against its round records (matches, points, goals, no round twice) and the
     *  list's wins against losses and goals for against goals against; name opens each problem. */
    static void checkTeams(const std::vector<TeamStatusVO>& teams, const std::string& name,
                           std::vector<std::string>& out);
};
