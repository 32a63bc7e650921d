#pragma once
// The season's cups as far as the league season needs them: the set-up, the
// calendar between league and cup rounds, the user's side in a cup and the
// closing of a cup round. No cup is drawn yet (initCup leaves the season
// without cups), so no cup round is ever due. The queries the mail, history
// and contract rules ask of a cup (entrants, placings, champion, the cup's
// scorer tables) read whatever cupStatus holds (CupQueries.cpp).

#include "core/data/CupVO.h"
#include "simulation/CupStatusVO.h"
#include "simulation/MatchResult.h"
#include "simulation/PlayerAssitVO.h"
#include "simulation/PlayerScoreVO.h"

#include <string>
#include <vector>

class LeagueStatusVO;

/** The cup rules (static). Main thread, except handleMyResult and handleRestTeamsResults (the cup
 *  runner's worker, on the record it is handed). */
class CupSimulator {
public:
    /** Draws the season's cups into the career in memory: for now it leaves cupStatus empty. */
    static void initCup();
    /** The season's cup of that id in the career in memory, or null. */
    static CupStatusVO* getCupStatusVO(int cupID);
    static CupStatusVO* getCupStatusVO(int cupID, LeagueStatusVO& vo);
    /** The user's side in a cup: his national team in a national cup, else his club; 0 without a cup. */
    static int getMyTeamByCup(const CupStatusVO* cup);
    /** The cup round played on that league round (the later of two entries naming it), 0 when none. */
    static int getCupRoundByLeagueRound(int leagueRound, const CupVO& cup);
    /** The league round of that cup round, 0 when none. */
    static int getLeagueRoundByCupRound(int cupRound, const CupVO& cup);
    /** A cup's round is due on the league round: the round mapped to it is not 0 and is the cup's round. */
    static bool isRoundDue(const CupStatusVO& cup, int leagueRound);
    /** The league round of the user's next cup match, 0 when none. */
    static int getMyNextCupsLeagueRound();
    /** No cup of the season is still open. */
    static bool isAllCupEnd();
    /** The season's cups in which the team is an entrant, in the record's order. */
    static std::vector<const CupStatusVO*> getCupsOfTeam(int team);
    /** The same list (the name the mail and history rules use). */
    static std::vector<const CupStatusVO*> getAllJoinedCups(int team) { return getCupsOfTeam(team); }
    /** The team has an entrant record in the cup. */
    static bool isTeamJoinedCup(int team, const CupStatusVO& cup);
    /** The cup is over for the team: the cup has ended (its round is past its last round; a cup the
     *  configuration lacks counts as ended) or the team is no entrant. */
    static bool isCupEndForTeam(int team, int cupID);
    /** No cup of the season is still to be played by the user's side in it. */
    static bool isAllMyCupEnd();
    /** The winner of the final once the cup has ended; 0 before, or with no final pair. */
    static int getCupChampion(const CupStatusVO& cup);
    /** The team's placing: 0 not an entrant; 1 or 2 from the final; 3 or 4 from the third-place match;
     *  else 4, 8 or 16 by the deepest knockout list it reached; else 32. A final or third-place match
     *  not played yet goes to the lower team id. */
    static int getOrder(int team, const CupStatusVO& cup);
    /** The text of a placing: "champion", "runnerup", "third", "the4", "the8", "the16", else "the32". */
    static std::string getOrderName(int order);
    /** The cup's scorer rows: each entrant's attackers with a goal, then the user's row when his side
     *  is an entrant and he scored in the cup; sorted when sort. Empty for a cup not held this season. */
    static std::vector<PlayerScoreVO> getTopScores(int cupID, bool sort);
    /** The same for assists, names from the entrants' midfielders. */
    static std::vector<PlayerAssitVO> getTopAssisters(int cupID, bool sort);
    /** The user's 1-based place in the cup's scorer / assist table: 0 when team is no entrant of the
     *  cup, -1 when the user has no row. */
    static int scorerOrder(int cupID, int team);
    static int assistOrder(int cupID, int team);
    /** The display name of a cup round (the cup draw names the rounds; empty until then). */
    static std::string getRoundName(const CupStatusVO* cup, int round, bool ignoreRound);
    /** Writes the user's result of the cup round into the cup of vo (worker thread). */
    static void handleMyResult(const MatchResult* myMatchResult, CupStatusVO& cup, LeagueStatusVO& vo);
    /** Quick-simulates every other fixture of the cup round into vo (worker thread). */
    static void handleRestTeamsResults(int cupRound, int cupID, LeagueStatusVO& vo);
    /** Closes the cup's round: the round moves on, the mail rules run, and the career is saved when
     *  saveNow. Main thread. */
    static void handleEndOfRound(CupStatusVO& cup, bool saveNow);
};
