#pragma once
// The season's cups as far as the league season needs them: the set-up, the
// calendar between league and cup rounds, the user's side in a cup and the
// closing of a cup round. No cup is drawn yet (initCup leaves the season
// without cups), so no cup round is ever due.

#include "core/data/CupVO.h"
#include "simulation/CupStatusVO.h"
#include "simulation/MatchResult.h"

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
