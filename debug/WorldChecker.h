#pragma once
// Consistency checks of a career's league world and cups, shared by the
// season tests and the auto-play harness (the cup checks are in
// WorldCheckerCups.cpp).

#include <cstdint>
#include <string>
#include <vector>

class LeagueStatusVO;
struct TeamStatusVO;
struct HistroyVO;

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

    // The career around the world (WorldCheckerCareer.cpp).
    /** coin and gems not below 0, energy within 0..TOTAL_ENERGY. */
    static std::vector<std::string> checkPurse(const LeagueStatusVO& vo);
    /** Around the season's final award, from before it to after it: the purse holds (checkPurse), the
     *  award is marked taken (and was not before), the coins grew by the contract's award less 15 % (whole
     *  coins) for each of up to six missed targets, never below 0 (the whole award when every target was
     *  met), and the gems stayed. */
    static std::vector<std::string> checkFinalAward(const LeagueStatusVO& before, const LeagueStatusVO& after);
    /** The club's league schedule has the league's totalRounds entries, all played (the season is over). */
    static std::vector<std::string> checkSchedule(const LeagueStatusVO& vo);
    /** A new season has begun: round 1, and the history holds seasons 1 to season - 1, once each. */
    static std::vector<std::string> checkHistory(const LeagueStatusVO& vo, const std::vector<HistroyVO>& history);
    /** The slot file of key loads back to exactly the snapshot payload a save wrote (both serialised). */
    static std::vector<std::string> checkSlotFile(const std::string& key, const std::vector<uint8_t>& payload);
    /** What holds after any round: the leagues, the user's league and cup records, the cups, the purse. */
    static std::vector<std::string> checkRound(const LeagueStatusVO& vo);
    /** What holds once every league round and cup of the season is over: checkRound, every team's season
     *  played, the club's schedule, every cup played to its end. */
    static std::vector<std::string> checkSeasonEnd(const LeagueStatusVO& vo);
    /** After a season change from before: the season one higher, the league moves, the history. */
    static std::vector<std::string> checkNewSeason(const LeagueStatusVO& before, const LeagueStatusVO& after,
                                                   const std::vector<HistroyVO>& history);

private:
    /** Each team's counters against its round records (matches, points, goals, no round twice) and the
     *  list's wins against losses and goals for against goals against; name opens each problem. */
    static void checkTeams(const std::vector<TeamStatusVO>& teams, const std::string& name,
                           std::vector<std::string>& out);
};
